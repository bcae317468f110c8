// SPDX-License-Identifier: GPL-3.0-or-later
// A label whose news screen readers speak by themselves, wherever the focus is, as a live region
// on a web page: the result line. What it says is announced when the window says so, once per
// result, and not when it is cleared. Screen readers meet it as a notification.
#pragma once

#include "TLabel.h"

class TLiveLabel : public TLabel {
    Q_OBJECT

public:
    using TLabel::TLabel;

    // Has screen readers speak the text and then the description.
    void announce();
};
