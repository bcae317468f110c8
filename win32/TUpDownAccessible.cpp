// SPDX-License-Identifier: GPL-3.0-or-later
#include "TUpDownAccessible.h"

#include "Ole.h"
#include "TUpDown.h"
#include "Utf16.h"
#include "WindowPlace.h"

#include "korpometer/spinner_input.h"
#include "korpometer/up_down_model.h"

#include <string>

using korpometer::Arrow;

namespace {

// The spinner itself and its two buttons, as MSAA numbers them.
enum Child : LONG { kSelf = CHILDID_SELF, kIncrease = 1, kDecrease = 2 };

// Which of the three `id` is, or -1 for none of them.
LONG ChildOf(const VARIANT& id) {
    if (id.vt != VT_I4 || id.lVal < kSelf || id.lVal > kDecrease) return -1;
    return id.lVal;
}

Arrow ArrowOf(LONG child) { return child == kIncrease ? Arrow::Up : Arrow::Down; }

// A child's number, a role or a state.
HRESULT Long(LONG value, VARIANT* out) {
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

// A text that the spinner itself has and its buttons do not.
template <typename Text> HRESULT SpinnerText(HWND spinner, const VARIANT& child, BSTR* out, Text text) {
    TUpDown* upDown = TUpDown::FromHandle(spinner);
    if (upDown == nullptr) return RPC_E_DISCONNECTED;
    const LONG which = ChildOf(child);
    if (which < 0) return E_INVALIDARG;
    return ToBstr(which == kSelf ? text(*upDown).c_str() : nullptr, out);
}

HRESULT Nothing(VARIANT* out) {
    out->vt = VT_EMPTY;
    return S_FALSE;
}

} // namespace

HRESULT TUpDownAccessible::get_accParent(IDispatch** parent) {
    return LoadOle()->AccessibleObjectFromWindow(spinner_, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch, reinterpret_cast<void**>(parent));
}

HRESULT TUpDownAccessible::get_accChildCount(LONG* count) {
    *count = 2;
    return S_OK;
}

// The buttons are simple elements of the spinner, with no object of their own.
HRESULT TUpDownAccessible::get_accChild(VARIANT child, IDispatch** object) {
    *object = nullptr;
    const LONG which = ChildOf(child);
    return which == kIncrease || which == kDecrease ? S_FALSE : E_INVALIDARG;
}

HRESULT TUpDownAccessible::get_accName(VARIANT child, BSTR* name) {
    TUpDown* upDown = TUpDown::FromHandle(spinner_);
    if (upDown == nullptr) return RPC_E_DISCONNECTED;
    switch (ChildOf(child)) {
    case kSelf: return ToBstr(upDown->accessibleName(), name);
    case kIncrease: return ToBstr(L"Increase", name);
    case kDecrease: return ToBstr(L"Decrease", name);
    default: return E_INVALIDARG;
    }
}

// What the box shows, as the next step will read it.
HRESULT TUpDownAccessible::get_accValue(VARIANT child, BSTR* value) {
    return SpinnerText(spinner_, child, value, [](TUpDown& upDown) { return std::to_wstring(upDown.model().positionInBox()); });
}

HRESULT TUpDownAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return SpinnerText(spinner_, child, description,
                       [](TUpDown& upDown) { return Utf16(korpometer::RangeDescription(upDown.model(), "cm")); });
}

HRESULT TUpDownAccessible::get_accRole(VARIANT child, VARIANT* role) {
    const LONG which = ChildOf(child);
    if (which < 0) return E_INVALIDARG;
    return Long(which == kSelf ? ROLE_SYSTEM_SPINBUTTON : ROLE_SYSTEM_PUSHBUTTON, role);
}

HRESULT TUpDownAccessible::get_accState(VARIANT child, VARIANT* state) {
    TUpDown* upDown = TUpDown::FromHandle(spinner_);
    if (upDown == nullptr) return RPC_E_DISCONNECTED;
    const LONG which = ChildOf(child);
    if (which < 0) return E_INVALIDARG;
    const bool pressed = which != kSelf && upDown->looksPressed(ArrowOf(which));
    return Long(pressed ? STATE_SYSTEM_PRESSED : 0, state);
}

HRESULT TUpDownAccessible::get_accHelp(VARIANT /*child*/, BSTR* help) { return ToBstr(nullptr, help); }

HRESULT TUpDownAccessible::get_accHelpTopic(BSTR* file, VARIANT /*child*/, LONG* topic) {
    *topic = -1;
    return ToBstr(nullptr, file);
}

// The same steps from the keyboard: Up and Down in the height box.
HRESULT TUpDownAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    switch (ChildOf(child)) {
    case kSelf: return ToBstr(nullptr, shortcut);
    case kIncrease: return ToBstr(L"Up", shortcut);
    case kDecrease: return ToBstr(L"Down", shortcut);
    default: return E_INVALIDARG;
    }
}

// The spinner never takes the focus, and nothing in it is selected.
HRESULT TUpDownAccessible::get_accFocus(VARIANT* child) { return Nothing(child); }
HRESULT TUpDownAccessible::get_accSelection(VARIANT* children) { return Nothing(children); }

HRESULT TUpDownAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    const LONG which = ChildOf(child);
    if (which < 0) return E_INVALIDARG;
    return ToBstr(which == kSelf ? nullptr : L"Press", action);
}

HRESULT TUpDownAccessible::accSelect(LONG /*flags*/, VARIANT /*child*/) { return DISP_E_MEMBERNOTFOUND; }

// On the screen: the spinner, or the half that is the button.
HRESULT TUpDownAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    TUpDown* upDown = TUpDown::FromHandle(spinner_);
    if (upDown == nullptr) return RPC_E_DISCONNECTED;
    const LONG which = ChildOf(child);
    if (which < 0) return E_INVALIDARG;
    RECT place = ToRECT(korpometer::ArrowRect(ClientSize(spinner_), which == kSelf ? Arrow::None : ArrowOf(which)));
    MapWindowPoints(spinner_, nullptr, reinterpret_cast<POINT*>(&place), 2);
    *left = place.left;
    *top = place.top;
    *width = place.right - place.left;
    *height = place.bottom - place.top;
    return S_OK;
}

HRESULT TUpDownAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    const LONG from = ChildOf(start);
    if (from < 0) return E_INVALIDARG;
    if (from == kSelf && direction == NAVDIR_FIRSTCHILD) return Long(kIncrease, end);
    if (from == kSelf && direction == NAVDIR_LASTCHILD) return Long(kDecrease, end);
    if (from == kIncrease && (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN)) return Long(kDecrease, end);
    if (from == kDecrease && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP)) return Long(kIncrease, end);
    return Nothing(end);
}

HRESULT TUpDownAccessible::accHitTest(LONG x, LONG y, VARIANT* child) {
    TUpDown* upDown = TUpDown::FromHandle(spinner_);
    if (upDown == nullptr) return RPC_E_DISCONNECTED;
    POINT at{x, y};
    ScreenToClient(spinner_, &at);
    switch (upDown->arrowAt(at)) {
    case Arrow::Up: return Long(kIncrease, child);
    case Arrow::Down: return Long(kDecrease, child);
    case Arrow::None: return Nothing(child);
    }
    return Nothing(child);
}

// Pressing a button steps the spinner as a click on its arrow does.
HRESULT TUpDownAccessible::accDoDefaultAction(VARIANT child) {
    TUpDown* upDown = TUpDown::FromHandle(spinner_);
    if (upDown == nullptr) return RPC_E_DISCONNECTED;
    const LONG which = ChildOf(child);
    if (which < 0) return E_INVALIDARG;
    if (which == kSelf) return DISP_E_MEMBERNOTFOUND;
    upDown->step(ArrowOf(which));
    return S_OK;
}

HRESULT TUpDownAccessible::put_accName(VARIANT /*child*/, BSTR /*name*/) { return DISP_E_MEMBERNOTFOUND; }
HRESULT TUpDownAccessible::put_accValue(VARIANT /*child*/, BSTR /*value*/) { return DISP_E_MEMBERNOTFOUND; }
