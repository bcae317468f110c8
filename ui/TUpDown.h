// The up/down arrows beside the height box: two stacked buttons that step the whole number in
// their bound box between a minimum and a maximum, by mouse, arrow keys and wheel.
#pragma once

#include <QTimer>
#include <QWidget>

class NumberFormat;
class QLineEdit;

class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int position READ position WRITE setPosition)

public:
    explicit TUpDown(QWidget* parent = nullptr);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }
    void setMinimum(int minimum) { minimum_ = minimum; }
    void setMaximum(int maximum) { maximum_ = maximum; }
    void setPosition(int position) { position_ = static_cast<qint16>(position); }

    // Binds the spinner to its box, whose thousands separators it skips when reading.
    void bind(QLineEdit* box, const NumberFormat* numberFormat);

    // The box's number, clamped, becomes the stored position (written back if that changed
    // it); a box that holds no number leaves the stored position as it was.
    int readPosition();

signals:
    // Before every step; a handler may clear allowChange to hold the step back.
    void changing(bool& allowChange);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Arrow { None, Up, Down };

    Arrow arrowAt(QPoint point) const;
    void step(Arrow direction);
    void writePosition();
    void followBox();
    void press(QPoint point);
    void repeatTick();

    QLineEdit* box_ = nullptr;
    const NumberFormat* numberFormat_ = nullptr;
    int minimum_ = 0;
    int maximum_ = 100;
    qint16 position_ = 0;

    Arrow held_ = Arrow::None;
    QPoint pointer_;               // where the held button was last seen
    bool stepOnRelease_ = false;   // a plain click steps at its release
    QTimer repeatTimer_;
};
