// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window's wiring, in-process under Wine: "Berechnen" puts the line and what it
// means (the tooltip) on the result label, which grows from its corner; the pointer entering
// the weight box clears both; a change of regional settings is read; the labels' faces are asked
// for as the window definition names them, and the system's font is read anew when it changes.
#include "DeviceContext.h"
#include "Owned.h"
#include "Unit1.h"
#include "Unit1Layout.h"
#include "Utf16.h"

#include "expected_guidance.h"
#include "number_formats.h"

#include <commctrl.h>

#include <gtest/gtest.h>

namespace {

class Win32FormTest : public testing::Test {
protected:
    korpometer::NumberFormatSettings userSettings = korpometer::test::kGerman;
    korpometer::NumberFormat numberFormat{[this] { return userSettings; }};
    TForm1 form{numberFormat, DefinitionText(kForm1.caption)};

    // The control the layout puts at `control`'s top-left corner.
    HWND at(const ControlLayout& control) {
        for (HWND child = GetWindow(form.handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT rect;
            GetWindowRect(child, &rect);
            MapWindowPoints(nullptr, form.handle(), reinterpret_cast<POINT*>(&rect), 2);
            if (rect.left == control.bounds.left && rect.top == control.bounds.top) return child;
        }
        return nullptr;
    }

    RECT placeOf(HWND control) {
        RECT rect;
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, form.handle(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    // Types the two numbers and clicks "Berechnen"; the result label's text.
    std::wstring calculate(const wchar_t* weight, const wchar_t* height) {
        SetWindowTextW(at(kEdit1), weight);
        SetWindowTextW(at(kEdit2), height);
        form.Button1Click(at(kButton1));
        return WindowText(at(kLabel2));
    }

    struct TooltipSearch {
        HWND owner;
        HWND tooltip = nullptr;
    };

    // Called back with Windows' calling convention (stdcall on 32-bit Windows), which a lambda lacks.
    static BOOL CALLBACK FindTooltip(HWND window, LPARAM search) {
        auto* s = reinterpret_cast<TooltipSearch*>(search);
        wchar_t name[64];
        GetClassNameW(window, name, 64);
        if (GetWindow(window, GW_OWNER) == s->owner && std::wstring(name) == TOOLTIPS_CLASSW) s->tooltip = window;
        return TRUE;
    }

    std::wstring tooltipOf(HWND tool) {
        TooltipSearch search{form.handle()};
        EnumThreadWindows(GetCurrentThreadId(), FindTooltip, reinterpret_cast<LPARAM>(&search));
        wchar_t text[512] = L"";
        TTTOOLINFOW info{};
        info.cbSize = sizeof info;
        info.hwnd = form.handle();
        info.uId = reinterpret_cast<UINT_PTR>(tool);
        info.lpszText = text;
        SendMessageW(search.tooltip, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&info));
        return text;
    }
};

TEST_F(Win32FormTest, BerechnenShowsTheLineAndWhatItMeans) {
    const HWND resultLine = at(kLabel2);
    EXPECT_EQ(calculate(L"70", L"175"), Utf16("Dein BMI beträgt: 23"));
    EXPECT_EQ(tooltipOf(resultLine), Utf16(korpometer::test::GuidanceFor("70", "175", korpometer::test::kGerman)));
    const RECT place = placeOf(resultLine);
    EXPECT_EQ(place.left, kLabel2.bounds.left);
    EXPECT_EQ(place.top, kLabel2.bounds.top);
    EXPECT_GT(place.right - place.left, 100);
}

TEST_F(Win32FormTest, ThePointerInTheWeightBoxClearsLineAndTooltip) {
    const HWND resultLine = at(kLabel2);
    calculate(L"70", L"175");
    form.Edit1MouseEnter(at(kEdit1));
    EXPECT_EQ(WindowText(resultLine), L"");
    EXPECT_EQ(tooltipOf(resultLine), L"");
}

// Another window takes the mouse mid-press: the hold ends as a release elsewhere, so neither the
// repeat nor a release that still comes over the arrow steps.
TEST_F(Win32FormTest, APressTakenAwayStepsNoMore) {
    const HWND spinner = at(kUpDown1);
    ASSERT_NE(spinner, nullptr);
    const LPARAM upArrow = MAKELPARAM(kUpDown1.bounds.width / 2, kUpDown1.bounds.height / 4);
    SendMessageW(spinner, WM_LBUTTONDOWN, MK_LBUTTON, upArrow);
    SetCapture(at(kEdit1));
    // A hold still running would have stepped at 300 and 575 ms.
    for (const DWORD until = GetTickCount() + 700; GetTickCount() < until; Sleep(10)) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    ReleaseCapture();
    SendMessageW(spinner, WM_LBUTTONUP, 0, upArrow);
    EXPECT_EQ(WindowText(at(kEdit2)), L"140");
}

TEST_F(Win32FormTest, ARegionalSettingsChangeIsReadForTheNextCalculation) {
    EXPECT_EQ(calculate(L"72,5", L"175"), Utf16("Dein BMI beträgt: 24"));
    userSettings = korpometer::test::kEnglish;
    SendMessageW(form.handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(calculate(L"1.5e17", L"100"), Utf16("Dein BMI beträgt: 1.5E17"));
}

LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// Character heights (negative), and the ANSI charset, variable pitch and draft quality where the
// definition asks for them; the rest in the system's user-interface font.
TEST_F(Win32FormTest, LabelsAskForTheirFacesAsDefined) {
    for (const ControlLayout* label : {&kLabel1, &kLabel3, &kLabel4}) {
        const LOGFONTW font = FontOf(at(*label));
        EXPECT_EQ(std::wstring(font.lfFaceName), DefinitionText(label->fontFamily));
        EXPECT_EQ(font.lfHeight, -label->fontPixelSize);
        EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
        EXPECT_EQ(font.lfQuality, DRAFT_QUALITY);
        EXPECT_EQ(font.lfPitchAndFamily & 3, VARIABLE_PITCH);
    }
    const LOGFONTW resultLine = FontOf(at(kLabel2));
    EXPECT_EQ(std::wstring(resultLine.lfFaceName), L"Sans");
    EXPECT_EQ(resultLine.lfHeight, -18);
    EXPECT_EQ(resultLine.lfCharSet, DEFAULT_CHARSET);

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    EXPECT_EQ(std::wstring(FontOf(at(kButton1)).lfFaceName), metrics.lfMessageFont.lfFaceName);
}

HFONT FontHandleOf(HWND control) { return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)); }

// Settings announce new system metrics: the boxes and buttons take the user-interface font anew,
// the labels keep the faces the definition gives them.
TEST_F(Win32FormTest, NewSystemMetricsBringTheUserInterfaceFontAnew) {
    const HFONT before = FontHandleOf(at(kEdit1));
    const HFONT title = FontHandleOf(at(kLabel1));
    SendMessageW(form.handle(), WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    const HFONT after = FontHandleOf(at(kEdit1));
    EXPECT_NE(after, before);
    for (const ControlLayout* control : {&kEdit2, &kButton1, &kButton2}) EXPECT_EQ(FontHandleOf(at(*control)), after);
    EXPECT_EQ(FontHandleOf(at(kLabel1)), title);
    LOGFONTW font{};
    EXPECT_EQ(GetObjectW(after, sizeof font, &font), static_cast<int>(sizeof font));
}

// The colour in the middle of Berechnen's face, as the button draws itself into a bitmap.
COLORREF FaceColour(HWND button) {
    RECT place;
    GetClientRect(button, &place);
    const WindowDC screen(nullptr);
    const Owned<HDC, DeleteDC> dc(CreateCompatibleDC(screen));
    const Owned<HBITMAP, DeleteObject> bitmap(CreateCompatibleBitmap(screen, place.right, place.bottom));
    const Selected drawnInto(dc.get(), bitmap.get());
    SendMessageW(button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT | PRF_ERASEBKGND);
    return GetPixel(dc.get(), 8, place.bottom / 2);
}

// Berechnen in the face the definition gives it; Beenden, which has none, in the system's.
TEST_F(Win32FormTest, BerechnenIsDrawnRed) {
    EXPECT_EQ(FaceColour(at(kButton1)), RGB(255, 0, 0));
    EXPECT_NE(FaceColour(at(kButton2)), RGB(255, 0, 0));
}

// Under high contrast every button in the system's colours, as Windows asks of every program.
// (Wine keeps no high-contrast setting: there the test says so and is skipped.)
TEST_F(Win32FormTest, UnderHighContrastBerechnenTakesTheSystemsColours) {
    HIGHCONTRASTW before{};
    before.cbSize = sizeof before;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof before, &before, 0));
    HIGHCONTRASTW on = before;
    on.dwFlags |= HCF_HIGHCONTRASTON;
    if (!SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof on, &on, 0)) GTEST_SKIP() << "high contrast cannot be switched on here";
    const COLORREF highContrast = FaceColour(at(kButton1));
    SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof before, &before, 0);
    EXPECT_EQ(highContrast, FaceColour(at(kButton2)));
}

} // namespace
