# SPDX-License-Identifier: GPL-3.0-or-later
"""The window in the desktop's light palette and in a dark one, judged from screenshots: the
scenario every window shares (Berechnen's text reads on its red face, its focus shows), and that
the palette asked for is the one the window shows."""

import unittest

from e2e import ProgramTestCase

import scenarios
from scenarios.pixels import luminance, pixels


class BerechnenReadsInThisPalette(scenarios.BerechnenFace):
    """For a ProgramTestCase whose environment picks a palette; `dark` says which it must be."""
    dark = False

    def test_the_palette_asked_for_is_shown(self):
        _, unfocused = self.screenshots_of_the_focus_on_berechnen_and_then_not()
        background = luminance(pixels(unfocused, 4, 4, 1, 1)[0])
        self.assertTrue(background < 0.2 if self.dark else background > 0.5,
                        f"the {self.look} palette was not applied (background luminance {background:.2f})")


class LightPalette(BerechnenReadsInThisPalette, ProgramTestCase):
    pass


class DarkPalette(BerechnenReadsInThisPalette, ProgramTestCase):
    """A dark style as GNOME gives it to Qt: the GTK platform theme with Adwaita's dark variant."""
    environment = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
    dark = True
    look = "dark"


if __name__ == "__main__":
    unittest.main()
