// SPDX-License-Identifier: GPL-3.0-or-later
// Korpometer's own start-up, ended after the main window's first paint.
#include "quit_after_first_paint.h"

#include "RunKorpometer.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    QuitAfterFirstPaint quitter;
    return RunKorpometer(argc, argv, [&](TForm1& form) { form.installEventFilter(&quitter); });
}
