// SPDX-License-Identifier: GPL-3.0-or-later
// Ends the event loop once a window has painted for the first time, so a start-up can be
// timed from launch to the first picture on screen.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            // Queued, so the painted picture is flushed to the screen first.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool quitting_ = false;
};
