// SPDX-License-Identifier: GPL-3.0-or-later
#include "TUpDownAccessible.h"

#include "TUpDown.h"

TUpDownAccessible::TUpDownAccessible(TUpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

// The cast holds because the constructor accepts nothing but a TUpDown.
TUpDown* TUpDownAccessible::upDown() const { return static_cast<TUpDown*>(widget()); }

void* TUpDownAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast must come before the conversion to void*: the value interface is the second base,
    // and Qt turns the bare pointer back into exactly that type.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type); // the actions
}

// What the box shows, as the next step will read it.
QVariant TUpDownAccessible::currentValue() const { return upDown()->model().positionInBox(); }
QVariant TUpDownAccessible::maximumValue() const { return upDown()->maximum(); }
QVariant TUpDownAccessible::minimumValue() const { return upDown()->minimum(); }

QStringList TUpDownAccessible::actionNames() const {
    // The stepping actions come first, followed by those the widget has anyway.
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

// Goes through the spinner's own step, so its limits and the changing signal apply as they do to a
// click.
void TUpDownAccessible::doAction(const QString& actionName) {
    if (actionName == increaseAction()) upDown()->step(korpometer::Arrow::Up);
    else if (actionName == decreaseAction()) upDown()->step(korpometer::Arrow::Down);
    else QAccessibleWidget::doAction(actionName);
}

// The same steps from the keyboard: Up and Down in the height box.
QStringList TUpDownAccessible::keyBindingsForAction(const QString& actionName) const {
    // These keys work in the box, as the spinner itself takes no focus.
    if (actionName == increaseAction()) return {QStringLiteral("Up")};
    if (actionName == decreaseAction()) return {QStringLiteral("Down")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
