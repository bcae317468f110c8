// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under a storm of random input from a fixed seed: clicks everywhere but on
// "Beenden", typing, held arrows, wheel, keys with and without modifiers and regional settings
// changes, every message box closed as it opens. After each event the window must be
// consistent.
#include "form_fixture.h"

#include <QRegularExpression>
#include <QTimer>
#include <QWheelEvent>

#include <optional>
#include <random>

// Sends 3000 random events to the form's widgets and checks the window's state after each one. An
// event that opens a message box returns only once the box is closed, so the timer that presses
// the closing key has to be running before the loop starts. That timer and OneEvent draw from the
// same generator, so adding or removing a single draw changes the events that follow.
class StormTest : public QObject {
    Q_OBJECT

private:
    std::optional<FormFixture> window_;
    std::mt19937 random_{20261214};

    // Gives 0 to n - 1; n must be positive, since 0 would divide by zero.
    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    template <typename T> T* control(const char* name) { return window_->control<T>(name); }

    // The qMax keeps Below's argument positive for a widget with no width or height, which then
    // gets coordinate 0.
    QPoint AnywhereIn(QWidget* widget) { return QPoint(Below(qMax(1, widget->width())), Below(qMax(1, widget->height()))); }

    QWidget* AnyControlButBeenden() {
        static const char* const kNames[] = {"Button1", "Edit1", "Edit2", "UpDown1", "Image1", "Label1", "Label2", "Label3", "Label4"};
        return control<QWidget>(kNames[Below(std::size(kNames))]);
    }

    QString AnyText() {
        static const QString kAlphabet = QStringLiteral("0123456789,.-+eE abcInfNa\t");
        QString text;
        // Below(8) sets the length once, so texts have 0 to 7 characters, and an empty one types
        // nothing.
        for (int i = Below(8); i > 0; --i) text += kAlphabet[Below(static_cast<int>(kAlphabet.size()))];
        return text;
    }

    Qt::KeyboardModifiers AnyModifiers() {
        static const Qt::KeyboardModifier kModifiers[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier};
        Qt::KeyboardModifiers modifiers;
        // Half the draws carry no modifier and the others exactly one; combinations don't occur.
        if (Below(2) == 0) modifiers |= kModifiers[Below(4)];
        return modifiers;
    }

    void OneEvent() {
        // Cases that share a branch weigh double: clicks and single keys each get 2 of 9 draws,
        // the others 1 of 9.
        switch (Below(9)) {
        case 0: case 1: {
            QWidget* target = AnyControlButBeenden();
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, AnywhereIn(target));
            break;
        }
        case 2: {
            QLineEdit* box = control<QLineEdit>(Below(2) ? "Edit1" : "Edit2");
            if (Below(2)) box->clear();
            QTest::keyClicks(box, AnyText());
            break;
        }
        case 3: { // an arrow held for a while and released anywhere
            TUpDown* spinner = window_->spinner();
            QTest::mousePress(spinner, Qt::LeftButton, Qt::NoModifier, AnywhereIn(spinner));
            if (Below(6) == 0) QTest::qWait(Below(500)); // long enough, now and then, for repeats
            // The release point is drawn in form coordinates and shifted into the spinner's. With
            // the spinner at (370, 141), form point (380, 150) becomes (10, 9), while points left
            // of or above it turn negative.
            QTest::mouseRelease(spinner, Qt::LeftButton, Qt::NoModifier, AnywhereIn(&window_->form()) - spinner->pos());
            break;
        }
        case 4: {
            // Two draws in three go straight to the height box; the third can still pick it among
            // the other controls.
            QWidget* target = Below(3) ? static_cast<QWidget*>(window_->height()) : AnyControlButBeenden();
            const QPointF at = AnywhereIn(target);
            // The vertical delta runs from -240 to 240, up to two notches of 120 either way, and
            // includes 0 and fractions of a notch.
            QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, Below(481) - 240), Qt::NoButton, AnyModifiers(),
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
            break;
        }
        case 5: case 6: {
            static const Qt::Key kKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return,
                                            Qt::Key_Space, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_1, Qt::Key_Comma};
            // With no focus widget the key goes to the form, so keyClick always has a target.
            QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &window_->form();
            QTest::keyClick(focused, kKeys[Below(std::size(kKeys))], AnyModifiers());
            break;
        }
        case 7: {
            static const korpometer::NumberFormatSettings kChoices[] = {{',', '.'}, {'.', ','}, {',', ' '}, {'.', '\''}};
            // Only changes what the next read of the settings returns, so it must precede the
            // LocaleChange event, which sendEvent delivers before returning.
            window_->changeUserSettings(kChoices[Below(std::size(kChoices))]);
            QEvent localeChange(QEvent::LocaleChange);
            QApplication::sendEvent(&window_->form(), &localeChange);
            break;
        }
        default:
            QTest::mouseMove(AnyControlButBeenden(), QPoint(1, 1));
            break;
        }
    }

private slots:
    void windowStaysConsistent() {
        window_.emplace(korpometer::test::kGerman);
        TUpDown* spinner = window_->spinner();
        QLineEdit* height = window_->height();
        QLabel* resultLine = window_->resultLine();

        // Closes every message box as soon as it is up, with one of the keys that close it.
        QTimer closer;
        int messages = 0;
        // Fires inside the message box's nested event loop, while OneEvent is still waiting for
        // the box to close.
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++messages;
                QTest::keyClick(box, Below(2) ? Qt::Key_Escape : Qt::Key_Return);
            }
        });
        closer.start(5);

        int steps = 0;
        connect(spinner, &TUpDown::changing, this, [&](bool&) { ++steps; });
        // Accepts nothing, 0, a whole number of up to 15 digits, or an exponent from E15 to E18.
        // The fraction may not end in 0: "2,5E15" passes, "2,50E15" and "-0" don't. Either decimal
        // separator is allowed because the settings change during the run.
        const QRegularExpression wellFormed(QStringLiteral(
            "^Dein BMI beträgt: (0|-?[1-9][0-9]{0,14}|-?[1-9]([.,][0-9]*[1-9])?E1[5-8])$"));

        for (int event = 0; event < 3000; ++event) {
            const int stepsBefore = steps;
            OneEvent();
            // Compared only after a step, because typing can leave text in the height box that is
            // no valid position.
            if (steps != stepsBefore) QCOMPARE(height->text(), QString::number(spinner->position()));
            const QString line = resultLine->text();
            QVERIFY2(line.isEmpty() || wellFormed.match(line).hasMatch(), qPrintable(line));
            QVERIFY(QApplication::focusWidget() != spinner);
            QVERIFY(spinner->position() >= 140 && spinner->position() <= 200);
        }
        qInfo("3000 events: %d spinner steps, %d message boxes closed", steps, messages);
        QVERIFY(steps > 50);   // the storm did reach the spinner
        QVERIFY(messages > 0); // and the message box
    }
};

int main(int argc, char* argv[]) { return RunWindowTests<StormTest>(argc, argv); }

#include "storm_test.moc"
