// SPDX-License-Identifier: GPL-3.0-or-later
#include "TUpDownAccessible.h"

#include "TUpDown.h"

// Presents the spinner to assistive tools as a spin box, putting increase and decrease ahead of
// the actions QAccessibleWidget already offers; names other than these two fall through to that
// base class.
TUpDownAccessible::TUpDownAccessible(TUpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

// The unchecked downcast holds because the constructor accepts only a TUpDown.
TUpDown* TUpDownAccessible::spinner() const { return static_cast<TUpDown*>(widget()); }

void* TUpDownAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The caller gets a bare void*, so the cast must first select the value interface's own
    // subobject; a plain this could point at the wrong base.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type); // the actions
}

QStringList TUpDownAccessible::actionNames() const {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

// Both names must also stand in actionNames(), where clients find them.
void TUpDownAccessible::doAction(const QString& actionName) {
    if (actionName == increaseAction()) spinner()->step(korpometer::Arrow::Up);
    else if (actionName == decreaseAction()) spinner()->step(korpometer::Arrow::Down);
    else QAccessibleWidget::doAction(actionName);
}

// The same steps from the keyboard: Up and Down in the height box.
QStringList TUpDownAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == increaseAction()) return {QStringLiteral("Up")};
    if (actionName == decreaseAction()) return {QStringLiteral("Down")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
