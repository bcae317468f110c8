// SPDX-License-Identifier: GPL-3.0-or-later
// The arrows' drawing, hit-testing and events.
#include "TUpDown.h"

#include "TEdit.h"

#include "korpometer/behaviour/spinner_input.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleOption>
#include <QStyleHints>
#include <QStylePainter>

using korpometer::Arrow;

// Turns mouse, key and wheel events into steps of the number in the bound box, and paints the two
// arrows. Mouse events and timer ticks go to arrows_, which calls step back through the function
// given to it in the constructor; keys and the wheel over the box arrive through eventFilter and
// call step directly. The model reaches the box through boxText_, whose pointer is null until
// bind, so bind must come before any step.
std::string TUpDown::BoxText::text() const { return box->text().toStdString(); }

void TUpDown::BoxText::setText(const std::string& text) { box->setText(QString::fromStdString(text)); }

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), arrows_(repeatTimer_, QGuiApplication::styleHints()->mouseDoubleClickInterval(), [this](Arrow arrow) { step(arrow); }) {
    // A click on the arrows leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    // Qt's default timers may be off by some five percent.
    repeatTimer_.timer.setTimerType(Qt::PreciseTimer);
    connect(&repeatTimer_.timer, &QTimer::timeout, this, [this] { arrows_.tick(); });
    // The flag travels by reference from the model through the signal, so a directly connected
    // handler that clears it is heard before the signal returns.
    model_.onChanging([this](bool& allowChange) { emit changing(allowChange); });
}

void TUpDown::step(Arrow direction) {
    // The model steps first, so that the events below carry the position after the step. They are
    // sent whether or not a handler held it back.
    model_.step(direction);
    for (QObject* stepped : {static_cast<QObject*>(this), static_cast<QObject*>(boxText_.box)}) {
        QAccessibleValueChangeEvent changed(stepped, model_.position());
        QAccessible::updateAccessibility(&changed);
    }
}

void TUpDown::bind(TEdit* box, const korpometer::NumberFormat* numberFormat) {
    // Set before the rest: model_.bind is handed boxText_, and followBox reads the box's geometry
    // through this pointer.
    boxText_.box = box;
    box->setUpDown(this);
    model_.bind(boxText_, *numberFormat);
    box->installEventFilter(this);
    // The filter hears only of later moves and resizes, so the first placing is done here.
    followBox();
}

Arrow TUpDown::arrowAt(QPoint point) const { return korpometer::ArrowAt({width(), height()}, {point.x(), point.y()}); }

void TUpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    arrows_.press(arrowAt(event->position().toPoint()));
    update();
}

// Qt sends a double click in place of the second press; without this handler every second click of
// a quick series would be lost.
void TUpDown::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    arrows_.doubleClick(arrowAt(event->position().toPoint()));
    update();
}

void TUpDown::mouseMoveEvent(QMouseEvent* event) {
    // While a button is held Qt keeps sending moves from outside the widget too, so the point may
    // lie beyond both arrows.
    if (arrows_.held() == Arrow::None) return;
    arrows_.moveTo(arrowAt(event->position().toPoint()));
    update();
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    arrows_.release(arrowAt(event->position().toPoint()));
    update();
}

// The window no longer active (another window in front, a message) or the arrows hidden: a press
// still held was taken away, and ends as a release elsewhere.
bool TUpDown::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) {
        arrows_.takenAway();
        update();
    }
    return QWidget::event(event);
}

void TUpDown::hideEvent(QHideEvent* event) {
    arrows_.takenAway();
    QWidget::hideEvent(event);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched != boxText_.box) return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        followBox();
        // False lets the box handle its own event as usual.
        return false;
    case QEvent::KeyPress: {
        const auto* press = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = press->modifiers();
        const korpometer::Key key = press->key() == Qt::Key_Up     ? korpometer::Key::Up
                                    : press->key() == Qt::Key_Down ? korpometer::Key::Down
                                                                   : korpometer::Key::Other;
        const Arrow direction = korpometer::KeyStep(
            key, {.shift = held.testFlag(Qt::ShiftModifier), .control = held.testFlag(Qt::ControlModifier),
                  .alt = held.testFlag(Qt::AltModifier), .meta = held.testFlag(Qt::MetaModifier)});
        // Keys that make no step go on to the box, so typing works; a key that steps is kept from
        // it.
        if (direction == Arrow::None) return false;
        step(direction);
        return true;
    }
    case QEvent::Wheel: {
        const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
        const Arrow direction = korpometer::WheelStep(korpometer::WheelOver::HeightBox, {turn.y(), turn.x()});
        if (direction != Arrow::None) step(direction);
        // Whether the wheel event stops here is the library's rule, apart from whether this turn
        // made a step.
        return korpometer::WheelGoesNoFurther(korpometer::WheelOver::HeightBox);
    }
    default:
        return false;
    }
}

void TUpDown::followBox() {
    // Both geometries are in parent coordinates, so the arrows line up only when the box and the
    // spinner share a parent. The spinner keeps its own width.
    const QRect box = boxText_.box->geometry();
    const korpometer::Rect beside = korpometer::SpinnerBesideBox({box.x(), box.y(), box.width(), box.height()}, width());
    setGeometry(beside.left, beside.top, beside.width, beside.height);
}

void TUpDown::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        const korpometer::Rect place = korpometer::ArrowRect({width(), height()}, arrow);
        const QRect half(place.left, place.top, place.width, place.height);
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = half;
        button.state |= arrows_.looksPressed(arrow) ? QStyle::State_Sunken : QStyle::State_Raised;
        painter.drawPrimitive(QStyle::PE_PanelButtonCommand, button);
        // The arrow keeps the size it has in a spin box rather than stretching across the button.
        const int side = qMin(button.rect.width(), button.rect.height());
        // The panel is already painted, so the option's rectangle can be reused. In a half 16 wide
        // and 12 high the arrow gets a 12 by 12 square at the centre.
        button.rect = QRect(0, 0, side, side);
        button.rect.moveCenter(half.center());
        painter.drawPrimitive(arrow == Arrow::Up ? QStyle::PE_IndicatorSpinUp : QStyle::PE_IndicatorSpinDown, button);
    }
}
