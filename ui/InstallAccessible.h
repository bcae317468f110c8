// SPDX-License-Identifier: GPL-3.0-or-later
// How screen readers meet a widget class of the window: Qt asks each installed factory for the
// most derived class first, so an `Accessible` made for every `Widget` stands in for Qt's own.
#pragma once

#include <QAccessible>
#include <QLatin1String>

// Installs the factory once, however many widgets of the class are made; their constructors call it.
template <typename Widget, typename Accessible> void InstallAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className != QLatin1String(Widget::staticMetaObject.className()) || object == nullptr ||
                !object->isWidgetType())
                return nullptr;
            return new Accessible(static_cast<Widget*>(object));
        });
        return true;
    }();
    static_cast<void>(installed);
}
