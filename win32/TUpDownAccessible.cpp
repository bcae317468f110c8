// SPDX-License-Identifier: GPL-3.0-or-later
#include "TUpDownAccessible.h"

#include "TUpDown.h"
#include "WindowPlace.h"

#include "korpometer/spinner_input.h"

#include <string>

using korpometer::Arrow;

namespace {

// The spinner itself (CHILDID_SELF) and its two buttons, by MSAA's child number: what a screen
// reader reads of each. The buttons are simple elements of the spinner, with no object of their own.
struct Part {
    Arrow arrow; // the button's; None for the spinner, which is all of it
    LONG role;
    const wchar_t* name;          // nullptr: the spinner's own, from the window definition
    const wchar_t* shortcut;      // the same step from the keyboard, in the height box
    const wchar_t* defaultAction; // nullptr: none
};
constexpr Part kParts[] = {
    {Arrow::None, ROLE_SYSTEM_SPINBUTTON, nullptr, nullptr, nullptr},
    {Arrow::Up, ROLE_SYSTEM_PUSHBUTTON, L"Increase", L"Up", L"Press"},
    {Arrow::Down, ROLE_SYSTEM_PUSHBUTTON, L"Decrease", L"Down", L"Press"},
};
constexpr LONG kButtons = 2;

// The spinner and the part a child number names; or, in `error`, why there is no answer.
// Screen readers may hold the object longer than the window lives: the spinner is looked up anew
// for every answer.
struct Resolved {
    TUpDown* upDown = nullptr;
    const Part* part = nullptr;
    HRESULT error = S_OK;
};

Resolved Resolve(HWND spinner, const VARIANT& child) {
    TUpDown* upDown = TUpDown::FromHandle(spinner);
    if (upDown == nullptr) return {.error = RPC_E_DISCONNECTED};
    if (child.vt != VT_I4 || child.lVal < CHILDID_SELF || child.lVal > kButtons) return {.error = E_INVALIDARG};
    return {upDown, &kParts[child.lVal]};
}

// A child's number, a role or a state.
HRESULT Long(LONG value, VARIANT* out) {
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

HRESULT Nothing(VARIANT* out) {
    out->vt = VT_EMPTY;
    return S_FALSE;
}

LONG ChildNumber(Arrow arrow) { return arrow == Arrow::Up ? 1 : arrow == Arrow::Down ? 2 : CHILDID_SELF; }

} // namespace

HRESULT TUpDownAccessible::get_accChildCount(LONG* count) {
    *count = kButtons;
    return S_OK;
}

HRESULT TUpDownAccessible::get_accChild(VARIANT child, IDispatch** object) {
    *object = nullptr;
    const Resolved it = Resolve(spinner_, child);
    return it.error != S_OK ? it.error : it.part->arrow != Arrow::None ? S_FALSE : E_INVALIDARG;
}

HRESULT TUpDownAccessible::get_accName(VARIANT child, BSTR* name) {
    const Resolved it = Resolve(spinner_, child);
    return it.error != S_OK ? it.error : ToBstr(it.part->name != nullptr ? it.part->name : it.upDown->accessibleName(), name);
}

// What the box shows, as the next step will read it; the spinner's, not its buttons'.
HRESULT TUpDownAccessible::get_accValue(VARIANT child, BSTR* value) {
    const Resolved it = Resolve(spinner_, child);
    if (it.error != S_OK) return it.error;
    return ToBstr(it.part->arrow == Arrow::None ? std::to_wstring(it.upDown->model().positionInBox()).c_str() : nullptr, value);
}

HRESULT TUpDownAccessible::get_accDescription(VARIANT child, BSTR* description) {
    const Resolved it = Resolve(spinner_, child);
    if (it.error != S_OK) return it.error;
    return ToBstr(it.part->arrow == Arrow::None ? it.upDown->accessibleDescription() : nullptr, description);
}

HRESULT TUpDownAccessible::get_accRole(VARIANT child, VARIANT* role) {
    const Resolved it = Resolve(spinner_, child);
    return it.error != S_OK ? it.error : Long(it.part->role, role);
}

HRESULT TUpDownAccessible::get_accState(VARIANT child, VARIANT* state) {
    const Resolved it = Resolve(spinner_, child);
    if (it.error != S_OK) return it.error;
    return Long(it.part->arrow != Arrow::None && it.upDown->looksPressed(it.part->arrow) ? STATE_SYSTEM_PRESSED : 0, state);
}

HRESULT TUpDownAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    const Resolved it = Resolve(spinner_, child);
    return it.error != S_OK ? it.error : ToBstr(it.part->shortcut, shortcut);
}

HRESULT TUpDownAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    const Resolved it = Resolve(spinner_, child);
    return it.error != S_OK ? it.error : ToBstr(it.part->defaultAction, action);
}

// The spinner never takes the focus, and nothing in it is selected.
HRESULT TUpDownAccessible::accSelect(LONG /*flags*/, VARIANT /*child*/) { return DISP_E_MEMBERNOTFOUND; }

// On the screen: the spinner, or the half that is the button.
HRESULT TUpDownAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    const Resolved it = Resolve(spinner_, child);
    if (it.error != S_OK) return it.error;
    RECT place = ToRECT(korpometer::ArrowRect(ClientSize(spinner_), it.part->arrow));
    MapWindowPoints(spinner_, nullptr, reinterpret_cast<POINT*>(&place), 2);
    *left = place.left;
    *top = place.top;
    *width = place.right - place.left;
    *height = place.bottom - place.top;
    return S_OK;
}

// From the spinner to its first or last button, and between the two buttons.
HRESULT TUpDownAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    const Resolved it = Resolve(spinner_, start);
    if (it.error != S_OK) return it.error;
    const Arrow from = it.part->arrow;
    if (from == Arrow::None && direction == NAVDIR_FIRSTCHILD) return Long(ChildNumber(Arrow::Up), end);
    if (from == Arrow::None && direction == NAVDIR_LASTCHILD) return Long(ChildNumber(Arrow::Down), end);
    if (from == Arrow::Up && (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN)) return Long(ChildNumber(Arrow::Down), end);
    if (from == Arrow::Down && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP)) return Long(ChildNumber(Arrow::Up), end);
    return Nothing(end);
}

HRESULT TUpDownAccessible::accHitTest(LONG x, LONG y, VARIANT* child) {
    TUpDown* upDown = TUpDown::FromHandle(spinner_);
    if (upDown == nullptr) return RPC_E_DISCONNECTED;
    POINT at{x, y};
    ScreenToClient(spinner_, &at);
    const Arrow arrow = upDown->arrowAt(at);
    return arrow == Arrow::None ? Nothing(child) : Long(ChildNumber(arrow), child);
}

// Pressing a button steps the spinner as a click on its arrow does.
HRESULT TUpDownAccessible::accDoDefaultAction(VARIANT child) {
    const Resolved it = Resolve(spinner_, child);
    if (it.error != S_OK) return it.error;
    if (it.part->arrow == Arrow::None) return DISP_E_MEMBERNOTFOUND;
    it.upDown->step(it.part->arrow);
    return S_OK;
}
