# SPDX-License-Identifier: GPL-3.0-or-later
"""How the tests drive a running Korpometer as a user and a screen reader meet it, one driver per
window, each offering what the shared scenarios (tests/scenarios) ask of a driver:

    qt_window     the Qt window on a private X server, read back over AT-SPI
    wine_window   the Windows window under Wine, read back with window_probe.exe and MSAA
    web           the web page, one module per browser engine (chromium, webkit, firefox)
                  over what any browser does (page), read back through its accessibility tree

and what they share: the window table the build writes from the window definition
(window_table), a private X server (x_server), real X input from xdotool (x_input) and waiting
for an event (waiting)."""
