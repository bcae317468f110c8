// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleFactories.h"

#include "TEdit.h"
#include "TEditAccessible.h"
#include "TLiveLabel.h"
#include "TUpDown.h"
#include "TUpDownAccessible.h"
#include "Unit1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1String>

namespace {

// Screen readers meet the window as a window, with its title (a plain widget would be a filler).
class TForm1Accessible : public QAccessibleWidget {
public:
    explicit TForm1Accessible(TForm1* form) : QAccessibleWidget(form, QAccessible::Window) {}
};

// The result line as a notification, which screen readers speak by itself; its name is what it
// says, as any label's.
class TLiveLabelAccessible : public QAccessibleWidget {
public:
    explicit TLiveLabelAccessible(TLiveLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return static_cast<TLiveLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Qt asks each installed factory for the most derived class first, so an `Accessible` made for
// every `Widget` stands in for Qt's own.
template <typename Widget, typename Accessible> QAccessibleInterface* Made(const QString& className, QObject* object) {
    if (className != QLatin1String(Widget::staticMetaObject.className()) || object == nullptr || !object->isWidgetType())
        return nullptr;
    return new Accessible(static_cast<Widget*>(object));
}

} // namespace

void InstallAccessibleFactories() {
    QAccessible::installFactory(Made<TForm1, TForm1Accessible>);
    QAccessible::installFactory(Made<TEdit, TEditAccessible>);
    QAccessible::installFactory(Made<TLiveLabel, TLiveLabelAccessible>);
    QAccessible::installFactory(Made<TUpDown, TUpDownAccessible>);
}
