# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's drivers: one module for each browser engine (chromium, webkit, firefox), each
over the page as any browser shows it (page), none importing another engine's."""
