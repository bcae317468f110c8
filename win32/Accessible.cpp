// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessible.h"

#include "CommonControls.h"
#include "Ole.h"

#include <commctrl.h>

#include <utility>

namespace {

constexpr UINT_PTR kAnnotationSubclass = 0x4b41; // "KA"

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Windows' own accessible object for a control, with the annotation's name, role and
// description where it has them.
class AnnotatedAccessible final : public StandardAccessible {
public:
    AnnotatedAccessible(ComPtr<IAccessible> standard, const AccessibleAnnotation& annotation)
        : StandardAccessible(std::move(standard)), annotation_(annotation) {}

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (IsSelf(child) && annotation_.name != nullptr) return ToBstr(annotation_.name, name);
        return StandardAccessible::get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (IsSelf(child) && annotation_.role != 0) return ToLong(annotation_.role, role);
        return StandardAccessible::get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (!IsSelf(child) || !annotation_.description) return StandardAccessible::get_accDescription(child, description);
        return ToBstr(annotation_.description->empty() ? nullptr : annotation_.description->c_str(), description);
    }

private:
    AccessibleAnnotation annotation_;
};

// oleacc's property store, and UI Automation's LiveSetting in it, which its bridge to MSAA (NVDA,
// Narrator) reads; Polite: spoken after what is being said. The identifiers are written out:
// MinGW-w64 declares the first two only as library data (with a static link, a jump thunk that no
// QueryInterface matches) and the third not at all. IAccessible's comes with its declaration
// (__uuidof).
constexpr GUID kCLSIDAccPropServices{0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID kIIDAccPropServices{0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kLiveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kLiveSettingPolite = 1;

// Marks the control as a live region, once a screen reader asks for it (COM is loaded only
// then). Systems without the property store (Wine's answers E_NOTIMPL) still get the event.
void MarkLive(const Ole& ole, HWND control) {
    ComPtr<IAccPropServices> properties;
    if (FAILED(ole.CoCreateInstance(kCLSIDAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIIDAccPropServices,
                                    reinterpret_cast<void**>(properties.GetAddressOf()))))
        return;
    VARIANT polite;
    polite.vt = VT_I4;
    polite.lVal = kLiveSettingPolite;
    properties->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, polite);
}

struct AnnotatedControl {
    AccessibleAnnotation annotation;
    bool markedLive = false;
};

LRESULT CALLBACK AnnotatedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/, DWORD_PTR data) {
    auto* annotated = reinterpret_cast<AnnotatedControl*>(data);
    if (message == WM_GETOBJECT && IsClientArea(lParam)) {
        const Ole* ole = LoadOle();
        if (ole != nullptr && annotated->annotation.live && !annotated->markedLive) {
            MarkLive(*ole, control);
            annotated->markedLive = true;
        }
        if (ComPtr<IAccessible> standard = StandardObject(control))
            return AnswerGetObject(MadeAccessible<AnnotatedAccessible>(std::move(standard), annotated->annotation), wParam);
    } else if (message == WM_NCDESTROY) {
        delete annotated;
    }
    return PassOnSubclassed(control, message, wParam, lParam, AnnotatedProc, kAnnotationSubclass);
}

} // namespace

HRESULT StandardAccessible::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    const bool known = IsEqualIID(iid, __uuidof(IAccessible)) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, IID_IUnknown);
    *object = known ? static_cast<IAccessible*>(this) : nullptr;
    if (!known) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG StandardAccessible::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT StandardAccessible::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}

ComPtr<IAccessible> StandardObject(HWND control) {
    const Ole* ole = LoadOle();
    ComPtr<IAccessible> standard;
    if (ole == nullptr || FAILED(ole->CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                                 reinterpret_cast<void**>(standard.GetAddressOf()))))
        return nullptr;
    return standard;
}

LRESULT AnswerGetObject(const ComPtr<IAccessible>& object, WPARAM wParam) {
    return LoadOle()->LresultFromObject(__uuidof(IAccessible), wParam, object.Get());
}

HRESULT ToBstr(const wchar_t* text, BSTR* out) {
    if (out == nullptr) return E_POINTER;
    *out = text != nullptr ? LoadOle()->SysAllocString(text) : nullptr;
    if (text == nullptr) return S_FALSE;
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT ToLong(LONG value, VARIANT* out) {
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

void Annotate(HWND control, AccessibleAnnotation annotation) {
    CommonControls().SetWindowSubclass(control, AnnotatedProc, kAnnotationSubclass,
                      reinterpret_cast<DWORD_PTR>(new AnnotatedControl{std::move(annotation)}));
}

void Announce(HWND liveRegion) { NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, liveRegion, OBJID_CLIENT, CHILDID_SELF); }
