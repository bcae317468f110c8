// SPDX-License-Identifier: GPL-3.0-or-later
// A push button whose keyboard focus is plain to see on any face: a ring inside its edge in the
// button's own text colour, which the window keeps readable on the face in every palette.
#pragma once

#include <QPushButton>

class TButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
