// SPDX-License-Identifier: GPL-3.0-or-later
// A message box centred on the owner's monitor rather than on the owner: the program's messages
// stand in the middle of the screen, wherever the window has been moved.
#include "ShowMessage.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

class ScreenCentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // settles the size and centres on the owner first
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
};

} // namespace

void ShowMessage(QWidget* owner, const QString& text) {
    ScreenCentredMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::NoButton, owner);
    // The text takes no focus, so that screen readers read it with the alert: Orca 51 leaves out
    // of an alert the labels it takes to be reached by the focus, which a text selectable with
    // the mouse is in Qt's eyes, though Tab never reaches it.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    QPushButton* ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok); // Escape and the close box close it too
    box.exec();
    // Without a window manager nobody else hands the activation back; the owner's focus
    // widget then gets the focus again.
    if (owner != nullptr) owner->activateWindow();
}
