// SPDX-License-Identifier: GPL-3.0-or-later
// A label whose face size the window definition gives in pixels, as the whole layout is; a .ui
// font knows only points, which would make the text's size depend on the screen's density.
#pragma once

#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)

public:
    using QLabel::QLabel;

    int fontPixelSize() const { return font().pixelSize(); }
    void setFontPixelSize(int pixels) {
        QFont face = font();
        face.setPixelSize(pixels);
        setFont(face);
    }
};
