// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessible.h"

#include "CommonControls.h"
#include "Ole.h"

#include <commctrl.h>

#include <utility>

namespace {

constexpr UINT_PTR kAnnotationSubclass = 0x4b41; // "KA"

bool IsClientArea(LPARAM objectId) { return static_cast<DWORD>(objectId) == static_cast<DWORD>(OBJID_CLIENT); }

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Windows' own accessible object for a control, with the annotation's name, role and
// description where it has them; every other question goes to Windows' object.
class AnnotatedAccessible final : public AccessibleObject {
public:
    AnnotatedAccessible(IAccessible* standard, const AccessibleAnnotation& annotation)
        : standard_(standard), annotation_(annotation) {}

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (IsSelf(child) && annotation_.name != nullptr) return ToBstr(annotation_.name, name);
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!IsSelf(child) || annotation_.role == 0) return standard_->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = annotation_.role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (!IsSelf(child) || !annotation_.description) return standard_->get_accDescription(child, description);
        return ToBstr(annotation_.description->empty() ? nullptr : annotation_.description->c_str(), description);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override { return standard_->get_accValue(child, value); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return standard_->get_accHelp(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override { return standard_->get_accSelection(children); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return standard_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override { return standard_->accHitTest(x, y, child); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return standard_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return standard_->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    ~AnnotatedAccessible() override { standard_->Release(); }

    IAccessible* standard_;
    AccessibleAnnotation annotation_;
};

LRESULT CALLBACK AnnotatedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/, DWORD_PTR data) {
    auto* annotation = reinterpret_cast<AccessibleAnnotation*>(data);
    if (message == WM_GETOBJECT && IsClientArea(lParam)) {
        const Ole* ole = LoadOle();
        IAccessible* standard = nullptr;
        if (ole != nullptr &&
            SUCCEEDED(ole->CreateStdAccessibleObject(control, OBJID_CLIENT, kIIDAccessible, reinterpret_cast<void**>(&standard))))
            return AnswerGetObject(new AnnotatedAccessible(standard, *annotation), wParam);
    } else if (message == WM_NCDESTROY) {
        CommonControls().RemoveWindowSubclass(control, AnnotatedProc, kAnnotationSubclass);
        delete annotation;
    }
    return CommonControls().DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

HRESULT AccessibleObject::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, kIIDAccessible) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, IID_IUnknown)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleObject::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG AccessibleObject::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}
HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) { return E_NOTIMPL; }

LRESULT AnswerGetObject(AccessibleObject* object, WPARAM wParam) {
    const LRESULT answer = LoadOle()->LresultFromObject(kIIDAccessible, wParam, object);
    object->Release();
    return answer;
}

HRESULT ToBstr(const wchar_t* text, BSTR* out) {
    if (out == nullptr) return E_POINTER;
    *out = text != nullptr ? LoadOle()->SysAllocString(text) : nullptr;
    if (text == nullptr) return S_FALSE;
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

void Annotate(HWND control, AccessibleAnnotation annotation) {
    CommonControls().SetWindowSubclass(control, AnnotatedProc, kAnnotationSubclass,
                      reinterpret_cast<DWORD_PTR>(new AccessibleAnnotation(std::move(annotation))));
}
