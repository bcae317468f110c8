// The main window: built from Unit1.ui, it connects the controls to the calculation.
#pragma once

#include <QWidget>

#include <memory>

class NumberFormat;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(NumberFormat& numberFormat, QWidget* parent = nullptr);
    ~TForm1() override;

    // "Berechnen": the result line from the two boxes, or the message that a number is missing.
    void Button1Click(QObject* Sender);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showResultLine(const QString& line);

    std::unique_ptr<Ui::TForm1> ui_;
    NumberFormat& numberFormat_;
};
