// SPDX-License-Identifier: GPL-3.0-or-later
// The height spinner's wiring in the window: which mouse, key and wheel events reach the model
// as steps, the changing handler, focus, placement, the repeat timer, clearing the result and
// "Beenden". What a step does to the box is the behaviour library's and tested there.
#include "form_fixture.h"

#include <QAccessible>
#include <QWheelEvent>

#include <optional>

namespace {

constexpr QPoint kUpArrow{16, 7};
constexpr QPoint kDownArrow{16, 21};
constexpr QPoint kOutside{16, 60};

} // namespace

class SpinnerTest : public QObject {
    Q_OBJECT

private:
    std::optional<FormFixture> window_;
    int changingRuns_ = 0;

    TUpDown* spinner() { return window_->spinner(); }
    QLineEdit* height() { return window_->height(); }
    QLineEdit* weight() { return window_->weight(); }
    QLabel* resultLine() { return window_->resultLine(); }

    void wheelOver(QWidget* widget, int vertical, int sideways = 0) {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(sideways, vertical), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    }

    void calculate() {
        weight()->setText(QStringLiteral("70"));
        height()->setText(QStringLiteral("175"));
        QTest::mouseClick(window_->berechnen(), Qt::LeftButton);
        QCOMPARE(resultLine()->text(), QStringLiteral("Dein BMI beträgt: 23"));
    }

    void openWindow(korpometer::NumberFormatSettings settings) {
        window_.emplace(settings);
        changingRuns_ = 0;
        connect(spinner(), &TUpDown::changing, this, [this](bool&) { ++changingRuns_; });
    }

private slots:
    void init() { openWindow(korpometer::test::kGerman); }
    void cleanup() { window_.reset(); }

    void clickOnAnArrow_data() {
        QTest::addColumn<char>("thousandsSeparator");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QPoint>("arrow");
        QTest::addColumn<QString>("after");
        QTest::newRow("up") << '.' << QStringLiteral("140") << kUpArrow << QStringLiteral("141");
        QTest::newRow("down") << '.' << QStringLiteral("175") << kDownArrow << QStringLiteral("174");
        // The window's thousands separator reaches the spinner's reading: 1505, brought down.
        QTest::newRow("up from 150,5, comma groups") << ',' << QStringLiteral("150,5") << kUpArrow << QStringLiteral("200");
    }

    // One click, one step, and the changing handler runs for it even where nothing can change.
    void clickOnAnArrow() {
        QFETCH(char, thousandsSeparator);
        QFETCH(QString, before);
        QFETCH(QPoint, arrow);
        QFETCH(QString, after);
        openWindow(korpometer::NumberFormatSettings{',', thousandsSeparator});
        height()->setText(before);
        QTest::mouseClick(spinner(), Qt::LeftButton, Qt::NoModifier, arrow);
        QCOMPARE(height()->text(), after);
        QCOMPARE(changingRuns_, 1);
    }

    void stepsAtReleaseOverTheSameArrowOnly() {
        QTest::mousePress(spinner(), Qt::LeftButton, Qt::NoModifier, kUpArrow);
        QCOMPARE(height()->text(), QStringLiteral("140"));
        QTest::mouseRelease(spinner(), Qt::LeftButton, Qt::NoModifier, kDownArrow);
        QCOMPARE(height()->text(), QStringLiteral("140"));
        QTest::mousePress(spinner(), Qt::LeftButton, Qt::NoModifier, kUpArrow);
        QTest::mouseRelease(spinner(), Qt::LeftButton, Qt::NoModifier, kOutside);
        QCOMPARE(height()->text(), QStringLiteral("140"));
        QCOMPARE(changingRuns_, 0);
    }

    void doubleClickMakesTwoSteps_data() {
        QTest::addColumn<bool>("secondPress");
        QTest::newRow("press, release, double click, release") << false;
        QTest::newRow("press, release, press, double click, release") << true;
    }

    // Qt sends the second press of a double click as the double-click event; some platforms
    // send a press before it as well.
    void doubleClickMakesTwoSteps() {
        QFETCH(bool, secondPress);
        QTest::mouseClick(spinner(), Qt::LeftButton, Qt::NoModifier, kUpArrow);
        if (secondPress) QTest::mousePress(spinner(), Qt::LeftButton, Qt::NoModifier, kUpArrow);
        QTest::mouseDClick(spinner(), Qt::LeftButton, Qt::NoModifier, kUpArrow);
        QTest::mouseRelease(spinner(), Qt::LeftButton, Qt::NoModifier, kUpArrow);
        QCOMPARE(height()->text(), QStringLiteral("142"));
    }

    void otherButtonsDoNotStep() {
        QTest::mouseClick(spinner(), Qt::RightButton, Qt::NoModifier, kUpArrow);
        QTest::mouseClick(spinner(), Qt::MiddleButton, Qt::NoModifier, kUpArrow);
        QCOMPARE(height()->text(), QStringLiteral("140"));
    }

    void arrowKeysInTheHeightBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::newRow("Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << QStringLiteral("151");
        QTest::newRow("Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << QStringLiteral("149");
        QTest::newRow("keypad Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::KeypadModifier) << QStringLiteral("151");
        QTest::newRow("Shift+Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringLiteral("150");
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringLiteral("150");
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::AltModifier) << QStringLiteral("150");
        QTest::newRow("Meta+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::MetaModifier) << QStringLiteral("150");
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << Qt::KeyboardModifiers() << QStringLiteral("150");
    }

    void arrowKeysInTheHeightBox() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, after);
        height()->setText(QStringLiteral("150"));
        height()->setFocus();
        QTest::keyClick(height(), Qt::Key(key), modifiers);
        QCOMPARE(height()->text(), after);
    }

    void eachAutoRepeatedKeyStepsAndIsConsumed() {
        height()->setText(QStringLiteral("150"));
        height()->setFocus();
        height()->setCursorPosition(1);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), /*autorep=*/i > 0);
            QApplication::sendEvent(height(), &repeat);
        }
        QCOMPARE(height()->text(), QStringLiteral("153"));
        QCOMPARE(changingRuns_, 3);
    }

    void wheelOverTheHeightBoxStepsOncePerMessage_data() {
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("after");
        QTest::newRow("one notch up") << 120 << QStringLiteral("151");
        QTest::newRow("one notch down") << -120 << QStringLiteral("149");
        QTest::newRow("a fine touchpad message") << 8 << QStringLiteral("151");
        QTest::newRow("four notches at once") << 480 << QStringLiteral("151");
        QTest::newRow("no movement") << 0 << QStringLiteral("150");
    }

    void wheelOverTheHeightBoxStepsOncePerMessage() {
        QFETCH(int, delta);
        QFETCH(QString, after);
        height()->setText(QStringLiteral("150"));
        weight()->setFocus();
        wheelOver(height(), delta);
        QCOMPARE(height()->text(), after);
        QCOMPARE(QApplication::focusWidget(), weight());
    }

    // A sideways swipe on a touchpad is no wheel turn of the spinner's.
    void sidewaysWheelDoesNotStep() {
        wheelOver(height(), 0, 120);
        wheelOver(height(), 0, -120);
        QCOMPARE(height()->text(), QStringLiteral("140"));
        QCOMPARE(changingRuns_, 0);
    }

    void wheelOverTheSpinnerDoesNothing() {
        wheelOver(spinner(), 120);
        QCOMPARE(height()->text(), QStringLiteral("140"));
        QCOMPARE(changingRuns_, 0);
    }

    void spinnerNeverTakesTheFocus() {
        weight()->setFocus();
        QTest::mouseClick(spinner(), Qt::LeftButton, Qt::NoModifier, kUpArrow);
        QCOMPARE(QApplication::focusWidget(), weight());
        QCOMPARE(spinner()->focusPolicy(), Qt::NoFocus);
    }

    void spinnerFollowsTheHeightBox() {
        QCOMPARE(spinner()->geometry(), QRect(370, 141, 32, 28));
        height()->setGeometry(200, 100, 60, 30);
        QCOMPARE(spinner()->geometry(), QRect(260, 100, 32, 30));
    }

    // Real time, so only a plausible range: steps at 300, 575 and 825 ms would fit in 1 s.
    void heldArrowRepeatsOnlyWhileThePointerIsOverIt() {
        QTest::mousePress(spinner(), Qt::LeftButton, Qt::NoModifier, kUpArrow);
        QTest::mouseMove(spinner(), kOutside);
        QTest::qWait(700);
        QCOMPARE(height()->text(), QStringLiteral("140"));
        QTest::mouseMove(spinner(), kUpArrow);
        QTRY_VERIFY_WITH_TIMEOUT(height()->text().toInt() >= 141, 5000); // the timer kept running
        QTest::qWait(600);
        QTest::mouseRelease(spinner(), Qt::LeftButton, Qt::NoModifier, kOutside);
        const int reached = height()->text().toInt();
        QVERIFY2(reached >= 142 && reached <= 150, qPrintable(height()->text()));
        QTest::qWait(400);
        QCOMPARE(height()->text().toInt(), reached); // released: no more steps
    }

    // Another window brought to the front mid-press: the hold ends as a release elsewhere, so
    // neither the repeat nor a release that still comes over the arrow steps.
    void aPressTakenAwayStepsNoMore() {
        QTest::mousePress(spinner(), Qt::LeftButton, Qt::NoModifier, kUpArrow);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::qWait(700); // a hold still running would have stepped at 300 and 575 ms
        QTest::mouseRelease(spinner(), Qt::LeftButton, Qt::NoModifier, kUpArrow);
        QCOMPARE(height()->text(), QStringLiteral("140"));
    }

    void pointerEnteringTheWeightBoxClearsTheResultOnce() {
        calculate();
        QTest::mouseMove(&window_->form(), QPoint(20, 20));
        QTest::mouseMove(weight(), QPoint(10, 10));
        QCOMPARE(resultLine()->text(), QString());
        QCOMPARE(resultLine()->toolTip(), QString());
        QCOMPARE(resultLine()->accessibleDescription(), QString());

        calculate();
        QTest::mouseMove(weight(), QPoint(30, 12)); // moving inside is no new entry
        QTest::mouseClick(weight(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 12));
        QCOMPARE(resultLine()->text(), QStringLiteral("Dein BMI beträgt: 23"));

        QTest::mouseMove(&window_->form(), QPoint(20, 20));
        QTest::mouseMove(weight(), QPoint(10, 10));
        QCOMPARE(resultLine()->text(), QString());
    }

    void keyboardFocusOnTheWeightBoxKeepsTheResult() {
        QTest::mouseMove(&window_->form(), QPoint(20, 20));
        calculate();
        weight()->setFocus(Qt::TabFocusReason);
        QCOMPARE(resultLine()->text(), QStringLiteral("Dein BMI beträgt: 23"));
    }

    // A screen reader sees a spin button whose value is the box's height and whose actions
    // step the same model. (That it hears each new value is seen over AT-SPI end to end: the
    // offscreen platform drops accessibility events.)
    void screenReadersStepTheSpinner() {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spinner());
        QCOMPARE(accessible->role(), QAccessible::SpinBox);
        height()->setText(QStringLiteral("175"));
        QAccessibleValueInterface* value = accessible->valueInterface();
        QCOMPARE(value->currentValue().toInt(), 175);
        QCOMPARE(value->minimumValue().toInt(), 140);
        QCOMPARE(value->maximumValue().toInt(), 200);

        accessible->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(height()->text(), QStringLiteral("176"));
        QTest::keyClick(height(), Qt::Key_Down);
        QCOMPARE(height()->text(), QStringLiteral("175"));
        QCOMPARE(changingRuns_, 2);
    }

    // Last: it ends the running event loop the way the program's own loop ends.
    void beendenEndsTheEventLoopWithoutClosingEvents() {
        int closeEvents = 0;
        struct CloseCounter : QObject {
            int& count;
            explicit CloseCounter(int& c) : count(c) {}
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Close) ++count;
                return false;
            }
        } counter(closeEvents);
        window_->form().installEventFilter(&counter);
        QTimer::singleShot(0, [this] { QTest::mouseClick(window_->beenden(), Qt::LeftButton); });
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(closeEvents, 0);
    }
};

int main(int argc, char* argv[]) { return RunWindowTests<SpinnerTest>(argc, argv); }

#include "spinner_test.moc"
