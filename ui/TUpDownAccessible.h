// SPDX-License-Identifier: GPL-3.0-or-later
// The height spinner as screen readers meet it: a spin button whose value is the height the box
// shows, between the spinner's minimum and maximum, with actions that step it up and down.
#pragma once

#include <QAccessibleWidget>

class TUpDown;

class TUpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TUpDownAccessible(TUpDown* upDown);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    // The height is typed or stepped; a screen reader steps it with the actions.
    void setCurrentValue(const QVariant& /*value*/) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TUpDown* upDown() const;
};
