// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own floor: an empty QWidget window of Korpometer's size, ended after its first
// paint.
#include "quit_after_first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(462, 300);
    QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return application.exec();
}
