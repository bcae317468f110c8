// SPDX-License-Identifier: GPL-3.0-or-later
#include "TButton.h"

#include "korpometer/behaviour/button_face.h"

#include <QPainter>
#include <QPen>

void TButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    const korpometer::FocusRing& measures = korpometer::kFocusRing;
    QPen ring(palette().color(QPalette::ButtonText), measures.width);
    ring.setJoinStyle(Qt::MiterJoin);
    painter.setPen(ring);
    // A pen straddles its path: half its width either side of the rectangle drawn.
    const qreal middle = measures.inset + measures.width / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(middle, middle, -middle, -middle));
}
