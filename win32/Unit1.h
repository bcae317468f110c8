// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on Windows: its controls made from the window definition the Qt window is
// built from (Form1Controls); it hands their events to the behaviour library and shows what
// comes back.
#pragma once

#include "Form1Controls.h"
#include "RoutedWindow.h"

#include "korpometer/behaviour/number_format.h"
#include "korpometer/behaviour/result_line.h"

#include <windows.h>

#include <memory>
#include <string>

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
    // Before each step of the height spinner, its box showing the position as read: clearing
    // AllowChange would hold the step back; Korpometer lets every step go ahead.
    void UpDown1Changing(HWND Sender, bool& AllowChange);

private:
    template <typename Owner> friend LRESULT CALLBACK RoutedWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT notified(const NMHDR& header);
    static LRESULT CALLBACK WeightBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self);

    void addResultLineTooltip();
    void showResultLine();
    void restoreFocus();
    void annotateForScreenReaders();

    korpometer::NumberFormat& numberFormat_;
    std::wstring applicationTitle_;
    korpometer::ResultLine resultLine_;
    // The result line's guidance as screen readers read it, kept in step with its tooltip.
    std::shared_ptr<std::wstring> resultLineGuidance_ = std::make_shared<std::wstring>();

    HWND window_ = nullptr;
    Form1Controls ui_;

    HWND resultLineTooltip_ = nullptr;
    HWND focusBeforeDeactivation_ = nullptr;
    bool pointerInWeightBox_ = false;
};
