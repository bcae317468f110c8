// SPDX-License-Identifier: GPL-3.0-or-later
// How screen readers meet the window's own widget classes: for each, the accessible that stands
// in for Qt's own. Installed once at start-up, before the first widget is made.
#pragma once

void InstallAccessibleFactories();
