// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers read of the window (MSAA, which UI Automation also reads for Win32
// controls): the controls' names and roles from the window definition, the result line's
// guidance as its description, and the height spinner as a spin button (TUpDownAccessible).
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <memory>
#include <string>

// IUnknown and IDispatch for the window's accessible objects, which screen readers reach only
// through IAccessible; each derived object answers the IAccessible calls.
class AccessibleObject : public IAccessible {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

protected:
    virtual ~AccessibleObject() = default;

private:
    LONG references_ = 1;
};

// The answer to WM_GETOBJECT for the client area: `object` handed to the asking screen reader;
// this reference to it is released. Objects are made only once LoadOle has succeeded.
LRESULT AnswerGetObject(AccessibleObject* object, WPARAM wParam);

// A text as MSAA hands texts over; nullptr gives no text.
HRESULT ToBstr(const wchar_t* text, BSTR* out);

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
