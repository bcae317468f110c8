// SPDX-License-Identifier: GPL-3.0-or-later
// A shown, active main window whose "system" number format the test decides, and its controls
// by what they are for; and a window test program started as the program starts.
#pragma once

#include "AccessibleFactories.h"
#include "TUpDown.h"
#include "Unit1.h"
#include "Unit1Layout.h"

#include "korpometer/behaviour/number_format.h"
#include "number_formats.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class FormFixture {
public:
    explicit FormFixture(korpometer::NumberFormatSettings userSettings)
        : userSettings_(userSettings), numberFormat_([this] { return userSettings_; }), form_(numberFormat_) {
        form_.show();
        form_.activateWindow();
        if (!QTest::qWaitForWindowActive(&form_)) qFatal("the main window did not become active");
    }

    TForm1& form() { return form_; }

    template <typename T> T* control(const char* name) {
        T* found = form_.findChild<T*>(name);
        if (found == nullptr) qFatal("no control %s", name);
        return found;
    }

    QLineEdit* weight() { return control<QLineEdit>("Edit1"); }
    QLineEdit* height() { return control<QLineEdit>("Edit2"); }
    TUpDown* spinner() { return control<TUpDown>("UpDown1"); }
    QPushButton* berechnen() { return control<QPushButton>("Button1"); }
    QPushButton* beenden() { return control<QPushButton>("Button2"); }
    QLabel* resultLine() { return control<QLabel>("Label2"); }

    // What the system answers from now on when the separators are read again.
    void changeUserSettings(korpometer::NumberFormatSettings settings) { userSettings_ = settings; }

private:
    korpometer::NumberFormatSettings userSettings_;
    korpometer::NumberFormat numberFormat_;
    TForm1 form_;
};

// The test program's main: the application titled as the window definition titles it and every
// accessibility factory installed, as in the program, then the tests of `Test`.
template <typename Test> int RunWindowTests(int argc, char* argv[]) {
    QApplication::setApplicationDisplayName(QString::fromUtf8(kForm1.caption));
    QApplication application(argc, argv);
    InstallAccessibleFactories();
    Test test;
    return QTest::qExec(&test, argc, argv);
}
