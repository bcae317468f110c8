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

// A notification that appears is read out: Orca speaks one on "showing", also one that is
// already on the screen.
void TLiveLabel::announce() {
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
