// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour library as the web page meets it: one object for the window's rules, driven by
// the page's events and telling the page what to show. The page keeps the boxes and the repeat
// timer (Page, below); everything else is decided here, as in the two desktop windows.
#include "korpometer/arrow_buttons.h"
#include "korpometer/button_face.h"
#include "korpometer/first_focus.h"
#include "korpometer/locale_separators.h"
#include "korpometer/number_format.h"
#include "korpometer/result_line.h"
#include "korpometer/spinner_input.h"
#include "korpometer/up_down_model.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <span>
#include <string>
#include <vector>

namespace {

using emscripten::val;
using korpometer::Arrow;

// A browser's separator, as Intl gives it, in the terms the core reads a system's answer in:
// nothing where it gave none, or its characters.
korpometer::SeparatorAnswer AnswerFromText(const std::string& utf8) {
    if (utf8.empty()) return std::nullopt;
    return korpometer::AnswerFromLocaleBytes(utf8.c_str());
}

// The height box, as the page holds it: page.heightText() and page.setHeightText(text).
class PageBox : public korpometer::SpinnerBox {
public:
    explicit PageBox(val page) : page_(std::move(page)) {}
    std::string text() const override { return page_.call<std::string>("heightText"); }
    void setText(const std::string& text) override { page_.call<void>("setHeightText", text); }

private:
    val page_;
};

// The spinner's repeat timer, as the page keeps it: page.startRepeat(ms) and page.stopRepeat().
class PageTimer : public korpometer::RepeatTimer {
public:
    explicit PageTimer(val page) : page_(std::move(page)) {}
    void start(int intervalMs) override { page_.call<void>("startRepeat", intervalMs); }
    void stop() override { page_.call<void>("stopRepeat"); }

private:
    val page_;
};

// Arrows travel as numbers between the page and here: 0 neither, 1 up, 2 down.
Arrow ArrowOf(int arrow) { return arrow == 1 ? Arrow::Up : arrow == 2 ? Arrow::Down : Arrow::None; }
int NumberOf(Arrow arrow) { return arrow == Arrow::Up ? 1 : arrow == Arrow::Down ? 2 : 0; }

class WindowRules {
public:
    // page: the page's box and timer; the separators: what Intl says for the browser's language.
    WindowRules(val page, int minimum, int maximum, int position, const std::string& decimal, const std::string& thousands)
        : box_(page), timer_(page), numberFormat_([this] { return korpometer::SettingsFromAnswers(answers_); }),
          arrows_(timer_, [this](Arrow arrow) { model_.step(arrow); }) {
        setSeparators(decimal, thousands);
        model_.setMinimum(minimum);
        model_.setMaximum(maximum);
        model_.setPosition(position);
        model_.bind(box_, numberFormat_);
        // Before each step the page's changing handler runs, as the desktop windows' do.
        model_.onChanging([page](bool& /*allowChange*/) { page.call<void>("UpDown1Changing", page, true); });
    }

    // The browser's language changed: the separators are read again.
    void setSeparators(const std::string& decimal, const std::string& thousands) {
        answers_ = {AnswerFromText(decimal), AnswerFromText(thousands)};
        numberFormat_.reread();
    }

    // "Berechnen": the message to show, or "" where the result line is new (and to be announced).
    std::string calculate(const std::string& weight, const std::string& height) {
        const auto [message, announce] = resultLine_.calculate(weight, height, numberFormat_.settings());
        return message ? std::string(*message) : std::string();
    }
    void clearResult() { resultLine_.clear(); }
    std::string resultLine() const { return resultLine_.text(); }
    std::string guidance() const { return resultLine_.guidance(); }

    // The spinner's arrows under the left mouse button, at the arrow the pointer is over.
    void press(int arrow) { arrows_.press(ArrowOf(arrow)); }
    void moveTo(int arrow) { arrows_.moveTo(ArrowOf(arrow)); }
    void release(int arrow) { arrows_.release(ArrowOf(arrow)); }
    void doubleClick(int arrow) { arrows_.doubleClick(ArrowOf(arrow)); }
    void takenAway() { arrows_.takenAway(); }
    void tick() { arrows_.tick(); }
    bool looksPressed(int arrow) const { return arrows_.looksPressed(ArrowOf(arrow)); }
    static int arrowAt(int width, int height, int x, int y) { return NumberOf(korpometer::ArrowAt({width, height}, {x, y})); }

    // A key in the height box ("ArrowUp", "ArrowDown" or another): true where it stepped, and so
    // goes no further.
    bool key(const std::string& key, bool shift, bool control, bool alt, bool meta) {
        const korpometer::Key pressed = key == "ArrowUp" ? korpometer::Key::Up : key == "ArrowDown" ? korpometer::Key::Down
                                                                                                    : korpometer::Key::Other;
        return stepped(korpometer::KeyStep(pressed, {.shift = shift, .control = control, .alt = alt, .meta = meta}));
    }
    // One wheel event over the height box (over: 0) or the spinner (1), its turn away from the
    // user positive: true where it stepped.
    bool wheel(int over, int vertical, int horizontal) {
        const auto where = over == 0 ? korpometer::WheelOver::HeightBox : korpometer::WheelOver::Spinner;
        return stepped(korpometer::WheelStep(where, {vertical, horizontal}));
    }
    int position() { return model_.positionInBox(); }
    void showPositionInBox() { model_.showPositionInBox(); }

    // Which of the tab order takes the focus where none has it: the index of the first that can,
    // or -1.
    static int firstFocus(val canTakeFocus) {
        const auto can = emscripten::vecFromJSArray<bool>(canTakeFocus);
        std::vector<int> places(can.size()); // counted from 1: FirstFocus gives 0 for none
        for (std::size_t i = 0; i < places.size(); ++i) places[i] = static_cast<int>(i) + 1;
        const auto canTake = [&can](int place) { return can[static_cast<std::size_t>(place) - 1]; };
        return korpometer::FirstFocus<int>(std::span<const int>(places), canTake) - 1;
    }

private:
    bool stepped(Arrow direction) {
        if (direction == Arrow::None) return false;
        model_.step(direction);
        return true;
    }

    PageBox box_;
    PageTimer timer_;
    korpometer::LocaleSeparatorAnswers answers_;
    korpometer::NumberFormat numberFormat_;
    korpometer::UpDownModel model_;
    korpometer::ArrowButtons arrows_;
    korpometer::ResultLine resultLine_;
};

// The focus ring's measures, which the page draws Berechnen's focus by.
val FocusRing() {
    val ring = val::object();
    ring.set("inset", korpometer::kFocusRing.inset);
    ring.set("width", korpometer::kFocusRing.width);
    return ring;
}

} // namespace

EMSCRIPTEN_BINDINGS(korpometer) {
    emscripten::class_<WindowRules>("WindowRules")
        .constructor<val, int, int, int, std::string, std::string>()
        .function("setSeparators", &WindowRules::setSeparators)
        .function("calculate", &WindowRules::calculate)
        .function("clearResult", &WindowRules::clearResult)
        .function("resultLine", &WindowRules::resultLine)
        .function("guidance", &WindowRules::guidance)
        .function("press", &WindowRules::press)
        .function("moveTo", &WindowRules::moveTo)
        .function("release", &WindowRules::release)
        .function("doubleClick", &WindowRules::doubleClick)
        .function("takenAway", &WindowRules::takenAway)
        .function("tick", &WindowRules::tick)
        .function("looksPressed", &WindowRules::looksPressed)
        .class_function("arrowAt", &WindowRules::arrowAt)
        .function("key", &WindowRules::key)
        .function("wheel", &WindowRules::wheel)
        .function("position", &WindowRules::position)
        .function("showPositionInBox", &WindowRules::showPositionInBox)
        .class_function("firstFocus", &WindowRules::firstFocus);
    emscripten::function("focusRing", &FocusRing);
}
