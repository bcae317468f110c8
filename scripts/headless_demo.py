# SPDX-License-Identifier: GPL-3.0-or-later
"""Shows Korpometer working on a machine without a display: the program on a private X server,
the typical calculation typed in with real input, a screenshot, the result line read back,
and "Beenden"."""

import os
import sys

from drivers.waiting import wait_for


def typical_calculation(app, screenshot):
    """70 kg and 175 cm typed into the window a driver drives, "Berechnen", a screenshot, the
    result line read back, "Beenden"; the window's exit code."""
    app.type_into("Edit1", "70")
    app.type_into("Edit2", "175")
    app.click("Button1")
    line = wait_for(lambda: app.result_line(), what="the result line")
    app.screenshot(screenshot)
    print(f"Screenshot: {screenshot}")
    print(f"Result line read back: {line}")
    app.click("Button2")
    code = app.wait_exit()
    print(f"Beenden clicked; Korpometer ended with exit code {code}.")
    return code


if __name__ == "__main__":
    from drivers import qt_window
    from drivers.accessibility_bus import AccessibilityBus
    from drivers.window_table import WindowTable
    from drivers.x_server import XServer

    program, window, screenshot = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])
    with (AccessibilityBus(), XServer() as server,
          qt_window.Korpometer(program, server.display, window=WindowTable(window)) as app):
        print(f"Korpometer runs on the private X server {server.display}; typing 70 kg and 175 cm ...")
        sys.exit(typical_calculation(app, screenshot))
