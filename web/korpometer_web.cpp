// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour library as the web page meets it: one object for the window's rules, driven by
// the page's events and answering with what the page is to show. The page keeps the height box's
// text, handing it in with every event that may step the spinner and taking back what the step
// leaves there (PageBox), the repeat timer (PageTimer), the changing handler and the browser
// language's separators; everything else is decided here, as in the desktop windows.
//
// A plain C interface, which the page calls through the module's exports, one call for each of
// its events: the page writes its texts as UTF-8 into the rules' own buffer and hands in their
// lengths, answers come back as JSON objects with named fields (json_object.h), and the enums as
// the values korpometer_library() names. A module of its own (no loader script): the page
// instantiates it with its imports and nothing else to set up.
#include "json_object.h"
#include "korpometer/behaviour/arrow_buttons.h"
#include "korpometer/behaviour/first_focus.h"
#include "korpometer/core/locale_separators.h"
#include "korpometer/behaviour/number_format.h"
#include "korpometer/behaviour/result_line.h"
#include "korpometer/behaviour/spinner_input.h"
#include "korpometer/behaviour/up_down_model.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the behaviour library asks of the page: the functions the page hands the module as its
// "page" imports, by these names (web/border.json lists them, and the build holds both to it).
#define KORPOMETER_FROM_PAGE __attribute__((import_module("page")))
namespace page {
extern "C" {
KORPOMETER_FROM_PAGE void startRepeat(int intervalMs);
KORPOMETER_FROM_PAGE void stopRepeat();
KORPOMETER_FROM_PAGE bool changing();
// The browser language's separators, written as UTF-8 and ended by a zero at decimal and at
// thousands, each in at most `room` bytes; an empty one where the browser gives none or one too long.
KORPOMETER_FROM_PAGE void separators(char* decimal, char* thousands, int room);
}
} // namespace page

namespace {

using korpometer::Arrow;
using korpometer::web::ConstantJson;
using korpometer::web::JsonObject;

// A browser's separator, as Intl gives it, in the terms the core reads a system's answer in:
// nothing where it gave none, or its characters.
korpometer::SeparatorAnswer AnswerFromText(const char* utf8) {
    if (*utf8 == '\0') return std::nullopt;
    return korpometer::AnswerFromLocaleBytes(utf8);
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
    void start(int intervalMs) override { page::startRepeat(intervalMs); }
    void stop() override { page::stopRepeat(); }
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
enum class ArrowEvent { Press, DoubleClick, MoveTo, Release };

// The desktop windows' double-click time where the system says nothing else (Windows': 500 ms
// from one press to the next); a browser does not tell its system's.
constexpr int kDoubleClickMs = 500;

class WindowRules {
public:
    WindowRules(int minimum, int maximum, int position)
        : numberFormat_([this] { return korpometer::SettingsFromAnswers(answers_); }),
          arrows_(timer_, kDoubleClickMs, [this](Arrow arrow) { model_.step(arrow); }) {
        model_.setMinimum(minimum);
        model_.setMaximum(maximum);
        model_.setPosition(position);
        model_.bind(box_, numberFormat_);
        // Before each step the page's changing handler runs, as the desktop windows' do, and may
        // hold the step back.
        model_.onChanging([](bool& allowChange) { allowChange = page::changing(); });
    }

    // Where the page writes the texts of its next call, one after another: room for at least
    // `bytes` bytes, which stays where it is until the page asks for more.
    char* texts(std::size_t bytes) {
        if (texts_.size() < bytes) texts_.resize(bytes);
        return texts_.data();
    }
    // The page's texts of this call, the first `length` bytes after `skipped`.
    std::string text(std::size_t skipped, std::size_t length) const { return texts_.substr(skipped, length); }

    // The browser language changed: its separators are read again when next needed.
    void languageChanged() { separatorsRead_ = false; }

    // "Berechnen": the message where a number is missing, or the new result line and whether
    // screen readers are told of it.
    JsonObject calculate(const std::string& weight, const std::string& height) {
        const auto [message, announce] = resultLine_.calculate(weight, height, numberFormat().settings());
        if (message) return JsonObject().text("message", *message);
        return JsonObject().flag("announce", announce).object("result", Result(resultLine_));
    }
    JsonObject clearResult() {
        resultLine_.clear();
        return Result(resultLine_);
    }

    // The spinner's arrows under the left mouse button, the pointer over the arrow it is over.
    JsonObject pointer(ArrowEvent event, Arrow at, const std::string& heightText) {
        return shown(heightText, [&] {
            switch (event) {
            case ArrowEvent::Press: arrows_.press(at); break;
            case ArrowEvent::DoubleClick: arrows_.doubleClick(at); break;
            case ArrowEvent::MoveTo: arrows_.moveTo(at); break;
            case ArrowEvent::Release: arrows_.release(at); break;
            }
        });
    }
    // A finger or a pen on the arrows, at the event's time.
    JsonObject tap(Arrow at, double timeMs, const std::string& heightText) {
        return shown(heightText, [&] { arrows_.tap(at, timeMs); });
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
        numberFormat();
        box_.shown = heightText;
        return model_.positionInBox();
    }

    // The answer the page is reading, kept until its next call.
    const char* answer(const JsonObject& answer) {
        answer_ = answer.json();
        return answer_.c_str();
    }

private:
    // The separators as the browser's language writes them, asked of the page when first needed
    // (Intl's first answer is slow in a new renderer, and the page is ready without it) and after
    // each change of the language.
    const korpometer::NumberFormat& numberFormat() {
        if (!separatorsRead_) {
            constexpr int kRoom = 16;
            char decimal[kRoom], thousands[kRoom];
            page::separators(decimal, thousands, kRoom);
            answers_ = {AnswerFromText(decimal), AnswerFromText(thousands)};
            numberFormat_.reread();
            separatorsRead_ = true;
        }
        return numberFormat_;
    }

    // What the page shows of the spinner after an event: the height box's text, the height as
    // screen readers are told it, whether an arrow is held and which looks pressed.
    template <typename Event> JsonObject shown(const std::string& heightText, Event event) {
        numberFormat();
        box_.shown = heightText;
        event();
        return JsonObject()
            .text("heightText", box_.shown)
            .number("height", model_.positionInBox())
            .flag("held", arrows_.held() != Arrow::None)
            .object("looksPressed", JsonObject().flag("up", arrows_.looksPressed(Arrow::Up)).flag("down", arrows_.looksPressed(Arrow::Down)));
    }

    PageBox box_;
    PageTimer timer_;
    std::string texts_;
    korpometer::LocaleSeparatorAnswers answers_;
    bool separatorsRead_ = false;
    korpometer::NumberFormat numberFormat_;
    korpometer::UpDownModel model_;
    korpometer::ArrowButtons arrows_;
    korpometer::ResultLine resultLine_;
    std::string answer_;
};

// The pointer in whole CSS pixels from the spinner's top left corner, the spinner's size.
Arrow ArrowAt(int width, int height, int x, int y) { return korpometer::ArrowAt({width, height}, {x, y}); }

} // namespace

// What the library offers the page: its exports, by these names (web/border.json lists them).
// Texts come in the rules' text buffer (korpometer_texts), each by its length in bytes.
extern "C" {

// What the page compares and hands in: the enums' values by name.
// Written by the compiler, so that the page's first call runs none of the C++ library's text code.
const char* korpometer_library() {
    static constexpr auto names = [] {
        return ConstantJson()
            .object("Key", Named<korpometer::Key>({{"Up", korpometer::Key::Up}, {"Down", korpometer::Key::Down}, {"Other", korpometer::Key::Other}}))
            .object("ArrowEvent", Named<ArrowEvent>({{"Press", ArrowEvent::Press}, {"DoubleClick", ArrowEvent::DoubleClick},
                                                     {"MoveTo", ArrowEvent::MoveTo}, {"Release", ArrowEvent::Release}}))
            .object("WheelOver", Named<korpometer::WheelOver>({{"HeightBox", korpometer::WheelOver::HeightBox},
                                                               {"Spinner", korpometer::WheelOver::Spinner},
                                                               {"Elsewhere", korpometer::WheelOver::Elsewhere}}))
            .json();
    }();
    return names.c_str();
}

// Where the focus goes first: the place in the tab order of the first of its `controls` that can
// take it (bit `place` of canTakeFocus set), or -1 where none can.
int korpometer_first_focus(int controls, unsigned canTakeFocus) {
    std::vector<std::optional<int>> places(static_cast<std::size_t>(controls));
    for (int place = 0; place < controls; ++place) places[static_cast<std::size_t>(place)] = place;
    const auto first = korpometer::FirstFocus<std::optional<int>>(places, [&](const std::optional<int>& place) { return (canTakeFocus >> *place & 1u) != 0; });
    return first.value_or(-1);
}

WindowRules* korpometer_window_rules(int minimum, int maximum, int position) { return new WindowRules(minimum, maximum, position); }

char* korpometer_texts(WindowRules* rules, std::size_t bytes) { return rules->texts(bytes); }

void korpometer_language_changed(WindowRules* rules) { rules->languageChanged(); }

const char* korpometer_calculate(WindowRules* rules, std::size_t weightLength, std::size_t heightLength) {
    return rules->answer(rules->calculate(rules->text(0, weightLength), rules->text(weightLength, heightLength)));
}

const char* korpometer_clear_result(WindowRules* rules) { return rules->answer(rules->clearResult()); }

// The left mouse button on the arrows, or where it went, the pointer in whole CSS pixels from the
// spinner's top left corner.
const char* korpometer_pointer(WindowRules* rules, ArrowEvent event, int width, int height, int x, int y, std::size_t length) {
    return rules->answer(rules->pointer(event, ArrowAt(width, height, x, y), rules->text(0, length)));
}

const char* korpometer_tap(WindowRules* rules, int width, int height, int x, int y, double timeMs, std::size_t length) {
    return rules->answer(rules->tap(ArrowAt(width, height, x, y), timeMs, rules->text(0, length)));
}

const char* korpometer_taken_away(WindowRules* rules, std::size_t length) {
    return rules->answer(rules->takenAway(rules->text(0, length)));
}

const char* korpometer_tick(WindowRules* rules, std::size_t length) { return rules->answer(rules->tick(rules->text(0, length))); }

const char* korpometer_key(WindowRules* rules, korpometer::Key key, bool shift, bool control, bool alt, bool meta, std::size_t length) {
    return rules->answer(rules->key(key, {shift, control, alt, meta}, rules->text(0, length)));
}

const char* korpometer_wheel(WindowRules* rules, korpometer::WheelOver over, int vertical, int horizontal, std::size_t length) {
    return rules->answer(rules->wheel(over, {vertical, horizontal}, rules->text(0, length)));
}

int korpometer_height_in(WindowRules* rules, std::size_t length) { return rules->heightIn(rules->text(0, length)); }

} // extern "C"
