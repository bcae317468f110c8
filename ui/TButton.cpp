// SPDX-License-Identifier: GPL-3.0-or-later
#include "TButton.h"

#include <QPainter>
#include <QPen>

namespace {

// Two pixels wide, three in from the edge: inside the style's frame, clear of the caption.
constexpr int kRingInset = 3;
constexpr int kRingWidth = 2;

} // namespace

void TButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QPen ring(palette().color(QPalette::ButtonText), kRingWidth);
    ring.setJoinStyle(Qt::MiterJoin);
    painter.setPen(ring);
    // A pen straddles its path: half its width either side of the rectangle drawn.
    const qreal middle = kRingInset + kRingWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(middle, middle, -middle, -middle));
}
