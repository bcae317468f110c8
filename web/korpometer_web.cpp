// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour library as the web page meets it: one object for the window's rules, driven by
// the page's events and answering with what the page is to show. The page keeps the height box's
// text, handing it in with every event that may step the spinner and taking back what the step
// leaves there (PageBox), the repeat timer (PageTimer), the changing handler and the browser
// language's separators; everything else is decided here, as in the desktop windows.
//
// A plain C interface, which the page calls through the module's exports: texts travel as UTF-8
// with their length, answers come back as JSON objects with named fields (json_object.h), and the
// enums as the values korpometer_library() names. A module of its own (no loader script): the page
// instantiates it with its imports and nothing else to set up.
#include "json_object.h"
#include "korpometer/arrow_buttons.h"
#include "korpometer/button_face.h"
#include "korpometer/first_focus.h"
#include "korpometer/locale_separators.h"
#include "korpometer/number_format.h"
#include "korpometer/result_line.h"
#include "korpometer/spinner_input.h"
#include "korpometer/up_down_model.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the behaviour library asks of the page: functions the page hands the module as its
// "page" imports when it instantiates it.
#define KORPOMETER_FROM_PAGE(name) __attribute__((import_module("page"), import_name(name)))
extern "C" {
KORPOMETER_FROM_PAGE("startRepeat") void PageStartRepeat(int intervalMs);
KORPOMETER_FROM_PAGE("stopRepeat") void PageStopRepeat();
KORPOMETER_FROM_PAGE("changing") bool PageChanging();
// The page answers by handing the browser language's separators to korpometer_set_separators.
KORPOMETER_FROM_PAGE("tellSeparators") void PageTellSeparators();
KORPOMETER_FROM_PAGE("canTakeFocus") bool PageCanTakeFocus(int place);
KORPOMETER_FROM_PAGE("focus") void PageFocus(int place);
}

namespace {

using korpometer::Arrow;
using korpometer::web::ConstantJson;
using korpometer::web::JsonObject;

// A browser's separator, as Intl gives it, in the terms the core reads a system's answer in:
// nothing where it gave none, or its characters.
korpometer::SeparatorAnswer AnswerFromText(const std::string& utf8) {
    if (utf8.empty()) return std::nullopt;
    return korpometer::AnswerFromLocaleBytes(utf8.c_str());
}

// The height box's text for the length of one event: handed in by the page, read and written by
// the spinner, handed back.
class PageBox : public korpometer::SpinnerBox {
public:
    std::string shown;
    std::string text() const override { return shown; }
    void setText(const std::string& text) override { shown = text; }
};

// The spinner's repeat timer, as the page keeps it.
class PageTimer : public korpometer::RepeatTimer {
public:
    void start(int intervalMs) override { PageStartRepeat(intervalMs); }
    void stop() override { PageStopRepeat(); }
};

// The enums' values by their names, as the page compares and hands them in.
template <typename Enum> constexpr ConstantJson Named(std::initializer_list<std::pair<std::string_view, Enum>> values) {
    ConstantJson named;
    for (const auto& [name, value] : values) named.number(name, static_cast<int>(value));
    return named;
}

JsonObject Result(const korpometer::ResultLine& resultLine) {
    return JsonObject().text("line", resultLine.text()).text("guidance", resultLine.guidance());
}

// What the left mouse button did on the arrows.
enum class PointerEvent { Press, DoubleClick, MoveTo, Release };

class WindowRules {
public:
    WindowRules(int minimum, int maximum, int position)
        : numberFormat_([this] { return korpometer::SettingsFromAnswers(answers_); }),
          arrows_(timer_, [this](Arrow arrow) { model_.step(arrow); }) {
        model_.setMinimum(minimum);
        model_.setMaximum(maximum);
        model_.setPosition(position);
        model_.bind(box_, numberFormat_);
        // Before each step the page's changing handler runs, as the desktop windows' do, and may
        // hold the step back.
        model_.onChanging([](bool& allowChange) { allowChange = PageChanging(); });
    }

    // The browser language's separators, as Intl gives them: read when the rules first need them
    // (Intl's first answer is slow in a new renderer, and the page is ready without it), and again
    // whenever the language changes.
    void setSeparators(const std::string& decimal, const std::string& thousands) {
        answers_ = {AnswerFromText(decimal), AnswerFromText(thousands)};
        separatorsRead_ = true;
        numberFormat_.reread();
    }

    // "Berechnen": the message where a number is missing, or the new result line and whether
    // screen readers are told of it.
    JsonObject calculate(const std::string& weight, const std::string& height) {
        readSeparatorsOnce();
        const auto [message, announce] = resultLine_.calculate(weight, height, numberFormat_.settings());
        if (message) return JsonObject().text("message", *message);
        return JsonObject().flag("announce", announce).object("result", Result(resultLine_));
    }
    JsonObject clearResult() {
        resultLine_.clear();
        return Result(resultLine_);
    }

    // The spinner's arrows under the left mouse button, the pointer over the arrow it is over.
    JsonObject pointer(PointerEvent event, Arrow at, const std::string& heightText) {
        return shown(heightText, [&] {
            switch (event) {
            case PointerEvent::Press: arrows_.press(at); break;
            case PointerEvent::DoubleClick: arrows_.doubleClick(at); break;
            case PointerEvent::MoveTo: arrows_.moveTo(at); break;
            case PointerEvent::Release: arrows_.release(at); break;
            }
        });
    }
    // A finger or a pen on the arrows, which no browser counts as a double click: a second tap
    // on the same arrow within the double-click time is one, as a second click is.
    JsonObject tap(Arrow at, double timeMs, const std::string& heightText) {
        const bool second = lastTap_ && lastTap_->at == at && timeMs - lastTap_->timeMs <= kDoubleClickMs;
        lastTap_ = second ? std::nullopt : std::optional<Tap>({at, timeMs});
        return pointer(second ? PointerEvent::DoubleClick : PointerEvent::Press, at, heightText);
    }
    JsonObject takenAway(const std::string& heightText) {
        return shown(heightText, [&] { arrows_.takenAway(); });
    }
    JsonObject tick(const std::string& heightText) {
        return shown(heightText, [&] { arrows_.tick(); });
    }

    // A key in the height box, with the modifier keys held: whether it goes no further (the page's
    // default for it prevented), and what the spinner shows after it.
    JsonObject key(korpometer::Key key, const korpometer::Modifiers& held, const std::string& heightText) {
        const Arrow direction = korpometer::KeyStep(key, held);
        return JsonObject()
            .flag("goesNoFurther", direction != Arrow::None)
            .object("spinner", shown(heightText, [&] { model_.step(direction); }));
    }
    // One wheel event, its turn away from the user positive.
    JsonObject wheel(korpometer::WheelOver over, const korpometer::WheelTurn& turn, const std::string& heightText) {
        const Arrow direction = korpometer::WheelStep(over, turn);
        return JsonObject()
            .flag("goesNoFurther", korpometer::WheelGoesNoFurther(over))
            .object("spinner", shown(heightText, [&] { model_.step(direction); }));
    }
    // The height as screen readers are told it while the box holds the text.
    int heightIn(const std::string& heightText) {
        readSeparatorsOnce();
        box_.shown = heightText;
        return model_.positionInBox();
    }

    // The answer the page is reading, kept until its next call.
    const char* answer(const JsonObject& answer) {
        answer_ = answer.json();
        return answer_.c_str();
    }

private:
    void readSeparatorsOnce() {
        if (!separatorsRead_) PageTellSeparators();
    }

    // What the page shows of the spinner after an event: the height box's text, the height as
    // screen readers are told it, and which arrow looks pressed.
    template <typename Event> JsonObject shown(const std::string& heightText, Event event) {
        readSeparatorsOnce();
        box_.shown = heightText;
        event();
        const Arrow looks = arrows_.looksPressed(Arrow::Up) ? Arrow::Up : arrows_.looksPressed(Arrow::Down) ? Arrow::Down : Arrow::None;
        return JsonObject()
            .text("heightText", box_.shown)
            .number("height", model_.positionInBox())
            .number("looksPressed", static_cast<int>(looks));
    }

    // The desktop windows' double-click time where the system says nothing else (Windows': 500 ms
    // from one press to the next).
    static constexpr double kDoubleClickMs = 500;
    struct Tap {
        Arrow at;
        double timeMs;
    };

    PageBox box_;
    PageTimer timer_;
    std::optional<Tap> lastTap_;
    korpometer::LocaleSeparatorAnswers answers_;
    bool separatorsRead_ = false;
    korpometer::NumberFormat numberFormat_;
    korpometer::UpDownModel model_;
    korpometer::ArrowButtons arrows_;
    korpometer::ResultLine resultLine_;
    std::string answer_;
};

std::string Text(const char* utf8, std::size_t length) { return {utf8, length}; }

// The pointer in whole CSS pixels from the spinner's top left corner, the spinner's size.
Arrow ArrowAt(int width, int height, int x, int y) { return korpometer::ArrowAt({width, height}, {x, y}); }

} // namespace

extern "C" {

// What the page compares and hands in: the enums' values by name, and the focus ring's place.
// Written by the compiler, so that the page's first call runs none of the C++ library's text code.
EMSCRIPTEN_KEEPALIVE const char* korpometer_library() {
    static constexpr auto names = [] {
        const auto ring = korpometer::kFocusRing;
        return ConstantJson()
            .object("Arrow", Named<Arrow>({{"None", Arrow::None}, {"Up", Arrow::Up}, {"Down", Arrow::Down}}))
            .object("Key", Named<korpometer::Key>({{"Up", korpometer::Key::Up}, {"Down", korpometer::Key::Down}, {"Other", korpometer::Key::Other}}))
            .object("PointerEvent", Named<PointerEvent>({{"Press", PointerEvent::Press}, {"DoubleClick", PointerEvent::DoubleClick},
                                                         {"MoveTo", PointerEvent::MoveTo}, {"Release", PointerEvent::Release}}))
            .object("WheelOver", Named<korpometer::WheelOver>({{"HeightBox", korpometer::WheelOver::HeightBox},
                                                               {"Spinner", korpometer::WheelOver::Spinner},
                                                               {"Elsewhere", korpometer::WheelOver::Elsewhere}}))
            .object("focusRing", ConstantJson().number("inset", ring.inset).number("width", ring.width))
            .json();
    }();
    return names.c_str();
}

// The focus to the first of the tab order's controls that can take it: the page says of each
// place whether its control can, and is told where the focus goes, if anywhere.
EMSCRIPTEN_KEEPALIVE void korpometer_focus_first(int controls) {
    std::vector<std::optional<int>> places(static_cast<std::size_t>(controls));
    for (int place = 0; place < controls; ++place) places[static_cast<std::size_t>(place)] = place;
    const auto first = korpometer::FirstFocus<std::optional<int>>(places, [](const std::optional<int>& place) { return PageCanTakeFocus(*place); });
    if (first) PageFocus(*first);
}

EMSCRIPTEN_KEEPALIVE WindowRules* korpometer_window_rules(int minimum, int maximum, int position) {
    return new WindowRules(minimum, maximum, position);
}

EMSCRIPTEN_KEEPALIVE void korpometer_set_separators(WindowRules* rules, const char* decimal, std::size_t decimalLength,
                                                    const char* thousands, std::size_t thousandsLength) {
    rules->setSeparators(Text(decimal, decimalLength), Text(thousands, thousandsLength));
}

EMSCRIPTEN_KEEPALIVE const char* korpometer_calculate(WindowRules* rules, const char* weight, std::size_t weightLength,
                                                      const char* height, std::size_t heightLength) {
    return rules->answer(rules->calculate(Text(weight, weightLength), Text(height, heightLength)));
}

EMSCRIPTEN_KEEPALIVE const char* korpometer_clear_result(WindowRules* rules) { return rules->answer(rules->clearResult()); }

// The left mouse button on the arrows, or where it went, the pointer in whole CSS pixels from the
// spinner's top left corner.
EMSCRIPTEN_KEEPALIVE const char* korpometer_pointer(WindowRules* rules, PointerEvent event, int width, int height, int x,
                                                    int y, const char* heightText, std::size_t length) {
    return rules->answer(rules->pointer(event, ArrowAt(width, height, x, y), Text(heightText, length)));
}

EMSCRIPTEN_KEEPALIVE const char* korpometer_tap(WindowRules* rules, int width, int height, int x, int y, double timeMs,
                                                const char* heightText, std::size_t length) {
    return rules->answer(rules->tap(ArrowAt(width, height, x, y), timeMs, Text(heightText, length)));
}

EMSCRIPTEN_KEEPALIVE const char* korpometer_taken_away(WindowRules* rules, const char* heightText, std::size_t length) {
    return rules->answer(rules->takenAway(Text(heightText, length)));
}

EMSCRIPTEN_KEEPALIVE const char* korpometer_tick(WindowRules* rules, const char* heightText, std::size_t length) {
    return rules->answer(rules->tick(Text(heightText, length)));
}

EMSCRIPTEN_KEEPALIVE const char* korpometer_key(WindowRules* rules, korpometer::Key key, bool shift, bool control, bool alt,
                                                bool meta, const char* heightText, std::size_t length) {
    return rules->answer(rules->key(key, {shift, control, alt, meta}, Text(heightText, length)));
}

EMSCRIPTEN_KEEPALIVE const char* korpometer_wheel(WindowRules* rules, korpometer::WheelOver over, int vertical, int horizontal,
                                                  const char* heightText, std::size_t length) {
    return rules->answer(rules->wheel(over, {vertical, horizontal}, Text(heightText, length)));
}

EMSCRIPTEN_KEEPALIVE int korpometer_height_in(WindowRules* rules, const char* heightText, std::size_t length) {
    return rules->heightIn(Text(heightText, length));
}

} // extern "C"
