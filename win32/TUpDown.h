// SPDX-License-Identifier: GPL-3.0-or-later
// The up/down arrows beside the height box, drawn and driven by the program (the common
// controls' own up-down control repeats on a schedule of its own). The rules are the behaviour
// library's; this window draws the arrows, finds which one the pointer is over, owns the repeat
// timer and turns the box's arrow keys into steps.
#pragma once

#include "FormLayout.h"
#include "Owned.h"
#include "RoutedWindow.h"
#include "Utf16.h"

#include "korpometer/behaviour/arrow_buttons.h"
#include "korpometer/behaviour/up_down_model.h"

#include <windows.h>
#include <uxtheme.h>

#include <string>

class TUpDown {
public:
    // Creates the arrows in parent where the layout puts them, bound to box, whose thousands
    // separators they skip.
    TUpDown(HWND parent, const ControlLayout& layout, const SpinnerRange& range, HWND box,
            const korpometer::NumberFormat& numberFormat);
    // The spinner whose window this is, or nullptr once the window is gone.
    static TUpDown* FromHandle(HWND window);
    TUpDown(const TUpDown&) = delete;
    TUpDown& operator=(const TUpDown&) = delete;

    HWND handle() const { return window_; }
    korpometer::UpDownModel& model() { return model_; }

    // One step, as a click, a key, the wheel or a screen reader makes it, told to screen readers.
    void step(korpometer::Arrow direction);

    // What screen readers call it, and its description: the height's range, which the box tells too.
    const wchar_t* accessibleName() const { return DefinitionText(layout_.accessibleName); }
    const wchar_t* accessibleDescription() const { return DefinitionText(layout_.accessibleDescription); }
    bool looksPressed(korpometer::Arrow arrow) const { return arrows_.looksPressed(arrow); }
    // The arrow at a point of the spinner's client area.
    korpometer::Arrow arrowAt(POINT at) const;

private:
    class BoxText : public korpometer::SpinnerBox {
    public:
        HWND box = nullptr;
        std::string text() const override;
        void setText(const std::string& text) override;
    };

    class Timer : public korpometer::RepeatTimer {
    public:
        HWND window = nullptr;
        void start(int intervalMs) override;
        void stop() override;
    };

    template <typename Owner> friend LRESULT CALLBACK RoutedWindowProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);

    korpometer::Arrow arrowAt(LPARAM point) const;
    void paint();
    void followBox();

    HWND window_ = nullptr;
    const ControlLayout& layout_;
    OwnedTheme theme_;
    BoxText boxText_;
    Timer repeatTimer_;
    korpometer::UpDownModel model_;
    korpometer::ArrowButtons arrows_;
};
