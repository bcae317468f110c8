// Stepping, reading and painting of the up/down arrows.
#include "ui/TUpDown.h"

#include "ui/NumberFormat.h"
#include "ui/UpDownReading.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOption>
#include <QStylePainter>

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    // Clicking an arrow leaves the keyboard focus in the box, whose Up and Down keys eventFilter
    // turns into steps.
    setFocusPolicy(Qt::NoFocus);
    repeatTimer_.setTimerType(Qt::PreciseTimer);
    connect(&repeatTimer_, &QTimer::timeout, this, &TUpDown::repeatTick);
}

// Must run before the first step, since reading and writing go through both pointers. Neither is
// owned here, so both must outlive their use. The spinner is placed at once because the filter
// hears only of later moves and resizes.
void TUpDown::bind(QLineEdit* box, const NumberFormat* numberFormat) {
    box_ = box;
    numberFormat_ = numberFormat;
    box_->installEventFilter(this);
    followBox();
}

// Looks up the separator at each call, so reread settings count from the next reading. With limits
// 0 to 100 and 40 stored, "250" becomes 100 and the box is rewritten; with 100 already stored, the
// box keeps its text.
int TUpDown::readPosition() {
    const auto value = ReadUpDownText(box_->text().toUtf8().toStdString(), numberFormat_->settings().thousandsSeparator,
                                      minimum_, maximum_);
    if (value && *value != position_) {
        position_ = static_cast<qint16>(*value);
        writePosition();
    }
    return position_;
}

void TUpDown::writePosition() { box_->setText(QString::number(position_)); }

// Reads the box first, so a typed number is the starting point, and a handler's refusal does not
// undo that reading. The signal goes out even at a limit, where 100 + 1 is held to 100 and nothing
// is written. Any direction but Up counts down.
void TUpDown::step(Arrow direction) {
    const int current = readPosition();
    const int next = direction == Arrow::Up ? std::min(current + 1, maximum_) : std::max(current - 1, minimum_);
    bool allowChange = true;
    emit changing(allowChange);
    if (allowChange && next != position_) {
        position_ = static_cast<qint16>(next);
        writePosition();
    }
}

TUpDown::Arrow TUpDown::arrowAt(QPoint point) const {
    if (!rect().contains(point)) return Arrow::None;
    // At height 25 rows 0 to 11 are Up and 12 to 24 Down, the same split paintEvent draws.
    return point.y() < height() / 2 ? Arrow::Up : Arrow::Down;
}

void TUpDown::press(QPoint point) {
    held_ = arrowAt(point);
    pointer_ = point;
    // Starting afresh also undoes the shortening left by an earlier hold.
    repeatTimer_.start(kFirstRepeatMs);
    update();
}

void TUpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    press(event->position().toPoint());
    stepOnRelease_ = true;
}

// The second press of a double click steps at once, and its release does not step again.
void TUpDown::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    press(event->position().toPoint());
    stepOnRelease_ = false;
    step(held_);
}

void TUpDown::mouseMoveEvent(QMouseEvent* event) {
    if (held_ == Arrow::None) return;
    // May lie outside the widget; the held arrow then looks raised and the ticks stop stepping.
    pointer_ = event->position().toPoint();
    update();
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || held_ == Arrow::None) return;
    repeatTimer_.stop();
    // Kept aside because held_ is cleared before the comparison and the step.
    const Arrow released = held_;
    held_ = Arrow::None;
    update();
    if (stepOnRelease_ && arrowAt(event->position().toPoint()) == released) step(released);
}

// Steps only while the pointer is over the held arrow; the timer runs on either way.
void TUpDown::repeatTick() {
    if (arrowAt(pointer_) != held_) return;
    // Applies to the running timer: 300 ms, then 275, 250 and so on, reaching 100 at the eighth
    // tick over the arrow.
    repeatTimer_.setInterval(ShortenedRepeatInterval(repeatTimer_.interval()));
    step(held_);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_) return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        followBox();
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is left out, so arrow keys on the keypad step too.
        constexpr Qt::KeyboardModifiers held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if ((key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) || (key->modifiers() & held)) return false;
        step(key->key() == Qt::Key_Up ? Arrow::Up : Arrow::Down);
        return true;
    }
    case QEvent::Wheel: {
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        // A sideways turn counts only where there is no vertical one; its size is ignored, so each
        // event gives at most one step.
        const int notch = delta.y() != 0 ? delta.y() : delta.x();
        if (notch != 0) step(notch > 0 ? Arrow::Up : Arrow::Down);
        return true;
    }
    default:
        return false;
    }
}

// Flush against the box's right edge, as tall as the box.
void TUpDown::followBox() {
    const QRect box = box_->geometry();
    // QRect::right() is the last column inside: a box at 10, 50 wide, ends at 59 and the spinner
    // starts at 60. Geometry is relative to the parent, so both widgets need the same one.
    setGeometry(box.right() + 1, box.top(), width(), box.height());
}

void TUpDown::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    const int half = height() / 2;
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    const Arrow arrows[] = {Arrow::Up, Arrow::Down};
    const QStyle::PrimitiveElement indicators[] = {QStyle::PE_IndicatorSpinUp, QStyle::PE_IndicatorSpinDown};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        const bool pressed = held_ == arrows[i] && arrowAt(pointer_) == held_;
        button.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        painter.drawPrimitive(QStyle::PE_PanelButtonCommand, button);
        // The arrow keeps the size it has in a spin box rather than stretching across the button.
        const int side = qMin(button.rect.width(), button.rect.height());
        button.rect = QRect(0, 0, side, side);
        button.rect.moveCenter(halves[i].center());
        painter.drawPrimitive(indicators[i], button);
    }
}
