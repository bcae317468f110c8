// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit drawing text: an empty window of Korpometer's size with one label, one line edit
// and one push button in the default font, ended after its first paint. It tells what of the
// gap between Korpometer and the empty window is simply the cost of showing text at all.
#include "quit_after_first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(462, 300);
    QLabel label(QStringLiteral("Gewicht in kg:"), &window);
    label.move(128, 70);
    QLineEdit edit(&window);
    edit.setGeometry(292, 68, 78, 28);
    QPushButton button(QStringLiteral("Berechnen"), &window);
    button.setGeometry(292, 196, 110, 36);
    QuitAfterFirstPaint quitter;
    window.installEventFilter(&quitter);
    window.show();
    return application.exec();
}
