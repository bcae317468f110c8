// SPDX-License-Identifier: GPL-3.0-or-later
// Korpometer's entry: the user's separators, the application title, the widget library, the
// main window, the event loop.
#include "RunKorpometer.h"

int main(int argc, char* argv[]) { return RunKorpometer(argc, argv); }
