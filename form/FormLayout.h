// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout as the window definition stores it: the window's caption and client
// area, and each control with its kind, place, text, font and, for a push button, its colours.
// Unit1Layout.h, written from form/Unit1.ui at build time, fills these in.
#pragma once

#include "korpometer/button_face.h"

#include <optional>

enum class ControlKind { Picture, Label, PushButton, Edit, UpDown };

struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

struct ControlLayout {
    const wchar_t* name;
    ControlKind kind;
    Bounds bounds;
    const wchar_t* text;       // caption, initial text or, for a picture, its resource path
    const wchar_t* fontFamily; // nullptr: the system's user-interface font
    int fontPixelSize;         // character height in pixels, without internal leading
    bool ansiVariableDraft;    // the face is asked for with the ANSI character set, variable pitch, draft quality
    bool rightAligned;
    bool tabStop;
    const wchar_t* accessibleName;        // what screen readers call it; nullptr: what Windows makes of it
    const wchar_t* accessibleDescription; // nullptr: none of its own
    std::optional<korpometer::ButtonFace> face; // a push button's own face and text colours; none: the system's
};

struct FormLayout {
    const wchar_t* caption;
    Bounds clientArea;
};

struct SpinnerRange {
    int minimum;
    int maximum;
    int position;
};
