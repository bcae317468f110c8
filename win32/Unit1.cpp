// SPDX-License-Identifier: GPL-3.0-or-later
// Behaviour of the main window on Windows; its look comes from ui/Unit1.ui (Unit1Layout.h),
// its rules from the behaviour library.
#include "Unit1.h"

#include "Accessible.h"
#include "CommonControls.h"
#include "FailLoudly.h"
#include "ShowMessage.h"
#include "Unit1Layout.h"
#include "Utf16.h"
#include "WindowPlace.h"

#include "korpometer/first_focus.h"
#include "korpometer/spinner_input.h"
#include "korpometer/window_geometry.h"

#include <commctrl.h>
#include <windowsx.h>

#include <span>

namespace {

constexpr wchar_t kClassName[] = L"TForm1";
constexpr UINT_PTR kWeightBoxSubclass = 1;
// Clear of IDOK and IDCANCEL, which the dialog keys send.
constexpr int kFirstControlId = 100;
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW; // sizeable, system menu, minimise and maximise boxes

HICON MainIcon(int size) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, 0));
}

void RegisterClassOnce(WNDPROC windowProc) {
    [[maybe_unused]] static const ATOM registered = [windowProc] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = windowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = MainIcon(GetSystemMetrics(SM_CXICON));
        windowClass.hIconSm = MainIcon(GetSystemMetrics(SM_CXSMICON));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = kClassName;
        return OrFailLoudly(RegisterClassExW(&windowClass), L"RegisterClassExW(TForm1)");
    }();
}

OwnedFont UserInterfaceFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return OwnedFont(CreateFontIndirectW(&metrics.lfMessageFont));
}

} // namespace

TForm1::TForm1(korpometer::NumberFormat& numberFormat, std::wstring applicationTitle)
    : numberFormat_(numberFormat), applicationTitle_(std::move(applicationTitle)), userInterfaceFont_(UserInterfaceFont()),
      nextControlId_(kFirstControlId) {
    RegisterClassOnce(RoutedWindowProc<TForm1>);
    // The stored place and size are the client area's; the frame goes around it.
    const Bounds& client = kForm1.clientArea;
    RECT frame{client.left, client.top, client.left + client.width, client.top + client.height};
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
    OrFailLoudly(CreateWindowExW(0, kClassName, kForm1.caption, kFormStyle, frame.left, frame.top, frame.right - frame.left,
                                 frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleW(nullptr), this),
                 L"CreateWindowExW(Form1)");

    CreateForm1Controls(*this);
    UpDown1->model().onChanging([this](bool& allowChange) { UpDown1Changing(UpDown1->handle(), allowChange); });
    annotateForScreenReaders();

    CommonControls().SetWindowSubclass(Edit1, WeightBoxProc, kWeightBoxSubclass, reinterpret_cast<DWORD_PTR>(this));
}

TForm1::~TForm1() { DestroyWindow(window_); }

// What the result means, shown when the pointer rests on the result line. Made with the first
// result that has a meaning: a tooltip is a window of its own, which start-up need not wait for.
void TForm1::addResultLineTooltip() {
    // The label must see the pointer for the tooltip to: a static control lets it through unless
    // it notifies.
    SetWindowLongPtrW(Label2, GWL_STYLE, GetWindowLongPtrW(Label2, GWL_STYLE) | SS_NOTIFY);
    resultLineTooltip_ = OrFailLoudly(
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, GetModuleHandleW(nullptr), nullptr),
        L"CreateWindowExW(tooltip)");
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(Label2);
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(resultLineTooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Long enough for the whole sentence on a few lines.
    SendMessageW(resultLineTooltip_, TTM_SETMAXTIPWIDTH, 0, 400);
}

// What screen readers say of the controls beyond what Windows makes of them: the names the window
// definition gives (Windows would name a box by the static text before it, which here is not its
// label), the picture as a picture, the height box's range and the result line's meaning.
void TForm1::annotateForScreenReaders() {
    Annotate(Image1, {kImage1.accessibleName, ROLE_SYSTEM_GRAPHIC, nullptr});
    Annotate(Edit1, {kEdit1.accessibleName, 0, nullptr});
    Annotate(Edit2, {kEdit2.accessibleName, 0,
                     std::make_shared<const std::wstring>(Utf16(korpometer::RangeDescription(UpDown1->model(), "cm")))});
    Annotate(Label2, {nullptr, 0, resultLineGuidance_, true});
}

void TForm1::show(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

HFONT TForm1::fontFor(const ControlLayout& control) {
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

HWND TForm1::create(const ControlLayout& control) {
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
std::unique_ptr<TUpDown> TForm1::createSpinner(const ControlLayout& control, const SpinnerRange& range) {
    return std::make_unique<TUpDown>(window_, control, range, Edit2, numberFormat_);
}

// Where the focus was when the window was last active, or else where it starts.
void TForm1::restoreFocus() {
    if (focusBeforeDeactivation_ != nullptr) {
        SetFocus(focusBeforeDeactivation_);
        return;
    }
    const auto tabOrder = Form1TabOrder(*this);
    const auto canTakeFocus = [](HWND control) { return IsWindowEnabled(control) && IsWindowVisible(control); };
    if (HWND first = korpometer::FirstFocus<HWND>(std::span(tabOrder), canTakeFocus)) SetFocus(first);
}

// The system's user-interface font changed (Settings, or the metrics of a theme): the boxes and
// buttons show the new one.
void TForm1::refreshUserInterfaceFont() {
    OwnedFont font = UserInterfaceFont();
    for (HWND control : inUserInterfaceFont_) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    userInterfaceFont_ = std::move(font);
}

LRESULT TForm1::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            const auto button = reinterpret_cast<HWND>(lParam);
            if (button == Button1) Button1Click(button);
            if (button == Button2) Button2Click(button);
        }
        return 0;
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
        if (wParam == SPI_SETNONCLIENTMETRICS) refreshUserInterfaceFont();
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

// Windows sends the wheel to the focused control; the spinner's rule goes by what is under the
// pointer. Over the height box the message is the spinner's, whatever it makes of it.
bool TForm1::preTranslate(const MSG& message) {
    if (message.message != WM_MOUSEWHEEL && message.message != WM_MOUSEHWHEEL) return false;
    const POINT at{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    const HWND under = WindowFromPoint(at);
    const korpometer::WheelOver over = under == Edit2               ? korpometer::WheelOver::HeightBox
                                       : under == UpDown1->handle() ? korpometer::WheelOver::Spinner
                                                                    : korpometer::WheelOver::Elsewhere;
    const int turn = GET_WHEEL_DELTA_WPARAM(message.wParam);
    const korpometer::Arrow direction = korpometer::WheelStep(
        over, message.message == WM_MOUSEWHEEL ? korpometer::WheelTurn{turn, 0} : korpometer::WheelTurn{0, turn});
    if (direction != korpometer::Arrow::None) UpDown1->step(direction);
    return over == korpometer::WheelOver::HeightBox;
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
    case WM_NCDESTROY:
        CommonControls().RemoveWindowSubclass(box, WeightBoxProc, kWeightBoxSubclass);
        break;
    default:
        break;
    }
    return CommonControls().DefSubclassProc(box, message, wParam, lParam);
}

void TForm1::Button1Click(HWND /*Sender*/) {
    const auto message = resultLine_.calculate(Utf8(WindowText(Edit1)), Utf8(WindowText(Edit2)), numberFormat_.settings());
    if (message) {
        ShowMessage(window_, applicationTitle_, Utf16(*message));
    } else {
        showResultLine();
        Announce(Label2);
    }
}

// Ends the event loop once this click is handled: no closing events, no questions.
void TForm1::Button2Click(HWND /*Sender*/) { PostQuitMessage(0); }

void TForm1::Edit1MouseEnter(HWND /*Sender*/) {
    resultLine_.clear();
    showResultLine();
}

void TForm1::UpDown1Changing(HWND /*Sender*/, bool& /*AllowChange*/) { UpDown1->model().showPositionInBox(); }

// The result label sizes itself to its text; what the result means is its tooltip.
void TForm1::showResultLine() {
    const std::wstring& guidance = *resultLineGuidance_ = Utf16(resultLine_.guidance());
    if (resultLineTooltip_ == nullptr && !guidance.empty()) addResultLineTooltip();
    if (resultLineTooltip_ != nullptr) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(Label2);
        tool.lpszText = const_cast<wchar_t*>(guidance.c_str());
        SendMessageW(resultLineTooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }

    const std::wstring text = Utf16(resultLine_.text());
    if (text == WindowText(Label2)) return;
    const korpometer::Rect before = PlaceInParent(Label2);
    SetWindowTextW(Label2, text.c_str());
    SIZE size{0, 0};
    if (!text.empty()) {
        HDC dc = GetDC(Label2);
        const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Label2, WM_GETFONT, 0, 0)));
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc, previous);
        ReleaseDC(Label2, dc);
    }
    const korpometer::Rect grown = korpometer::GrownFromCorner(before, {size.cx, size.cy});
    SetWindowPos(Label2, nullptr, grown.left, grown.top, grown.width, grown.height, SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT stood{before.left, before.top, before.left + before.width, before.top + before.height};
    InvalidateRect(window_, &stood, TRUE); // where a longer line stood
}
