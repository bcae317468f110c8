// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLiveLabel.h"

#include <QAccessible>

void TLiveLabel::announce() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 tells screen readers an announcement: the line, then what it means.
    for (const QString& said : {text(), accessibleDescription()}) {
        QAccessibleAnnouncementEvent announcement(this, said);
        QAccessible::updateAccessibility(&announcement);
    }
#else
    // Qt 6.4 (Debian 12) has no announcement; a notification that appears is read out: Orca
    // speaks one on "showing", also one that is already on the screen, with its description.
    // Goes with Qt 6.4: once no supported release builds with a Qt older than 6.8, only the
    // announcement above stays (the screen-reader test on Debian 12 is what proves this path).
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
