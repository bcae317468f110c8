// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: built from form/Unit1.ui, it hands the controls' events to the behaviour library
// and shows what comes back.
#pragma once

#include "korpometer/behaviour/result_line.h"

#include <QWidget>

#include <memory>

namespace korpometer {
class NumberFormat;
}

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(korpometer::NumberFormat& numberFormat, QWidget* parent = nullptr);
    ~TForm1() override;

    // "Berechnen": the result line from the two boxes, or the message that a number is missing.
    void Button1Click(QObject* Sender);
    // "Beenden": ends the program once this click has been handled.
    void Button2Click(QObject* Sender);
    // The pointer entered the weight box: the last result goes.
    void Edit1MouseEnter(QObject* Sender);
    // Before each step of the height spinner, its box showing the position as read: clearing
    // AllowChange would hold the step back; Korpometer lets every step go ahead.
    void UpDown1Changing(QObject* Sender, bool& AllowChange);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showResultLine();

    std::unique_ptr<Ui::TForm1> ui_;
    korpometer::NumberFormat& numberFormat_;
    korpometer::ResultLine resultLine_;
};
