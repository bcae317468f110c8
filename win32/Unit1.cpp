// SPDX-License-Identifier: GPL-3.0-or-later
// Behaviour of the main window on Windows; its look comes from form/Unit1.ui (Unit1Layout.h),
// its rules from the behaviour library.
#include "Unit1.h"

#include "Accessible.h"
#include "CommonControls.h"
#include "DeviceContext.h"
#include "FailLoudly.h"
#include "PaintedFace.h"
#include "ShowMessage.h"
#include "Unit1Layout.h"
#include "Utf16.h"
#include "WindowPlace.h"

#include "korpometer/behaviour/first_focus.h"
#include "korpometer/behaviour/spinner_input.h"
#include "korpometer/behaviour/window_geometry.h"

#include <commctrl.h>
#include <windowsx.h>

#include <span>

namespace {

constexpr wchar_t kClassName[] = L"TForm1";
constexpr UINT_PTR kWeightBoxSubclass = 1;
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW; // sizeable, system menu, minimise and maximise boxes

} // namespace

TForm1::TForm1(korpometer::NumberFormat& numberFormat, std::wstring applicationTitle)
    : numberFormat_(numberFormat), applicationTitle_(std::move(applicationTitle)) {
    RegisterRoutedWindowClass<TForm1>(kClassName, {.icon = MainIcon(GetSystemMetrics(SM_CXICON)),
                                                   .smallIcon = MainIcon(GetSystemMetrics(SM_CXSMICON)),
                                                   .background = GetSysColorBrush(COLOR_BTNFACE)});
    // The stored place and size are the client area's; the frame goes around it.
    const korpometer::Rect& client = kForm1.clientArea;
    RECT frame{client.left, client.top, client.left + client.width, client.top + client.height};
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
    OrFailLoudly(CreateWindowExW(0, kClassName, DefinitionText(kForm1.caption), kFormStyle, frame.left, frame.top, frame.right - frame.left,
                                 frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleW(nullptr), this),
                 L"CreateWindowExW(Form1)");

    ui_.setupUi(window_, numberFormat_);
    ui_.UpDown1->model().onChanging([this](bool& allowChange) { UpDown1Changing(ui_.UpDown1->handle(), allowChange); });
    annotateForScreenReaders();

    CommonControls().SetWindowSubclass(ui_.Edit1, WeightBoxProc, kWeightBoxSubclass, reinterpret_cast<DWORD_PTR>(this));
}

TForm1::~TForm1() { DestroyWindow(window_); }

// What the result means, shown when the pointer rests on the result line. Made with the first
// result that has a meaning: a tooltip is a window of its own, which start-up need not wait for.
void TForm1::addResultLineTooltip() {
    // The label must see the pointer for the tooltip to: a static control lets it through unless
    // it notifies.
    SetWindowLongPtrW(ui_.Label2, GWL_STYLE, GetWindowLongPtrW(ui_.Label2, GWL_STYLE) | SS_NOTIFY);
    resultLineTooltip_ = OrFailLoudly(
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, GetModuleHandleW(nullptr), nullptr),
        L"CreateWindowExW(tooltip)");
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(ui_.Label2);
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(resultLineTooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Long enough for the whole sentence on a few lines.
    SendMessageW(resultLineTooltip_, TTM_SETMAXTIPWIDTH, 0, 400);
}

// What screen readers say of the controls beyond what Windows makes of them: the names and
// descriptions the window definition gives (Windows would name a box by the static text before
// it, which here is not its label), a picture as a picture; the height box tells the spinner's
// range, the result line its meaning, as a live region. (The spinner answers for itself.)
void TForm1::annotateForScreenReaders() {
    for (const auto& [layout, control] : ui_.everyControl()) {
        if (layout->kind == ControlKind::UpDown) continue;
        const wchar_t* description = DefinitionText(layout->accessibleDescription);
        AccessibleAnnotation annotation{DefinitionText(layout->accessibleName),
                                        layout->kind == ControlKind::Picture ? ROLE_SYSTEM_GRAPHIC : 0,
                                        description ? std::make_shared<const std::wstring>(description) : nullptr};
        if (control == ui_.Label2) annotation = {nullptr, 0, resultLineGuidance_, true};
        if (annotation.name != nullptr || annotation.role != 0 || annotation.description) Annotate(control, annotation);
    }
}

void TForm1::show(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

// Where the focus was when the window was last active, or else where it starts.
void TForm1::restoreFocus() {
    if (focusBeforeDeactivation_ != nullptr) {
        SetFocus(focusBeforeDeactivation_);
        return;
    }
    const auto tabOrder = ui_.tabOrder();
    const auto canTakeFocus = [](HWND control) { return IsWindowEnabled(control) && IsWindowVisible(control); };
    if (HWND first = korpometer::FirstFocus<HWND>(std::span(tabOrder), canTakeFocus)) SetFocus(first);
}

LRESULT TForm1::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            const auto button = reinterpret_cast<HWND>(lParam);
            if (button == ui_.Button1) Button1Click(button);
            if (button == ui_.Button2) Button2Click(button);
        }
        return 0;
    case WM_NOTIFY:
        return notified(*reinterpret_cast<const NMHDR*>(lParam));
    // Labels and the picture paint no background of their own: the window's shows through.
    case WM_CTLCOLORSTATIC:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    // The close box, Alt+F4 and the taskbar ask the application to terminate, like "Beenden".
    case WM_CLOSE:
        PostQuitMessage(0);
        return 0;
    case WM_SETTINGCHANGE:
        if (lParam != 0 && lstrcmpiW(reinterpret_cast<const wchar_t*>(lParam), L"intl") == 0) numberFormat_.reread();
        if (wParam == SPI_SETNONCLIENTMETRICS) ui_.refreshUserInterfaceFont();
        return 0;
    // The focus comes back where it was when the window is active again (after the message, say),
    // and to the first tab stop, "Berechnen", where there was none.
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            focusBeforeDeactivation_ = focus != nullptr && IsChild(window_, focus) ? focus : nullptr;
        } else if (HIWORD(wParam) == 0) { // not minimised
            restoreFocus();
        }
        return 0;
    case WM_SETFOCUS:
        restoreFocus();
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

// A push button about to be drawn, in the face the definition gives it where it gives one.
LRESULT TForm1::notified(const NMHDR& header) {
    if (header.code != NM_CUSTOMDRAW) return 0;
    for (const auto& [layout, control] : ui_.everyControl()) {
        if (control == header.hwndFrom && layout->kind == ControlKind::PushButton)
            return PaintButtonFace(reinterpret_cast<const NMCUSTOMDRAW&>(header), layout->face);
    }
    return CDRF_DODEFAULT;
}

// Windows sends the wheel to the focused control; the spinner's rule goes by what is under the
// pointer. Over the height box the message is the spinner's, whatever it makes of it.
bool TForm1::preTranslate(const MSG& message) {
    if (message.message != WM_MOUSEWHEEL && message.message != WM_MOUSEHWHEEL) return false;
    const POINT at{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    const HWND under = WindowFromPoint(at);
    const korpometer::WheelOver over = under == ui_.Edit2               ? korpometer::WheelOver::HeightBox
                                       : under == ui_.UpDown1->handle() ? korpometer::WheelOver::Spinner
                                                                    : korpometer::WheelOver::Elsewhere;
    const int turn = GET_WHEEL_DELTA_WPARAM(message.wParam);
    const korpometer::Arrow direction = korpometer::WheelStep(
        over, message.message == WM_MOUSEWHEEL ? korpometer::WheelTurn{turn, 0} : korpometer::WheelTurn{0, turn});
    if (direction != korpometer::Arrow::None) ui_.UpDown1->step(direction);
    return korpometer::WheelGoesNoFurther(over);
}

// Entering is the first movement over the box since the pointer last left it.
LRESULT CALLBACK TForm1::WeightBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/, DWORD_PTR self) {
    auto* form = reinterpret_cast<TForm1*>(self);
    switch (message) {
    case WM_MOUSEMOVE:
        if (!form->pointerInWeightBox_) {
            form->pointerInWeightBox_ = true;
            TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, box, 0};
            TrackMouseEvent(&leave);
            form->Edit1MouseEnter(box);
        }
        break;
    case WM_MOUSELEAVE:
        form->pointerInWeightBox_ = false;
        break;
    default:
        break;
    }
    return PassOnSubclassed(box, message, wParam, lParam, WeightBoxProc, kWeightBoxSubclass);
}

void TForm1::Button1Click(HWND /*Sender*/) {
    const auto [message, announce] =
        resultLine_.calculate(Utf8(WindowText(ui_.Edit1)), Utf8(WindowText(ui_.Edit2)), numberFormat_.settings());
    if (message) ShowMessage(window_, applicationTitle_, Utf16(*message));
    else showResultLine();
    if (announce) Announce(ui_.Label2);
}

// Ends the event loop once this click is handled: no closing events, no questions.
void TForm1::Button2Click(HWND /*Sender*/) { PostQuitMessage(0); }

void TForm1::Edit1MouseEnter(HWND /*Sender*/) {
    resultLine_.clear();
    showResultLine();
}

void TForm1::UpDown1Changing(HWND /*Sender*/, bool& /*AllowChange*/) {}

// The result label sizes itself to its text; what the result means is its tooltip.
void TForm1::showResultLine() {
    const std::wstring& guidance = *resultLineGuidance_ = Utf16(resultLine_.guidance());
    if (resultLineTooltip_ == nullptr && !guidance.empty()) addResultLineTooltip();
    if (resultLineTooltip_ != nullptr) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(ui_.Label2);
        tool.lpszText = const_cast<wchar_t*>(guidance.c_str());
        SendMessageW(resultLineTooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }

    const std::wstring text = Utf16(resultLine_.text());
    if (text == WindowText(ui_.Label2)) return;
    const korpometer::Rect before = PlaceInParent(ui_.Label2);
    SetWindowTextW(ui_.Label2, text.c_str());
    SIZE size{0, 0};
    if (!text.empty()) {
        const WindowDC dc(ui_.Label2);
        const Selected font(dc, reinterpret_cast<HFONT>(SendMessageW(ui_.Label2, WM_GETFONT, 0, 0)));
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    }
    const korpometer::Rect grown = korpometer::GrownFromCorner(before, {size.cx, size.cy});
    SetWindowPos(ui_.Label2, nullptr, grown.left, grown.top, grown.width, grown.height, SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT stood{before.left, before.top, before.left + before.width, before.top + before.height};
    InvalidateRect(window_, &stood, TRUE); // where a longer line stood
}
