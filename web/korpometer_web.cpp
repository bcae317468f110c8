// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour library as the web page meets it: one object for the window's rules, driven by
// the page's events and answering with what the page is to show. The page keeps the height box's
// text, handing it in with every event that may step the spinner and taking back what the step
// leaves there (PageBox), the repeat timer (PageTimer), the changing handler and the browser
// language's separators; everything else is decided here, as in the desktop windows.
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

#include <optional>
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

// The separators of the browser's language, as the page reads them from Intl.
struct Separators {
    std::string decimal;
    std::string thousands;
};

// The height box's text for the length of one event: handed in by the page, read and written by
// the spinner, handed back.
class PageBox : public korpometer::SpinnerBox {
public:
    std::string shown;
    std::string text() const override { return shown; }
    void setText(const std::string& text) override { shown = text; }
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

// Where the pointer is in the spinner, in whole CSS pixels from its top left corner, and how large
// the spinner is.
struct PointerInSpinner {
    int width;
    int height;
    int x;
    int y;
};

// What the page shows of the spinner after an event: the height box's text, the height as screen
// readers are told it, and which arrow looks pressed.
struct SpinnerShown {
    std::string heightText;
    int height;
    Arrow looksPressed;
};

// A key or a wheel event in the height box: whether it goes no further (the page's default for
// it prevented), and what the spinner shows after it.
struct InputAnswer {
    bool goesNoFurther;
    SpinnerShown spinner;
};

// The result line and what it means, as the page shows them.
struct ResultShown {
    std::string line;
    std::string guidance;
};

// "Berechnen": the message where a number is missing, or the new result line, and whether
// screen readers are told of it.
struct CalculationShown {
    bool showMessage;
    std::string message;
    bool announce;
    ResultShown result;
};

// Which of the tab order takes the focus where none has it.
struct FocusTaker {
    bool found;
    int index;
};

class WindowRules {
public:
    // page: the page's repeat timer, changing handler and separators (page.separators(), what
    // Intl says for the browser's language, asked when first needed: Intl's first answer is slow
    // in a new renderer, and the page is ready without it).
    WindowRules(val page, int minimum, int maximum, int position)
        : page_(page), timer_(page), numberFormat_([this] { return korpometer::SettingsFromAnswers(answers_); }),
          arrows_(timer_, [this](Arrow arrow) { model_.step(arrow); }) {
        model_.setMinimum(minimum);
        model_.setMaximum(maximum);
        model_.setPosition(position);
        model_.bind(box_, numberFormat_);
        // Before each step the page's changing handler runs, as the desktop windows' do, and may
        // hold the step back.
        model_.onChanging([this](bool& allowChange) { allowChange = page_.call<bool>("changing"); });
    }

    // The browser's language changed: the separators are read again.
    void setSeparators(const Separators& separators) {
        answers_ = {AnswerFromText(separators.decimal), AnswerFromText(separators.thousands)};
        separatorsRead_ = true;
        numberFormat_.reread();
    }

    CalculationShown calculate(const std::string& weight, const std::string& height) {
        readSeparatorsOnce();
        const auto [message, announce] = resultLine_.calculate(weight, height, numberFormat_.settings());
        return {message.has_value(), std::string(message.value_or("")), announce, result()};
    }
    ResultShown clearResult() {
        resultLine_.clear();
        return result();
    }

    // The spinner's arrows under the left mouse button, the pointer where it is in the spinner.
    SpinnerShown press(const PointerInSpinner& at, const std::string& heightText) {
        return shown(heightText, [&] { arrows_.press(ArrowAt(at)); });
    }
    SpinnerShown doubleClick(const PointerInSpinner& at, const std::string& heightText) {
        return shown(heightText, [&] { arrows_.doubleClick(ArrowAt(at)); });
    }
    SpinnerShown moveTo(const PointerInSpinner& at, const std::string& heightText) {
        return shown(heightText, [&] { arrows_.moveTo(ArrowAt(at)); });
    }
    SpinnerShown release(const PointerInSpinner& at, const std::string& heightText) {
        return shown(heightText, [&] { arrows_.release(ArrowAt(at)); });
    }
    SpinnerShown takenAway(const std::string& heightText) {
        return shown(heightText, [&] { arrows_.takenAway(); });
    }
    SpinnerShown tick(const std::string& heightText) {
        return shown(heightText, [&] { arrows_.tick(); });
    }

    // A key in the height box, with the modifier keys held.
    InputAnswer key(korpometer::Key key, const korpometer::Modifiers& held, const std::string& heightText) {
        const Arrow direction = korpometer::KeyStep(key, held);
        return {direction != Arrow::None, shown(heightText, [&] { model_.step(direction); })};
    }
    // One wheel event, its turn away from the user positive.
    InputAnswer wheel(korpometer::WheelOver over, const korpometer::WheelTurn& turn, const std::string& heightText) {
        const Arrow direction = korpometer::WheelStep(over, turn);
        return {korpometer::WheelGoesNoFurther(over), shown(heightText, [&] { model_.step(direction); })};
    }
    // The height as screen readers are told it while the box holds the text.
    int heightIn(const std::string& heightText) {
        readSeparatorsOnce();
        box_.shown = heightText;
        return model_.positionInBox();
    }

    // Which of the tab order takes the focus where none has it: an array of whether each can.
    static FocusTaker firstFocus(val canTakeThem) {
        const auto canTakeFocus = emscripten::vecFromJSArray<bool>(canTakeThem);
        std::vector<std::optional<std::size_t>> places(canTakeFocus.size());
        for (std::size_t i = 0; i < places.size(); ++i) places[i] = i;
        const auto first = korpometer::FirstFocus<std::optional<std::size_t>>(
            places, [&canTakeFocus](const std::optional<std::size_t>& place) { return canTakeFocus[*place]; });
        return {first.has_value(), static_cast<int>(first.value_or(0))};
    }

private:
    static Arrow ArrowAt(const PointerInSpinner& at) { return korpometer::ArrowAt({at.width, at.height}, {at.x, at.y}); }

    void readSeparatorsOnce() {
        if (!separatorsRead_) setSeparators(page_.call<Separators>("separators"));
    }

    template <typename Event> SpinnerShown shown(const std::string& heightText, Event event) {
        readSeparatorsOnce();
        box_.shown = heightText;
        event();
        const Arrow looks = arrows_.looksPressed(Arrow::Up) ? Arrow::Up : arrows_.looksPressed(Arrow::Down) ? Arrow::Down : Arrow::None;
        return {box_.shown, model_.positionInBox(), looks};
    }

    ResultShown result() const { return {resultLine_.text(), resultLine_.guidance()}; }

    val page_;
    PageBox box_;
    PageTimer timer_;
    korpometer::LocaleSeparatorAnswers answers_;
    bool separatorsRead_ = false;
    korpometer::NumberFormat numberFormat_;
    korpometer::UpDownModel model_;
    korpometer::ArrowButtons arrows_;
    korpometer::ResultLine resultLine_;
};

korpometer::FocusRing FocusRing() { return korpometer::kFocusRing; }

} // namespace

EMSCRIPTEN_BINDINGS(korpometer) {
    using namespace emscripten;
    enum_<Arrow>("Arrow").value("None", Arrow::None).value("Up", Arrow::Up).value("Down", Arrow::Down);
    enum_<korpometer::Key>("Key")
        .value("Up", korpometer::Key::Up)
        .value("Down", korpometer::Key::Down)
        .value("Other", korpometer::Key::Other);
    enum_<korpometer::WheelOver>("WheelOver")
        .value("HeightBox", korpometer::WheelOver::HeightBox)
        .value("Spinner", korpometer::WheelOver::Spinner)
        .value("Elsewhere", korpometer::WheelOver::Elsewhere);
    value_object<Separators>("Separators").field("decimal", &Separators::decimal).field("thousands", &Separators::thousands);
    value_object<korpometer::Modifiers>("Modifiers")
        .field("shift", &korpometer::Modifiers::shift)
        .field("control", &korpometer::Modifiers::control)
        .field("alt", &korpometer::Modifiers::alt)
        .field("meta", &korpometer::Modifiers::meta);
    value_object<korpometer::WheelTurn>("WheelTurn")
        .field("vertical", &korpometer::WheelTurn::vertical)
        .field("horizontal", &korpometer::WheelTurn::horizontal);
    value_object<PointerInSpinner>("PointerInSpinner")
        .field("width", &PointerInSpinner::width)
        .field("height", &PointerInSpinner::height)
        .field("x", &PointerInSpinner::x)
        .field("y", &PointerInSpinner::y);
    value_object<SpinnerShown>("SpinnerShown")
        .field("heightText", &SpinnerShown::heightText)
        .field("height", &SpinnerShown::height)
        .field("looksPressed", &SpinnerShown::looksPressed);
    value_object<InputAnswer>("InputAnswer")
        .field("goesNoFurther", &InputAnswer::goesNoFurther)
        .field("spinner", &InputAnswer::spinner);
    value_object<ResultShown>("ResultShown").field("line", &ResultShown::line).field("guidance", &ResultShown::guidance);
    value_object<CalculationShown>("CalculationShown")
        .field("showMessage", &CalculationShown::showMessage)
        .field("message", &CalculationShown::message)
        .field("announce", &CalculationShown::announce)
        .field("result", &CalculationShown::result);
    value_object<FocusTaker>("FocusTaker").field("found", &FocusTaker::found).field("index", &FocusTaker::index);
    value_object<korpometer::FocusRing>("FocusRing")
        .field("inset", &korpometer::FocusRing::inset)
        .field("width", &korpometer::FocusRing::width);

    class_<WindowRules>("WindowRules")
        .constructor<val, int, int, int>()
        .function("setSeparators", &WindowRules::setSeparators)
        .function("calculate", &WindowRules::calculate)
        .function("clearResult", &WindowRules::clearResult)
        .function("press", &WindowRules::press)
        .function("doubleClick", &WindowRules::doubleClick)
        .function("moveTo", &WindowRules::moveTo)
        .function("release", &WindowRules::release)
        .function("takenAway", &WindowRules::takenAway)
        .function("tick", &WindowRules::tick)
        .function("key", &WindowRules::key)
        .function("wheel", &WindowRules::wheel)
        .function("heightIn", &WindowRules::heightIn)
        .class_function("firstFocus", &WindowRules::firstFocus);
    function("focusRing", &FocusRing);
}
