// SPDX-License-Identifier: GPL-3.0-or-later
// The height spinner as screen readers meet it: a spin button whose value is the height the box
// shows, between the spinner's minimum and maximum, with actions that step it up and down.
#pragma once

#include "THeightValue.h"

#include <QAccessibleWidget>

class TUpDownAccessible : public QAccessibleWidget, public THeightValue {
public:
    explicit TUpDownAccessible(TUpDown* upDown);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TUpDown* spinner() const override;
};
