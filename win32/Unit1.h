// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Windows: laid out from the window definition the Qt window is built from,
// with native controls; it hands the controls' events to the behaviour library and shows what
// comes back.
#pragma once

#include "FormLayout.h"
#include "Owned.h"
#include "RoutedWindow.h"
#include "TUpDown.h"

#include "korpometer/number_format.h"
#include "korpometer/result_line.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class TForm1 {
public:
    // Builds the window and its controls, not yet shown; applicationTitle captions its messages.
    TForm1(korpometer::NumberFormat& numberFormat, std::wstring applicationTitle);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND handle() const { return window_; }
    void show(int showCommand);

    // For the event loop, before a message is dispatched: the wheel over the height box steps the
    // spinner whichever control has the focus. True where the message was handled here.
    bool preTranslate(const MSG& message);

    // "Berechnen": the result line from the two boxes, or the message that a number is missing.
    void Button1Click(HWND Sender);
    // "Beenden": ends the program once this click has been handled.
    void Button2Click(HWND Sender);
    // The pointer entered the weight box: the last result goes.
    void Edit1MouseEnter(HWND Sender);
    // Before each step of the height spinner: the box shows the spinner's position.
    void UpDown1Changing(HWND Sender, bool& AllowChange);

private:
    template <typename Owner> friend LRESULT CALLBACK RoutedWindowProc(HWND, UINT, WPARAM, LPARAM);
    template <typename Form> friend void CreateForm1Controls(Form& form);
    template <typename Form> friend auto Form1TabOrder(const Form& form);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK WeightBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self);

    HWND create(const ControlLayout& control);
    std::unique_ptr<TUpDown> createSpinner(const ControlLayout& control, const SpinnerRange& range);
    HFONT fontFor(const ControlLayout& control);
    void addResultLineTooltip();
    void showResultLine();
    void restoreFocus();
    void annotateForScreenReaders();
    void refreshUserInterfaceFont();

    korpometer::NumberFormat& numberFormat_;
    std::wstring applicationTitle_;
    korpometer::ResultLine resultLine_;
    // The result line's guidance as screen readers read it, kept in step with its tooltip.
    std::shared_ptr<std::wstring> resultLineGuidance_ = std::make_shared<std::wstring>();

    // Released once the destructor has destroyed the window and the controls drawn with them.
    std::vector<OwnedFont> fonts_; // the labels' faces
    OwnedFont userInterfaceFont_;  // the system's, for the boxes and buttons
    OwnedIcon picture_;
    // The controls that name no face of their own and show the system's user-interface font.
    std::vector<HWND> inUserInterfaceFont_;
    int nextControlId_;

    HWND window_ = nullptr;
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

    HWND resultLineTooltip_ = nullptr;
    HWND focusBeforeDeactivation_ = nullptr;
    bool pointerInWeightBox_ = false;
};
