// Korpometer's entry: the user's separators, the application title, the widget library, the
// main window, the event loop.
#include "ui/NumberFormat.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    NumberFormat numberFormat;
    QApplication::setApplicationDisplayName(QStringLiteral("Korpometer"));
    // The window's measures are pixels as laid out; nothing is scaled to the screen's density.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/korpometer/scale.png")));
    // Lets the desktop match the window to korpometer.desktop, for the taskbar's name and icon.
    QApplication::setDesktopFileName(QStringLiteral("korpometer"));

    TForm1 Form1(numberFormat);
    Form1.show();
    return application.exec();
}
