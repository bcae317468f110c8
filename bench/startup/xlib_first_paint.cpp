// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of any window here: a plain Xlib window that maps, fills itself once and exits.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("no X display\n", stderr);
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 743, 269, 462, 300, 0,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    for (XEvent event;;) {
        XNextEvent(display, &event);
        if (event.type == Expose) break;
    }
    XFillRectangle(display, window, DefaultGC(display, screen), 0, 0, 462, 300);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
