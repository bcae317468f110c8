// SPDX-License-Identifier: GPL-3.0-or-later
// The spinner's two arrows under the mouse, a finger or a pen: which arrow is held, whether a
// release steps, when a second tap is a double click, and the repeat timer that steps ever faster
// while an arrow is held. The window finds out which arrow the pointer is over, tells the
// system's double-click time and owns the timer; everything else is decided here.
#pragma once

#include "korpometer/behaviour/arrow.h"

#include <functional>
#include <optional>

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

    ArrowButtons(RepeatTimer& timer, int doubleClickMs, Step step)
        : timer_(timer), step_(std::move(step)), doubleClickMs_(doubleClickMs) {}

    // The left mouse button, at the arrow it is over (None: over neither).
    void press(Arrow at);
    void moveTo(Arrow at);
    void release(Arrow at);
    // The second press of a double click: it steps at once, and its release does not.
    void doubleClick(Arrow at);
    // A finger or a pen pressing at timeMs, which no system counts as a double click: a tap on the
    // arrow the last tap pressed, within the double-click time of it, is one's second press; any
    // other tap is a press.
    void tap(Arrow at, double timeMs);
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
    int doubleClickMs_;
    // The last tap that was a press, which a second tap may make a double click.
    struct Tap {
        Arrow at;
        double timeMs;
    };
    std::optional<Tap> lastTap_;
};

} // namespace korpometer
