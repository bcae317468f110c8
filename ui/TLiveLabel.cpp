// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLiveLabel.h"

#include "InstallAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class TLiveLabelAccessible : public QAccessibleWidget {
public:
    explicit TLiveLabelAccessible(TLiveLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    // Its name is what it says, as any label's.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return static_cast<TLiveLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

TLiveLabel::TLiveLabel(QWidget* parent) : TLabel(parent) { InstallAccessible<TLiveLabel, TLiveLabelAccessible>(); }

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
    // Goes with Qt 6.4.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
