// The up/down arrows beside the height box: two stacked buttons that never take the focus.
#pragma once

#include <QWidget>

class TUpDown : public QWidget {
    Q_OBJECT

public:
    explicit TUpDown(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
