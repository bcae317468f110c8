#include "RunKorpometer.h"

#include "Unit1.h"

#include "korpometer/number_format.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int RunKorpometer(int& argc, char** argv, const std::function<void(TForm1&)>& beforeLoop) {
    korpometer::NumberFormat numberFormat;
    QApplication::setApplicationDisplayName(QStringLiteral("Korpometer"));
    // The window's measures are pixels as laid out; nothing is scaled to the screen's density.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    // Decoded once, as a PNG: a QIcon made from the file name would first probe every image
    // plugin for its format, and Image1's copy of the picture comes from Qt's pixmap cache.
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/korpometer/scale.png"), "PNG")));
    // Lets the desktop match the window to korpometer.desktop, for the taskbar's name and icon.
    QApplication::setDesktopFileName(QStringLiteral("korpometer"));

    TForm1 Form1(numberFormat);
    Form1.show();
    if (beforeLoop) beforeLoop(Form1);
    return application.exec();
}
