// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers read of the window over MSAA (which UI Automation also reads for Win32
// controls): each control's name, role and description from the window definition, the result
// line as a live region, and the height spinner as a spin button (TUpDownAccessible).
#pragma once

#include <windows.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <memory>
#include <string>
#include <utility>

using Microsoft::WRL::ComPtr;

// Windows' own accessible object for a control, asked every question a derived object does not
// answer better. Screen readers reach it through IAccessible: IDispatch's own calls are not served.
//
// Why a whole object that forwards, and not Dynamic Annotation (IAccPropServices::SetHwndProp
// for names, roles and descriptions), which would say the same in a few lines: Wine does not
// answer Dynamic Annotation (its IAccPropServices returns E_NOTIMPL), so under Wine, where the
// tests run, the names and roles would never be seen, and could not be tested. An object of our
// own is answered alike by Windows and by Wine.
class StandardAccessible : public IAccessible {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override { return standard_->get_accChild(child, object); }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override { return standard_->get_accName(child, name); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override { return standard_->get_accValue(child, value); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override { return standard_->get_accDescription(child, text); }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override { return standard_->get_accRole(child, role); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override { return standard_->get_accState(child, state); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return standard_->get_accHelp(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override { return standard_->get_accHelpTopic(file, child, topic); }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override { return standard_->get_accKeyboardShortcut(child, keys); }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override { return standard_->get_accSelection(children); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override { return standard_->get_accDefaultAction(child, action); }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return standard_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* cx, LONG* cy, VARIANT child) override { return standard_->accLocation(x, y, cx, cy, child); }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override { return standard_->accNavigate(direction, start, end); }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override { return standard_->accHitTest(x, y, child); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return standard_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return standard_->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override { return standard_->put_accValue(child, value); }

protected:
    explicit StandardAccessible(ComPtr<IAccessible> standard) : standard_(std::move(standard)) {}
    virtual ~StandardAccessible() = default;

private:
    ComPtr<IAccessible> standard_;
    LONG references_ = 1;
};

// A new object of ours, its first reference held.
template <typename Object, typename... Arguments> ComPtr<IAccessible> MadeAccessible(Arguments&&... arguments) {
    ComPtr<IAccessible> made;
    made.Attach(new Object(std::forward<Arguments>(arguments)...));
    return made;
}

// Whether WM_GETOBJECT asks for the client area, the object screen readers read a control by.
inline bool IsClientArea(LPARAM objectId) { return static_cast<DWORD>(objectId) == static_cast<DWORD>(OBJID_CLIENT); }

// Windows' own accessible object for the control's client area; empty where COM and MSAA cannot
// be loaded (the control then answers as Windows makes it).
ComPtr<IAccessible> StandardObject(HWND control);

// The answer to WM_GETOBJECT: `object` handed to the asking screen reader, which takes a
// reference of its own.
LRESULT AnswerGetObject(const ComPtr<IAccessible>& object, WPARAM wParam);

// A text as MSAA hands texts over, the caller's to free; nullptr gives no text.
HRESULT ToBstr(const wchar_t* text, BSTR* out);
// A number as MSAA hands numbers over: a child's, a role, a state.
HRESULT ToLong(LONG value, VARIANT* out);

// What a control says beyond what Windows makes of it.
struct AccessibleAnnotation {
    const wchar_t* name = nullptr; // nullptr: Windows' own (its text, or the label before it)
    LONG role = 0;                 // 0: Windows' own
    // Read each time a screen reader asks; an empty pointer: none of its own.
    std::shared_ptr<const std::wstring> description;
    // A polite live region, whose news screen readers speak wherever the focus is (Announce).
    bool live = false;
};

// Makes `control` answer screen readers with `annotation` over what Windows says of it.
void Annotate(HWND control, AccessibleAnnotation annotation);

// Has screen readers speak a live region's news: its text, then its description.
void Announce(HWND liveRegion);
