// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1Controls.h"

#include "FailLoudly.h"
#include "Unit1Layout.h"

#include "Utf16.h"

#include <commctrl.h>

#include <string_view>

namespace {

// Clear of IDOK and IDCANCEL, which the dialog keys send.
constexpr int kFirstControlId = 100;

OwnedFont UserInterfaceFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return OwnedFont(CreateFontIndirectW(&metrics.lfMessageFont));
}

// The member that holds the window of the definition's control of that name (all but the
// spinner's); a control this window has no member for ends the program, saying which.
HWND Form1Controls::*MemberFor(const ControlLayout& control) {
    static constexpr std::pair<std::string_view, HWND Form1Controls::*> kMembers[] = {
        {"Button1", &Form1Controls::Button1}, {"Button2", &Form1Controls::Button2}, {"Edit1", &Form1Controls::Edit1},
        {"Edit2", &Form1Controls::Edit2},     {"Image1", &Form1Controls::Image1},   {"Label1", &Form1Controls::Label1},
        {"Label2", &Form1Controls::Label2},   {"Label3", &Form1Controls::Label3},   {"Label4", &Form1Controls::Label4},
    };
    for (const auto& [name, member] : kMembers)
        if (name == control.name) return member;
    const std::wstring step = L"Form1Controls(" + Utf16(control.name) + L")";
    FailLoudly(step.c_str());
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
    for (const ControlLayout* control : kForm1Controls) {
        if (control->kind == ControlKind::UpDown) UpDown1 = createSpinner(*control, kUpDown1Range);
        else this->*MemberFor(*control) = create(*control);
    }
    const auto windowOf = [this](const ControlLayout& control) {
        return control.kind == ControlKind::UpDown ? UpDown1->handle() : this->*MemberFor(control);
    };
    for (const ControlLayout* control : kForm1Controls) everyControl_.emplace_back(control, windowOf(*control));
    for (const ControlLayout* control : kForm1TabOrder) tabOrder_.push_back(windowOf(*control));
}

HFONT Form1Controls::fontFor(const ControlLayout& control) {
    if (control.fontFamily == nullptr) return userInterfaceFont_.get();
    const bool ansi = control.fontRequest == FontRequest::AnsiVariableDraft;
    // A negative height asks for the character height, without the internal leading.
    HFONT font = CreateFontW(-control.fontPixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             ansi ? ANSI_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             ansi ? DRAFT_QUALITY : DEFAULT_QUALITY, (ansi ? VARIABLE_PITCH : DEFAULT_PITCH) | FF_DONTCARE,
                             DefinitionText(control.fontFamily));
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
    const korpometer::Rect& at = control.bounds;
    const int id = nextControlId_++;
    HWND handle = OrFailLoudly(
        CreateWindowExW(extendedStyle, windowClass, control.kind == ControlKind::Picture ? L"" : DefinitionText(control.text), style,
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
