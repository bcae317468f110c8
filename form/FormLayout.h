// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout as the window definition stores it, as plain data every window reads:
// the window's caption and client area, and each control with its kind, place, texts, font and,
// for a push button, its colours. Texts are UTF-8. Unit1Layout.h, written from form/Unit1.ui at
// build time, fills these in; each window translates them into its toolkit's terms.
#pragma once

#include "korpometer/behaviour/button_face.h"
#include "korpometer/behaviour/window_geometry.h"

#include <optional>

enum class ControlKind { Picture, Label, PushButton, Edit, UpDown };

// How a control's face is asked of the system's font matching: by its name and character height
// alone, or with the ANSI character set, variable pitch and draft quality besides.
enum class FontRequest { ByName, AnsiVariableDraft };

struct ControlLayout {
    const char* name;
    ControlKind kind;
    korpometer::Rect bounds;
    const char* text;       // caption, initial text or, for a picture, its resource path
    const char* fontFamily; // nullptr: the system's user-interface font
    int fontPixelSize;      // character height in pixels, without internal leading
    FontRequest fontRequest;
    bool rightAligned;
    bool tabStop;
    const char* accessibleName;        // what screen readers call it; nullptr: what the toolkit makes of it
    const char* accessibleDescription; // nullptr: none of its own
    std::optional<korpometer::ButtonFace> face; // a push button's own face and text colours; none: the system's
};

struct FormLayout {
    const char* caption;
    korpometer::Rect clientArea;
};

struct SpinnerRange {
    int minimum;
    int maximum;
    int position;
};
