# SPDX-License-Identifier: GPL-3.0-or-later
"""How well one colour reads on another, as WCAG 2 measures it: 4.5 : 1 is what text needs."""


def luminance(rgb):
    """The relative luminance of an sRGB colour (red, green, blue, each 0 to 255)."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(linear, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)
