// SPDX-License-Identifier: GPL-3.0-or-later
// The height as screen readers read it, from the spinner and from the box it steps alike: what
// the box shows, as the next step will read it, between the spinner's minimum and maximum.
#pragma once

#include "TUpDown.h"

#include <QAccessibleValueInterface>

class THeightValue : public QAccessibleValueInterface {
public:
    QVariant currentValue() const override { return spinner()->model().positionInBox(); }
    // The height is typed or stepped; a screen reader steps it with the spinner's actions.
    void setCurrentValue(const QVariant& /*value*/) override {}
    QVariant maximumValue() const override { return spinner()->maximum(); }
    QVariant minimumValue() const override { return spinner()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

protected:
    ~THeightValue() = default;
    virtual TUpDown* spinner() const = 0;
};
