# SPDX-License-Identifier: GPL-3.0-or-later
"""The window in the desktop's light palette and in a dark one, judged from screenshots: the text
of "Berechnen" reads on its red face (WCAG AA: 4.5 : 1 at least) and its keyboard focus is plain to
see (pixels at least one perimeter's worth that change by 3 : 1 or more when the focus arrives)."""

import os
import subprocess
import time
import unittest

from e2e import ProgramTestCase
from xsession import wait_for

SCREENSHOTS = os.path.dirname(os.path.abspath(os.environ.get("KORPOMETER_SCREENSHOT", "x.png")))


def luminance(rgb):
    """WCAG 2's relative luminance of an sRGB colour."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(linear, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def pixels(path, x, y, width, height):
    raw = subprocess.run(["convert", path, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                         check=True, stdout=subprocess.PIPE).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


class BerechnenReadsInThisPalette:
    """For a ProgramTestCase whose environment picks a palette; `dark` says which it must be."""
    dark = False

    def settled_screenshot(self, path):
        """A screenshot once the window has drawn what it was told: two in a row alike."""
        previous = None
        for _ in range(50):
            self.app.screenshot(path)
            with open(path, "rb") as taken:
                current = taken.read()
            if current == previous:
                return path
            previous = current
            time.sleep(0.1)
        raise TimeoutError("the window never stopped changing")

    def test_berechnen_text_reads_and_its_focus_shows(self):
        name = "dark" if self.dark else "light"
        self.app.activate()  # the focus starts on Berechnen
        wait_for(lambda: self.app.focused("Button1"), what="the focus on Berechnen")
        focused = self.settled_screenshot(f"{SCREENSHOTS}/korpometer-{name}-focus-on-berechnen.png")
        self.app.key("Tab")
        wait_for(lambda: self.app.focused("Edit1"), what="the focus on the weight box")
        unfocused = self.settled_screenshot(f"{SCREENSHOTS}/korpometer-{name}-focus-on-weight.png")

        background = luminance(pixels(unfocused, 4, 4, 1, 1)[0])
        self.assertTrue(background < 0.2 if self.dark else background > 0.5,
                        f"the {name} palette was not applied (background luminance {background:.2f})")

        x, y, width, height = self.app.place("Button1")
        inside = pixels(unfocused, x + 5, y + 5, width - 10, height - 10)
        face = max(set(inside), key=inside.count)
        text = max(inside, key=lambda pixel: contrast(pixel, face))
        self.assertGreaterEqual(contrast(text, face), 4.5, f"text {text} on face {face}")

        around = (x - 2, y - 2, width + 4, height + 4)
        changed = [contrast(a, b) for a, b in zip(pixels(focused, *around), pixels(unfocused, *around))]
        clear = sum(1 for ratio in changed if ratio >= 3)
        print(f"{name}: text on Berechnen {contrast(text, face):.1f} : 1; focus: {clear} pixels change by 3 : 1 "
              f"or more (at least {2 * (width + height)} wanted)")
        self.assertGreaterEqual(clear, 2 * (width + height),
                                f"only {clear} pixels change by 3 : 1 when the focus arrives")


class LightPalette(BerechnenReadsInThisPalette, ProgramTestCase):
    pass


class DarkPalette(BerechnenReadsInThisPalette, ProgramTestCase):
    """A dark style as GNOME gives it to Qt: the GTK platform theme with Adwaita's dark variant."""
    environment = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
    dark = True


if __name__ == "__main__":
    unittest.main()
