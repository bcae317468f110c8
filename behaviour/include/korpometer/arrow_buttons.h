// SPDX-License-Identifier: GPL-3.0-or-later
// The spinner's two arrows under the mouse: which arrow is held, whether a release steps, and
// the repeat timer that steps ever faster while an arrow is held. The window finds out which
// arrow the pointer is over and owns the timer; everything else is decided here.
#pragma once

#include "korpometer/arrow.h"

#include <functional>

namespace korpometer {

// Held on an arrow, the spinner steps first after kFirstRepeatMs and then ever faster: each
// tick shortens the next interval by 25 ms until it reaches 100 ms.
inline constexpr int kFirstRepeatMs = 300;
int ShortenedRepeatInterval(int intervalMs);

// The window's repeat timer: start (or restart) it to tick every intervalMs, or stop it.
class RepeatTimer {
public:
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;

protected:
    ~RepeatTimer() = default;
};

class ArrowButtons {
public:
    using Step = std::function<void(Arrow)>;

    ArrowButtons(RepeatTimer& timer, Step step) : timer_(timer), step_(std::move(step)) {}

    // The left mouse button, at the arrow it is over (None: over neither).
    void press(Arrow at);
    void moveTo(Arrow at);
    void release(Arrow at);
    // The second press of a double click: it steps at once, and its release does not.
    void doubleClick(Arrow at);
    // The press was taken away before its release (the window lost, the pointer's capture
    // ended, the press cancelled): it ends as a release elsewhere, with no step.
    void takenAway() { release(Arrow::None); }
    // The repeat timer fired.
    void tick();

    Arrow held() const { return held_; }
    // An arrow looks pressed while it is held and the pointer is over it.
    bool looksPressed(Arrow arrow) const { return held_ == arrow && pointer_ == arrow; }

private:
    RepeatTimer& timer_;
    Step step_;
    Arrow held_ = Arrow::None;
    Arrow pointer_ = Arrow::None;
    bool stepOnRelease_ = false;
    int intervalMs_ = kFirstRepeatMs;
};

} // namespace korpometer
