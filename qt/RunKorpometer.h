// SPDX-License-Identifier: GPL-3.0-or-later
// Korpometer's start-up and event loop, shared by the program's entry and the start-up
// benchmark, so the benchmark measures exactly what the program does.
#pragma once

#include <functional>

class TForm1;

// Reads the user's separators, names the application, starts the widget library, builds Form1
// and runs the event loop; returns the exit code. `beforeLoop` sees Form1 once it is shown.
int RunKorpometer(int& argc, char** argv, const std::function<void(TForm1&)>& beforeLoop = {});
