// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintedFace.h"

#include "DeviceContext.h"
#include "Owned.h"
#include "Utf16.h"

namespace {

// Paints a push button in layers, from frame and face to caption and focus ring, then tells
// Windows to skip its own drawing. FaceToDraw picks the colours from the defined face and the high
// contrast setting, read anew for each notification; without colours the button is left to
// Windows.
bool HighContrastOn() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

COLORREF ToColorRef(korpometer::Colour colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

} // namespace

LRESULT PaintButtonFace(const NMCUSTOMDRAW& draw, const std::optional<korpometer::ButtonFace>& defined) {
    const auto colours = korpometer::FaceToDraw(defined, HighContrastOn());
    if (!colours || draw.dwDrawStage != CDDS_PREPAINT) return CDRF_DODEFAULT;
    const HWND button = draw.hdr.hwndFrom;
    const HDC dc = draw.hdc;
    const bool pressed = (draw.uItemState & CDIS_SELECTED) != 0;
    RECT place = draw.rc;

    // The button Return presses has the dark frame Windows gives it.
    if ((GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        FrameRect(dc, &place, GetSysColorBrush(COLOR_WINDOWFRAME));
        // Moves face and edge inside the frame, which they would otherwise cover: 75 by 25 pixels
        // become 73 by 23.
        InflateRect(&place, -1, -1);
    }
    // Pressed wins over hot, so a held button keeps the plain face colour.
    const bool hot = (draw.uItemState & CDIS_HOT) != 0 && !pressed;
    const OwnedBrush face(CreateSolidBrush(ToColorRef(hot ? korpometer::HotFace(colours->face) : colours->face)));
    FillRect(dc, &place, face.get());
    DrawEdge(dc, &place, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    RECT caption = place;
    if (pressed) OffsetRect(&caption, 1, 1); // pushed in, as a pressed button's caption moves
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(colours->text));
    {
        const Selected font(dc, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
        const std::wstring text = WindowText(button);
        // DT_VCENTER works only together with DT_SINGLELINE; an ampersand in the caption
        // underlines the letter after it.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }

    // The keyboard focus as the Qt window shows it.
    if ((draw.uItemState & CDIS_FOCUS) != 0) {
        const korpometer::FocusRing& measures = korpometer::kFocusRing;
        const OwnedPen ring(CreatePen(PS_INSIDEFRAME, measures.width, ToColorRef(colours->text)));
        const Selected pen(dc, ring.get());
        // Rectangle fills its inside with the current brush, which would cover the caption.
        const Selected noFill(dc, GetStockObject(NULL_BRUSH));
        // Measured from the whole button, not the shrunken place, so the ring sits the same with
        // or without the dark frame.
        Rectangle(dc, draw.rc.left + measures.inset, draw.rc.top + measures.inset, draw.rc.right - measures.inset,
                  draw.rc.bottom - measures.inset);
    }
    return CDRF_SKIPDEFAULT;
}
