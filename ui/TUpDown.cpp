// Painting of the up/down arrows with the platform style's spin-box buttons.
#include "ui/TUpDown.h"

#include <QStyleOption>
#include <QStylePainter>

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TUpDown::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    const int half = height() / 2;
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    const QStyle::PrimitiveElement arrows[] = {QStyle::PE_IndicatorSpinUp, QStyle::PE_IndicatorSpinDown};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        button.state |= QStyle::State_Raised;
        painter.drawPrimitive(QStyle::PE_PanelButtonCommand, button);
        // The arrow keeps the size it has in a spin box rather than stretching across the button.
        const int side = qMin(button.rect.width(), button.rect.height());
        button.rect = QRect(0, 0, side, side);
        button.rect.moveCenter(halves[i].center());
        painter.drawPrimitive(arrows[i], button);
    }
}
