// SPDX-License-Identifier: GPL-3.0-or-later
// Korpometer's start-up and event loop on Windows, shared by the program's entry and the
// start-up benchmark, so the benchmark measures exactly what the program does.
#pragma once

#include <functional>

class TForm1;

// Reads the user's separators, names the application, starts the common controls, builds Form1,
// shows it and runs the event loop; returns the exit code. `beforeLoop` sees Form1 once shown.
int RunKorpometer(int showCommand, const std::function<void(TForm1&)>& beforeLoop = {});
