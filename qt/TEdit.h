// SPDX-License-Identifier: GPL-3.0-or-later
// A box to type a number into, as screen readers meet it: they hear its name as soon as it gets
// the focus, and the height box, bound to the spinner, is a spin button whose value is the height.
#pragma once

#include <QLineEdit>

class TUpDown;

class TEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // The spinner that steps this box's number, or none.
    TUpDown* upDown() const { return upDown_; }
    void setUpDown(TUpDown* upDown) { upDown_ = upDown; }

    // Where the character at `offset` stands on the screen, for magnifiers and pointer review.
    QRect characterRect(int offset) const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    TUpDown* upDown_ = nullptr;
};
