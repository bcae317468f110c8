// SPDX-License-Identifier: GPL-3.0-or-later
// COM and MSAA, for screen readers, loaded the first time one asks for the window's accessible
// objects rather than at every start: most starts have no screen reader, and the five libraries
// behind them (ole32, oleaut32, oleacc and theirs) cost some 6 ms of a start under Wine.
#pragma once

#include <windows.h>
#include <oleacc.h>

struct Ole {
    decltype(&::CoCreateInstance) CoCreateInstance;
    decltype(&::LresultFromObject) LresultFromObject;
    decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject;
    decltype(&::SysAllocString) SysAllocString;
};

// The functions, with COM started on this (the window's) thread for the rest of the program; or
// nullptr where Windows cannot give them, and screen readers get Windows' own objects.
const Ole* LoadOle();
