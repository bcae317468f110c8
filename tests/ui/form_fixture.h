// A shown, active main window whose "system" number format the test decides.
#pragma once

#include "ui/NumberFormat.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QTest>

#include <memory>

class FormFixture {
public:
    explicit FormFixture(korpometer::NumberFormatSettings userSettings)
        : userSettings_(userSettings), numberFormat_([this] { return userSettings_; }), form_(numberFormat_) {
        form_.show();
        QApplication::setActiveWindow(&form_);
        if (!QTest::qWaitForWindowActive(&form_)) qFatal("the main window did not become active");
    }

    TForm1& form() { return form_; }

    template <typename T> T* control(const char* name) {
        T* found = form_.findChild<T*>(name);
        if (found == nullptr) qFatal("no control %s", name);
        return found;
    }

    // What the system answers from now on when the separators are read again.
    void changeUserSettings(korpometer::NumberFormatSettings settings) { userSettings_ = settings; }

private:
    korpometer::NumberFormatSettings userSettings_;
    NumberFormat numberFormat_;
    TForm1 form_;
};

inline constexpr korpometer::NumberFormatSettings kGerman{',', '.'};
inline constexpr korpometer::NumberFormatSettings kEnglish{'.', ','};
