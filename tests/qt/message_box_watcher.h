// SPDX-License-Identifier: GPL-3.0-or-later
// Catches the next modal message box, notes what it shows and closes it with a key, so a test
// can go on past QMessageBox::exec().
#pragma once

#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>

struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QRect frame;
    bool applicationModal = false;
    QWidget* owner = nullptr;
    // Whether screen readers are told the text can take the focus (they then leave it out when
    // they read the alert).
    bool textFocusable = true;
};

class MessageBoxWatcher {
public:
    // Arms the watcher: the next message box that opens is noted and closed with closingKey.
    explicit MessageBoxWatcher(Qt::Key closingKey = Qt::Key_Escape);

    bool seen() const { return seen_; }
    const SeenMessageBox& box() const { return box_; }

private:
    void poll();

    Qt::Key closingKey_;
    bool seen_ = false;
    SeenMessageBox box_;
};
