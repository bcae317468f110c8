// SPDX-License-Identifier: GPL-3.0-or-later
#include "TUpDownAccessible.h"

#include "Accessible.h"
#include "TUpDown.h"
#include "WindowPlace.h"

#include "korpometer/behaviour/spinner_input.h"

#include <algorithm>
#include <iterator>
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

// Navigation, which MSAA has deprecated for the children a container lists, is left to Windows'
// own object: from the spinner to its neighbours.
class TUpDownAccessible final : public StandardAccessible {
public:
    // Over Windows' own object for the spinner's window, which answers what is not the spinner's.
    TUpDownAccessible(ComPtr<IAccessible> standard, HWND spinner) : StandardAccessible(std::move(standard)), spinner_(spinner) {}

    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        *count = kButtons;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        *object = nullptr;
        const Resolved it = Resolve(spinner_, child);
        return it.error != S_OK ? it.error : it.part->arrow != Arrow::None ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        const Resolved it = Resolve(spinner_, child);
        return it.error != S_OK ? it.error : ToBstr(it.part->name != nullptr ? it.part->name : it.upDown->accessibleName(), name);
    }
    // What the box shows, as the next step will read it; the spinner's, not its buttons'.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        const Resolved it = Resolve(spinner_, child);
        if (it.error != S_OK) return it.error;
        return ToBstr(it.part->arrow == Arrow::None ? std::to_wstring(it.upDown->model().positionInBox()).c_str() : nullptr, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        const Resolved it = Resolve(spinner_, child);
        return it.error != S_OK ? it.error : ToBstr(it.part->arrow == Arrow::None ? it.upDown->accessibleDescription() : nullptr, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        const Resolved it = Resolve(spinner_, child);
        return it.error != S_OK ? it.error : ToLong(it.part->role, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const Resolved it = Resolve(spinner_, child);
        if (it.error != S_OK) return it.error;
        return ToLong(it.part->arrow != Arrow::None && it.upDown->looksPressed(it.part->arrow) ? STATE_SYSTEM_PRESSED : 0, state);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        const Resolved it = Resolve(spinner_, child);
        return it.error != S_OK ? it.error : ToBstr(it.part->shortcut, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        const Resolved it = Resolve(spinner_, child);
        return it.error != S_OK ? it.error : ToBstr(it.part->defaultAction, action);
    }
    // The spinner never takes the focus, and nothing in it is selected.
    HRESULT STDMETHODCALLTYPE accSelect(LONG /*flags*/, VARIANT /*child*/) override { return DISP_E_MEMBERNOTFOUND; }
    // On the screen: the spinner, or the half that is the button.
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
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
    // The button under a point of the screen; nothing elsewhere.
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        TUpDown* upDown = TUpDown::FromHandle(spinner_);
        if (upDown == nullptr) return RPC_E_DISCONNECTED;
        POINT at{x, y};
        ScreenToClient(spinner_, &at);
        const auto part = std::ranges::find(kParts, upDown->arrowAt(at), &Part::arrow);
        if (part != std::begin(kParts)) return ToLong(static_cast<LONG>(part - std::begin(kParts)), child);
        child->vt = VT_EMPTY;
        return S_FALSE;
    }
    // Pressing a button steps the spinner as a click on its arrow does.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        const Resolved it = Resolve(spinner_, child);
        if (it.error != S_OK) return it.error;
        if (it.part->arrow == Arrow::None) return DISP_E_MEMBERNOTFOUND;
        it.upDown->step(it.part->arrow);
        return S_OK;
    }

private:
    HWND spinner_;
};

} // namespace

LRESULT AnswerSpinnerGetObject(HWND spinner, WPARAM wParam, LPARAM objectId) {
    ComPtr<IAccessible> standard = IsClientArea(objectId) ? StandardObject(spinner) : nullptr;
    return standard ? AnswerGetObject(MadeAccessible<TUpDownAccessible>(std::move(standard), spinner), wParam) : 0;
}
