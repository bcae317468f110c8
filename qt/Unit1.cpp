// SPDX-License-Identifier: GPL-3.0-or-later
// Behaviour of the main window; its look lives in form/Unit1.ui, its rules in the behaviour library.
#include "Unit1.h"

#include "ShowMessage.h"
#include "Unit1Layout.h"
#include "ui_Unit1.h"

#include "korpometer/behaviour/first_focus.h"
#include "korpometer/behaviour/number_format.h"
#include "korpometer/behaviour/window_geometry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QShortcut>

#include <vector>

namespace {

// The controls the Tab key visits, in its order (the window definition's tab stops).
std::vector<QWidget*> TabOrder(QWidget* window) {
    std::vector<QWidget*> order;
    for (QWidget* control = window->nextInFocusChain(); control != window; control = control->nextInFocusChain()) {
        if (control->focusPolicy() & Qt::TabFocus) order.push_back(control);
    }
    return order;
}

} // namespace

TForm1::TForm1(korpometer::NumberFormat& numberFormat, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()), numberFormat_(numberFormat) {
    ui_->setupUi(this);
    // uic applies only the size of a top-level form; its client area opens where the definition puts it.
    setGeometry(QRect(QPoint(kForm1.clientArea.left, kForm1.clientArea.top), size()));
    const auto canTakeFocus = [this](QWidget* control) { return control->isEnabled() && control->isVisibleTo(this); };
    if (QWidget* first = korpometer::FirstFocus<QWidget*>(TabOrder(this), canTakeFocus)) first->setFocus();
    ui_->UpDown1->bind(ui_->Edit2, &numberFormat_);
    ui_->Edit1->installEventFilter(this);
    connect(ui_->Button1, &QPushButton::clicked, this, [this] { Button1Click(ui_->Button1); });
    connect(ui_->Button2, &QPushButton::clicked, this, [this] { Button2Click(ui_->Button2); });
    // The desktop's own Quit keys (Ctrl+Q) end the program as "Beenden" does.
    auto* quit = new QShortcut(QKeySequence::Quit, this);
    connect(quit, &QShortcut::activated, this, [this, quit] { Button2Click(quit); });
    connect(ui_->UpDown1, &TUpDown::changing, this, [this](bool& allowChange) { UpDown1Changing(ui_->UpDown1, allowChange); });
}

TForm1::~TForm1() = default;

void TForm1::Button1Click(QObject* /*Sender*/) {
    const auto [message, announce] = resultLine_.calculate(ui_->Edit1->text().toStdString(),
                                                           ui_->Edit2->text().toStdString(), numberFormat_.settings());
    if (message) ShowMessage(this, QString::fromUtf8(message->data(), static_cast<qsizetype>(message->size())));
    else showResultLine();
    if (announce) ui_->Label2->announce();
}

// Ends the event loop directly: the program stops without asking and without closing events.
void TForm1::Button2Click(QObject* /*Sender*/) { QCoreApplication::exit(0); }

void TForm1::Edit1MouseEnter(QObject* /*Sender*/) {
    resultLine_.clear();
    showResultLine();
}

void TForm1::UpDown1Changing(QObject* /*Sender*/, bool& /*AllowChange*/) {}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Edit1 && event->type() == QEvent::Enter) Edit1MouseEnter(ui_->Edit1);
    return QWidget::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) numberFormat_.reread();
    QWidget::changeEvent(event);
}

// The result label grows right and down from its fixed top-left corner to fit its text; what the
// result means is its tooltip and, for screen readers, its description.
void TForm1::showResultLine() {
    QLabel* label = ui_->Label2;
    label->setText(QString::fromStdString(resultLine_.text()));
    const QRect before = label->geometry();
    const QSize text = label->text().isEmpty() ? QSize() : label->sizeHint();
    const korpometer::Rect grown = korpometer::GrownFromCorner({before.x(), before.y(), before.width(), before.height()},
                                                               {text.width(), text.height()});
    label->setGeometry(grown.left, grown.top, grown.width, grown.height);
    const QString guidance = QString::fromStdString(resultLine_.guidance());
    ui_->Label2->setToolTip(guidance);
    ui_->Label2->setAccessibleDescription(guidance);
}
