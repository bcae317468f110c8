// SPDX-License-Identifier: GPL-3.0-or-later
// Windows handles that release themselves: a font, a brush, a pen, an icon or a theme is owned by exactly one
// object and given back to the system when that object goes.
#pragma once

#include "Theme.h"

#include <windows.h>

#include <memory>
#include <type_traits>

template <typename Handle, auto Release> struct HandleReleaser {
    void operator()(Handle handle) const { Release(handle); }
};

template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, HandleReleaser<Handle, Release>>;

using OwnedFont = Owned<HFONT, DeleteObject>;
using OwnedBrush = Owned<HBRUSH, DeleteObject>;
using OwnedPen = Owned<HPEN, DeleteObject>;
using OwnedIcon = Owned<HICON, DestroyIcon>;
using OwnedTheme = Owned<HTHEME, CloseTheme>;
