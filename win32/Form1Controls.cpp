// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1Controls.h"

#include "FailLoudly.h"
#include "Unit1Layout.h"

#include <commctrl.h>

namespace {

// Clear of IDOK and IDCANCEL, which the dialog keys send.
constexpr int kFirstControlId = 100;

OwnedFont UserInterfaceFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return OwnedFont(CreateFontIndirectW(&metrics.lfMessageFont));
}

} // namespace

HICON MainIcon(int size) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, 0));
}

void Form1Controls::setupUi(HWND window, korpometer::NumberFormat& numberFormat) {
    window_ = window;
    numberFormat_ = &numberFormat;
    userInterfaceFont_ = UserInterfaceFont();
    nextControlId_ = kFirstControlId;
    CreateForm1Controls(*this);
}

HFONT Form1Controls::fontFor(const ControlLayout& control) {
    if (control.fontFamily == nullptr) return userInterfaceFont_.get();
    const bool ansi = control.ansiVariableDraft;
    // A negative height asks for the character height, without the internal leading.
    HFONT font = CreateFontW(-control.fontPixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             ansi ? ANSI_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             ansi ? DRAFT_QUALITY : DEFAULT_QUALITY, (ansi ? VARIABLE_PITCH : DEFAULT_PITCH) | FF_DONTCARE,
                             control.fontFamily);
    fonts_.emplace_back(font);
    return font;
}

HWND Form1Controls::create(const ControlLayout& control) {
    const wchar_t* windowClass = WC_STATICW;
    DWORD style = WS_CHILD | WS_VISIBLE | (control.tabStop ? WS_TABSTOP : 0);
    DWORD extendedStyle = 0;
    switch (control.kind) {
    case ControlKind::Picture: style |= SS_ICON | SS_REALSIZEIMAGE; break;
    // Labels do not wrap: a wrapped caption would lose its last word to the fixed height.
    case ControlKind::Label: style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX; break;
    case ControlKind::PushButton: windowClass = WC_BUTTONW; style |= BS_PUSHBUTTON; break;
    case ControlKind::Edit:
        // Any text may be typed, as on every platform: the rules for a box holding no number hold.
        windowClass = WC_EDITW;
        style |= ES_AUTOHSCROLL | (control.rightAligned ? ES_RIGHT : ES_LEFT);
        extendedStyle = WS_EX_CLIENTEDGE;
        break;
    case ControlKind::UpDown: break; // createSpinner makes it
    }
    const Bounds& at = control.bounds;
    const int id = nextControlId_++;
    HWND handle = OrFailLoudly(
        CreateWindowExW(extendedStyle, windowClass, control.kind == ControlKind::Picture ? L"" : control.text, style,
                        at.left, at.top, at.width, at.height, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleW(nullptr), nullptr),
        L"CreateWindowExW(control)");
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(control)), FALSE);
    if (control.fontFamily == nullptr) inUserInterfaceFont_.push_back(handle);
    if (control.kind == ControlKind::Picture) {
        // The picture is the scale drawing the executable carries as its main icon, at its own size.
        picture_.reset(MainIcon(0));
        SendMessageW(handle, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(picture_.get()));
    }
    return handle;
}

// The height spinner, bound to the height box created before it.
std::unique_ptr<TUpDown> Form1Controls::createSpinner(const ControlLayout& control, const SpinnerRange& range) {
    return std::make_unique<TUpDown>(window_, control, range, Edit2, *numberFormat_);
}

void Form1Controls::refreshUserInterfaceFont() {
    OwnedFont font = UserInterfaceFont();
    for (HWND control : inUserInterfaceFont_) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    userInterfaceFont_ = std::move(font);
}
