// SPDX-License-Identifier: GPL-3.0-or-later
// The two halves of the height spinner, and where the pointer is when it is on neither.
#pragma once

namespace korpometer {

enum class Arrow { None, Up, Down };

} // namespace korpometer
