// SPDX-License-Identifier: GPL-3.0-or-later
// The up/down arrows beside the height box: two stacked buttons that step the whole number in
// their bound box, by mouse, arrow keys and wheel. The rules are the behaviour library's; this
// widget draws the arrows, finds which one the pointer is over and turns Qt's events into steps.
#pragma once

#include "korpometer/behaviour/arrow_buttons.h"
#include "korpometer/behaviour/up_down_model.h"

#include <QTimer>
#include <QWidget>

class TEdit;

class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int position READ position WRITE setPosition)

public:
    explicit TUpDown(QWidget* parent = nullptr);

    int minimum() const { return model_.minimum(); }
    int maximum() const { return model_.maximum(); }
    int position() const { return model_.position(); }
    void setMinimum(int minimum) { model_.setMinimum(minimum); }
    void setMaximum(int maximum) { model_.setMaximum(maximum); }
    void setPosition(int position) { model_.setPosition(position); }

    // Binds the spinner to its box, whose thousands separators it skips when reading.
    void bind(TEdit* box, const korpometer::NumberFormat* numberFormat);

    korpometer::UpDownModel& model() { return model_; }
    const korpometer::UpDownModel& model() const { return model_; }

    // One step, as a click, a key or the wheel makes it, told to screen readers: the spinner's
    // new value and the box's, which is where the focus is while the height is stepped by keys.
    void step(korpometer::Arrow direction);

signals:
    // Before every step; a handler may clear allowChange to hold the step back.
    void changing(bool& allowChange);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The bound box as the model sees it.
    class BoxText : public korpometer::SpinnerBox {
    public:
        TEdit* box = nullptr;
        std::string text() const override;
        void setText(const std::string& text) override;
    };

    // The arrows' repeat timer, on the event loop.
    class Timer : public korpometer::RepeatTimer {
    public:
        QTimer timer;
        void start(int intervalMs) override { timer.start(intervalMs); }
        void stop() override { timer.stop(); }
    };

    korpometer::Arrow arrowAt(QPoint point) const;
    void followBox();

    BoxText boxText_;
    Timer repeatTimer_;
    korpometer::UpDownModel model_;
    korpometer::ArrowButtons arrows_;
};
