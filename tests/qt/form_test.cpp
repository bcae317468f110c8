// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven in-process: the calculate action, its message, focus, tab order, the
// result label's growth and a change of regional settings.
#include "expected_guidance.h"
#include "form_fixture.h"
#include "message_box_watcher.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QScreen>
#include <QTimer>

#include <optional>

namespace {

// What 70 kg and 175 cm mean, as the behaviour library says it in German.
QString Guidance() { return QString::fromStdString(korpometer::test::GuidanceFor("70", "175", korpometer::test::kGerman)); }

} // namespace

class FormTest : public QObject {
    Q_OBJECT

private:
    std::optional<FormFixture> window_;

    TForm1* form() { return &window_->form(); }
    QLineEdit* weight() { return window_->weight(); }
    QLineEdit* height() { return window_->height(); }
    QLabel* resultLine() { return window_->resultLine(); }
    void clickBerechnen() { QTest::mouseClick(window_->berechnen(), Qt::LeftButton); }

    // Clicks "Berechnen" expecting the message; the box is closed with the given key.
    SeenMessageBox clickBerechnenExpectingMessage(Qt::Key closingKey = Qt::Key_Return) {
        MessageBoxWatcher watcher(closingKey);
        clickBerechnen();
        if (!watcher.seen()) qWarning("no message box appeared");
        return watcher.box();
    }

private slots:
    void init() { window_.emplace(korpometer::test::kGerman); }
    void cleanup() { window_.reset(); }

    void emptyWeightAtStartShowsTheMessage() {
        const SeenMessageBox box = clickBerechnenExpectingMessage();
        QCOMPARE(box.title, QStringLiteral("Korpometer"));
        QCOMPARE(box.text, QStringLiteral("Du musst eine Zahl eingeben!"));
        QVERIFY(!box.textFocusable);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QStringList{QStringLiteral("&OK")});
        QCOMPARE(box.defaultButton, QStringLiteral("&OK"));
        QVERIFY(box.applicationModal);
        QCOMPARE(box.owner, form());
        QCOMPARE(box.frame.center(), form()->screen()->geometry().center());
        QCOMPARE(resultLine()->text(), QString());
    }

    // The line, and what it means as its tooltip and, for screen readers, its description.
    void typicalCalculationShowsTheResultLineAndItsGuidance() {
        weight()->setText(QStringLiteral("70"));
        height()->setText(QStringLiteral("175"));
        clickBerechnen();
        QCOMPARE(resultLine()->text(), QStringLiteral("Dein BMI beträgt: 23"));
        QCOMPARE(resultLine()->toolTip(), Guidance());
        QCOMPARE(resultLine()->accessibleDescription(), Guidance());
    }

    void resultLabelGrowsFromItsCorner() {
        weight()->setText(QStringLiteral("70"));
        height()->setText(QStringLiteral("175"));
        clickBerechnen();
        QLabel* label = resultLine();
        QCOMPARE(label->pos(), QPoint(41, 240));
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->width() > 100);
    }

    // The window shows the message and leaves the label alone when the calculation fails.
    void failureKeepsTheEarlierResult() {
        weight()->setText(QStringLiteral("70"));
        height()->setText(QStringLiteral("175"));
        clickBerechnen();
        weight()->clear();
        const SeenMessageBox box = clickBerechnenExpectingMessage();
        QCOMPARE(box.text, QStringLiteral("Du musst eine Zahl eingeben!"));
        QCOMPARE(resultLine()->text(), QStringLiteral("Dein BMI beträgt: 23"));
        QCOMPARE(resultLine()->toolTip(), Guidance());
    }

    void messageClosesWithEscapeAndGivesTheFocusBack() {
        height()->setFocus();
        MessageBoxWatcher watcher(Qt::Key_Escape);
        form()->Button1Click(nullptr);
        QVERIFY(watcher.seen());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), height());
    }

    void focusStartsOnBerechnenAndTabsPastTheSpinner() {
        QCOMPARE(QApplication::focusWidget(), window_->berechnen());
        const char* order[] = {"Edit1", "Edit2", "Button2", "Button1"};
        for (const char* name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
    }

    // Return and keypad Enter press the focused button, as Space does.
    void keysPressTheFocusedBerechnen_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
    }
    void keysPressTheFocusedBerechnen() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        weight()->setText(QStringLiteral("70"));
        height()->setText(QStringLiteral("175"));
        window_->berechnen()->setFocus();
        QTest::keyClick(window_->berechnen(), key, modifiers);
        QCOMPARE(resultLine()->text(), QStringLiteral("Dein BMI beträgt: 23"));
    }

    // In the boxes Return and Enter stay plain keys: no calculation.
    void returnInABoxDoesNotCalculate() {
        weight()->setText(QStringLiteral("70"));
        height()->setText(QStringLiteral("175"));
        for (QLineEdit* box : {weight(), height()}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        }
        QCOMPARE(resultLine()->text(), QString());
    }

    // Each ends the running event loop as a click on "Beenden" does. (The offscreen platform has
    // no desktop Quit keys: Ctrl+Q is tested end to end.)
    void keysEndTheProgram_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return on Beenden") << "Button2" << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter on Beenden") << "Button2" << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void keysEndTheProgram() {
        QFETCH(QString, focused);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QWidget* target = window_->control<QWidget>(focused.toLatin1().constData());
        target->setFocus();
        QTimer::singleShot(0, [=] { QTest::keyClick(target, key, modifiers); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // the key did nothing
        QCOMPARE(QApplication::exec(), 0);
    }

    void regionalSettingsChangeIsReadForTheNextCalculation() {
        weight()->setText(QStringLiteral("72.5"));
        height()->setText(QStringLiteral("175"));
        QCOMPARE(clickBerechnenExpectingMessage().text, QStringLiteral("Du musst eine Zahl eingeben!"));

        window_->changeUserSettings(korpometer::test::kEnglish);
        QEvent localeChange(QEvent::LocaleChange);
        QApplication::sendEvent(form(), &localeChange);
        clickBerechnen();
        QCOMPARE(resultLine()->text(), QStringLiteral("Dein BMI beträgt: 24"));
    }

    // What screen readers meet, asked as they ask: the window as a window with its title; the
    // result line as a notification, saying the line and then what it means; the height box as the
    // spin button it works as, the height its value, its text to read; the weight box as text.
    void screenReadersMeetTheWindowTheResultLineAndTheBoxes() {
        weight()->setText(QStringLiteral("70"));
        height()->setText(QStringLiteral("175"));
        clickBerechnen();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&window_->form());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Korpometer"));

        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(resultLine());
        QCOMPARE(line->role(), QAccessible::Notification);
        QCOMPARE(line->text(QAccessible::Name), QStringLiteral("Dein BMI beträgt: 23"));
        QCOMPARE(line->text(QAccessible::Description), Guidance());

        QAccessibleInterface* heightBox = QAccessible::queryAccessibleInterface(height());
        QCOMPARE(heightBox->role(), QAccessible::SpinBox);
        QAccessibleValueInterface* value = heightBox->valueInterface();
        QCOMPARE((QList<int>{value->currentValue().toInt(), value->minimumValue().toInt(), value->maximumValue().toInt()}),
                 (QList<int>{175, 140, 200}));
        height()->setSelection(1, 2);
        QAccessibleTextInterface* text = heightBox->textInterface();
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE((QList<int>{text->characterCount(), start, end, text->cursorPosition()}), (QList<int>{3, 1, 3, 3}));
        QCOMPARE(text->text(0, 3), QStringLiteral("175"));
        QVERIFY(heightBox->editableTextInterface() != nullptr);

        QAccessibleInterface* weightBox = QAccessible::queryAccessibleInterface(weight());
        QCOMPARE(weightBox->role(), QAccessible::EditableText);
        QCOMPARE(weightBox->valueInterface(), nullptr);
    }

    void pictureAndHeightBoxAreDescribed() {
        QCOMPARE(window_->control<QWidget>("Image1")->accessibleName(), QStringLiteral("Waage"));
        QCOMPARE(height()->accessibleDescription(), QStringLiteral("Von 140 bis 200 cm"));
    }

    // The scale picture is compiled into the program and shown at its own size.
    void pictureShowsTheScale() {
        const QLabel* picture = window_->control<QLabel>("Image1");
        QCOMPARE(picture->pixmap().size(), QSize(50, 50));
        QCOMPARE(picture->size(), QSize(50, 50));
    }

    // The faces the system picks for the labels must fit the fixed layout.
    void labelTextsFitTheirBoxes() {
        for (const char* name : {"Label1", "Label3", "Label4"}) {
            QLabel* label = window_->control<QLabel>(name);
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), name);
            QVERIFY2(metrics.height() <= label->height(), name);
        }
    }
};

int main(int argc, char* argv[]) { return RunWindowTests<FormTest>(argc, argv); }

#include "form_test.moc"
