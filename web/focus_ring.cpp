// SPDX-License-Identifier: GPL-3.0-or-later
// Run under Node while the page is built: appends to the page's form.css the ring a push button
// wears with the keyboard focus, the ring every window draws (kFocusRing), so that the page's
// style sheet states it once and its script carries nothing of it.
//
//     focus_ring <form.css>
#include "korpometer/behaviour/button_face.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: focus_ring <form.css>\n", stderr);
        return 2;
    }
    std::FILE* css = std::fopen(argv[1], "a");
    if (css == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    constexpr auto ring = korpometer::kFocusRing;
    // An outline lies beyond its offset: one of minus inset and width puts the ring inside the
    // button's edge by inset pixels.
    const bool written = std::fprintf(css, "#Form1 button:focus { outline: %dpx solid currentColor; outline-offset: %dpx; }\n",
                                      ring.width, -(ring.inset + ring.width)) > 0;
    return std::fclose(css) == 0 && written ? 0 : 1;
}
