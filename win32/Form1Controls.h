// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls, made from the window definition (Unit1Layout.h): Win32's
// counterpart of what uic writes for the Qt window, and where the definition's data becomes
// Win32's (wide texts, font requests, window classes and styles). It owns the faces and the
// picture they are drawn with; the window's behaviour is TForm1's.
#pragma once

#include "FormLayout.h"
#include "Owned.h"
#include "TUpDown.h"

#include "korpometer/behaviour/number_format.h"

#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

// The scale drawing the executable carries as its main icon, at that size (0: its own).
HICON MainIcon(int size);

class Form1Controls {
public:
    // Creates every control of the definition in `window`, in its order; the spinner bound to the
    // height box, reading it in `numberFormat`.
    void setupUi(HWND window, korpometer::NumberFormat& numberFormat);
    // The system's user-interface font changed (Settings, or the metrics of a theme): the boxes
    // and buttons show the new one.
    void refreshUserInterfaceFont();

    // Every control of the definition with its window, in the definition's order.
    const std::vector<std::pair<const ControlLayout*, HWND>>& everyControl() const { return everyControl_; }
    // The controls the Tab key visits, in its order.
    const std::vector<HWND>& tabOrder() const { return tabOrder_; }

    HWND Button1 = nullptr;
    HWND Button2 = nullptr;
    HWND Edit1 = nullptr;
    HWND Edit2 = nullptr;
    HWND Image1 = nullptr;
    HWND Label1 = nullptr;
    HWND Label2 = nullptr;
    HWND Label3 = nullptr;
    HWND Label4 = nullptr;
    std::unique_ptr<TUpDown> UpDown1;

private:
    HWND create(const ControlLayout& control);
    std::unique_ptr<TUpDown> createSpinner(const ControlLayout& control, const SpinnerRange& range);
    HFONT fontFor(const ControlLayout& control);

    HWND window_ = nullptr;
    korpometer::NumberFormat* numberFormat_ = nullptr;
    // Released once the window and the controls drawn with them are destroyed (TForm1 destroys
    // its window before its members go).
    std::vector<OwnedFont> fonts_; // the labels' faces
    OwnedFont userInterfaceFont_;  // the system's, for the boxes and buttons
    OwnedIcon picture_;
    // The controls that name no face of their own and show the system's user-interface font.
    std::vector<HWND> inUserInterfaceFont_;
    int nextControlId_ = 0;
    std::vector<std::pair<const ControlLayout*, HWND>> everyControl_;
    std::vector<HWND> tabOrder_;
};
