// SPDX-License-Identifier: GPL-3.0-or-later
// The arrows' window: painting, hit-testing, mouse capture and the repeat timer.
#include "TUpDown.h"

#include "CommonControls.h"
#include "DeviceContext.h"
#include "FailLoudly.h"
#include "RoutedWindow.h"
#include "TUpDownAccessible.h"
#include "Utf16.h"
#include "WindowPlace.h"

#include "korpometer/behaviour/spinner_input.h"

#include <commctrl.h>
#include <vssym32.h>
#include <windowsx.h>

using korpometer::Arrow;

namespace {

constexpr wchar_t kClassName[] = L"TUpDown";
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT_PTR kBoxSubclass = 1;

bool Held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

korpometer::Key KeyOf(WPARAM virtualKey) {
    return virtualKey == VK_UP ? korpometer::Key::Up : virtualKey == VK_DOWN ? korpometer::Key::Down : korpometer::Key::Other;
}

} // namespace

std::string TUpDown::BoxText::text() const { return Utf8(WindowText(box)); }

void TUpDown::BoxText::setText(const std::string& text) { SetWindowTextW(box, Utf16(text).c_str()); }

void TUpDown::Timer::start(int intervalMs) { SetTimer(window, kRepeatTimer, static_cast<UINT>(intervalMs), nullptr); }

void TUpDown::Timer::stop() { KillTimer(window, kRepeatTimer); }

TUpDown::TUpDown(HWND parent, const ControlLayout& layout, const SpinnerRange& range, HWND box,
                 const korpometer::NumberFormat& numberFormat)
    : layout_(layout), arrows_(repeatTimer_, static_cast<int>(GetDoubleClickTime()), [this](Arrow arrow) { step(arrow); }) {
    const korpometer::Rect& bounds = layout.bounds;
    // Double clicks arrive as such, so the second press of one steps at once.
    RegisterRoutedWindowClass<TUpDown>(kClassName, {.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW});
    // Never a tab stop, and it never takes the focus: clicking it leaves the focus where it was.
    OrFailLoudly(CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, bounds.left, bounds.top, bounds.width,
                                 bounds.height, parent, nullptr, GetModuleHandleW(nullptr), this),
                 L"CreateWindowExW(TUpDown)");
    theme_.reset(OpenTheme(window_, L"Spin"));
    repeatTimer_.window = window_;
    boxText_.box = box;
    model_.setMinimum(range.minimum);
    model_.setMaximum(range.maximum);
    model_.setPosition(range.position);
    model_.bind(boxText_, numberFormat);
    CommonControls().SetWindowSubclass(box, BoxProc, kBoxSubclass, reinterpret_cast<DWORD_PTR>(this));
    followBox();
}

TUpDown* TUpDown::FromHandle(HWND window) {
    wchar_t name[16];
    if (!IsWindow(window) || GetClassNameW(window, name, 16) == 0 || lstrcmpW(name, kClassName) != 0) return nullptr;
    return reinterpret_cast<TUpDown*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void TUpDown::step(Arrow direction) {
    model_.step(direction);
    // The spinner's new value, and the box's: a screen reader speaks the value changes of the
    // control with the focus, which is the box while the height is stepped by keys.
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, boxText_.box, OBJID_CLIENT, CHILDID_SELF);
}

Arrow TUpDown::arrowAt(POINT at) const { return korpometer::ArrowAt(ClientSize(window_), {at.x, at.y}); }

Arrow TUpDown::arrowAt(LPARAM point) const { return arrowAt(POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)}); }

LRESULT TUpDown::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        SetCapture(window_);
        arrows_.press(arrowAt(lParam));
        break;
    case WM_LBUTTONDBLCLK:
        SetCapture(window_);
        arrows_.doubleClick(arrowAt(lParam));
        break;
    case WM_MOUSEMOVE:
        if (arrows_.held() == Arrow::None) return 0;
        arrows_.moveTo(arrowAt(lParam));
        break;
    case WM_LBUTTONUP:
        arrows_.release(arrowAt(lParam));
        ReleaseCapture();
        break;
    case WM_CAPTURECHANGED: // taken away mid-press (a message box, another window, say)
        arrows_.takenAway();
        break;
    case WM_TIMER:
        if (wParam == kRepeatTimer) arrows_.tick();
        return 0;
    case WM_PAINT:
        paint();
        return 0;
    case WM_GETOBJECT:
        if (const LRESULT answer = AnswerSpinnerGetObject(window_, wParam, lParam)) return answer;
        return DefWindowProcW(window_, message, wParam, lParam);
    case WM_THEMECHANGED:
        theme_.reset(OpenTheme(window_, L"Spin"));
        break;
    case WM_NCDESTROY:
        theme_.reset();
        return DefWindowProcW(window_, message, wParam, lParam);
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
    InvalidateRect(window_, nullptr, FALSE);
    return 0;
}

// Up and Down in the box step the spinner and go no further; the spinner follows the box.
LRESULT CALLBACK TUpDown::BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/, DWORD_PTR self) {
    auto* upDown = reinterpret_cast<TUpDown*>(self);
    switch (message) {
    case WM_KEYDOWN: {
        const Arrow direction = korpometer::KeyStep(
            KeyOf(wParam), {.shift = Held(VK_SHIFT), .control = Held(VK_CONTROL), .alt = Held(VK_MENU),
                            .meta = Held(VK_LWIN) || Held(VK_RWIN)});
        if (direction == Arrow::None) break;
        upDown->step(direction);
        return 0;
    }
    case WM_WINDOWPOSCHANGED:
        upDown->followBox();
        break;
    default:
        break;
    }
    return PassOnSubclassed(box, message, wParam, lParam, BoxProc, kBoxSubclass);
}

void TUpDown::followBox() {
    const korpometer::Rect beside = korpometer::SpinnerBesideBox(PlaceInParent(boxText_.box), PlaceInParent(window_).width);
    SetWindowPos(window_, nullptr, beside.left, beside.top, beside.width, beside.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Themed arrows where the visual styles are on, classic ones otherwise; the held arrow sunken.
void TUpDown::paint() {
    const PaintDC dc(window_);
    const korpometer::Size size = ClientSize(window_);
    for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        const bool up = arrow == Arrow::Up;
        const bool pressed = arrows_.looksPressed(arrow);
        RECT place = ToRECT(korpometer::ArrowRect(size, arrow));
        if (theme_) {
            const int state = up ? static_cast<int>(pressed ? UPS_PRESSED : UPS_NORMAL)
                                 : static_cast<int>(pressed ? DNS_PRESSED : DNS_NORMAL);
            DrawThemePart(theme_.get(), dc, up ? SPNP_UP : SPNP_DOWN, state, place);
        } else {
            DrawFrameControl(dc, &place, DFC_SCROLL, (up ? DFCS_SCROLLUP : DFCS_SCROLLDOWN) | (pressed ? DFCS_PUSHED : 0));
        }
    }
}
