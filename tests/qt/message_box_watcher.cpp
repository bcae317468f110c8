// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box_watcher.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Polls from the event loop until a visible modal message box is up, copies its contents into
// box_, then sends it the closing key. The constructor only queues the first poll, so construct
// the watcher before the call that opens the box; the polls then run inside that box's own event
// loop. The timers capture a bare this, so the watcher must outlive a pending poll.
MessageBoxWatcher::MessageBoxWatcher(Qt::Key closingKey) : closingKey_(closingKey) {
    QTimer::singleShot(0, [this] { poll(); });
}

void MessageBoxWatcher::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        QTimer::singleShot(10, [this] { poll(); });
        return;
    }
    seen_ = true;
    box_.title = box->windowTitle();
    box_.text = box->text();
    box_.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) box_.buttons << button->text();
    box_.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
    box_.frame = box->frameGeometry();
    box_.applicationModal = box->isModal() && box->windowModality() == Qt::ApplicationModal;
    box_.owner = box->parentWidget();
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() != box->text()) continue;
        const QAccessibleInterface* text = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label));
        box_.textFocusable = text != nullptr && text->state().focusable;
    }
    // Comes last because the key can end the box's exec(), after which box may no longer be valid.
    QTest::keyClick(box, closingKey_);
}
