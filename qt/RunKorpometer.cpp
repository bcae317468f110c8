// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunKorpometer.h"

#include "AccessibleFactories.h"
#include "TImage.h"
#include "Unit1.h"
#include "Unit1Layout.h"

#include "korpometer/behaviour/number_format.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

int RunKorpometer(int& argc, char** argv, const std::function<void(TForm1&)>& beforeLoop) {
    korpometer::NumberFormat numberFormat;
    // The title the window definition gives: Qt puts it on the window and on every message box.
    QApplication::setApplicationDisplayName(QString::fromUtf8(kForm1.caption));
    QApplication application(argc, argv);
    InstallAccessibleFactories();
    // The scale picture, decoded once: Image1 shows the same one. On a dense desktop Qt scales
    // the whole window by the desktop's factor, as Windows stretches a program that is not
    // DPI-aware; the program itself scales nothing.
    QApplication::setWindowIcon(
        QIcon(LoadPicture(QStringLiteral(":/korpometer/scale.png"), QGuiApplication::primaryScreen()->devicePixelRatio())));
    // Lets the desktop match the window to korpometer.desktop, for the taskbar's name and icon.
    QApplication::setDesktopFileName(QStringLiteral("korpometer"));

    TForm1 Form1(numberFormat);
    Form1.show();
    if (beforeLoop) beforeLoop(Form1);
    return application.exec();
}
