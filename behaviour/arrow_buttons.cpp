// SPDX-License-Identifier: GPL-3.0-or-later
#include "korpometer/behaviour/arrow_buttons.h"

#include <algorithm>

namespace korpometer {
namespace {

constexpr int kRepeatStepMs = 25;
constexpr int kFastestRepeatMs = 100;

} // namespace

int ShortenedRepeatInterval(int intervalMs) {
    return intervalMs > kFastestRepeatMs ? std::max(kFastestRepeatMs, intervalMs - kRepeatStepMs) : intervalMs;
}

// A plain click steps at its release, not at its press.
void ArrowButtons::press(Arrow at) {
    held_ = at;
    pointer_ = at;
    stepOnRelease_ = true;
    intervalMs_ = kFirstRepeatMs;
    timer_.start(intervalMs_);
}

void ArrowButtons::moveTo(Arrow at) {
    if (held_ != Arrow::None) pointer_ = at;
}

void ArrowButtons::release(Arrow at) {
    if (held_ == Arrow::None) return;
    timer_.stop();
    const Arrow released = held_;
    held_ = Arrow::None;
    if (stepOnRelease_ && at == released) step_(released);
}

void ArrowButtons::doubleClick(Arrow at) {
    press(at);
    stepOnRelease_ = false;
    if (held_ != Arrow::None) step_(held_);
}

void ArrowButtons::tap(Arrow at, double timeMs) {
    const bool second = lastTap_ && lastTap_->at == at && timeMs - lastTap_->timeMs <= doubleClickMs_;
    if (second) {
        lastTap_.reset();
        doubleClick(at);
    } else {
        lastTap_ = Tap{at, timeMs};
        press(at);
    }
}

// Steps only while the pointer is over the held arrow; the timer runs on either way.
void ArrowButtons::tick() {
    if (held_ == Arrow::None || pointer_ != held_) return;
    intervalMs_ = ShortenedRepeatInterval(intervalMs_);
    timer_.start(intervalMs_);
    step_(held_);
}

} // namespace korpometer
