// SPDX-License-Identifier: GPL-3.0-or-later
#include "TEdit.h"

#include <QAccessible>
#include <QStyle>
#include <QStyleOptionFrame>

// Qt tells screen readers of the selection and the caret before it tells them of the focus, and
// Orca takes them, in a box it was not at, as news within the text rather than as arriving at the
// box: it would say nothing for an empty box, and the selected height before the box's name. Told
// of both once more, after the focus, Orca drops the earlier ones as outdated, announces the box
// on the focus, and then finds the selection and the caret as they were. Qt 6.4 and Qt 6.8 both
// send them in that order, so both need this; when a Qt version tells of the focus first, it
// goes: the screen-reader test (each box's name heard on the focus) says whether it still must.
void TEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus()) return;
            const int start = hasSelectedText() ? selectionStart() : cursorPosition();
            QAccessibleTextSelectionEvent selection(this, start, start + static_cast<int>(selectedText().size()));
            selection.setCursorPosition(cursorPosition());
            QAccessible::updateAccessibility(&selection);
            QAccessibleTextCursorEvent caret(this, cursorPosition());
            QAccessible::updateAccessibility(&caret);
        },
        Qt::QueuedConnection);
}

QRect TEdit::characterRect(int offset) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    const QString shown = displayText();
    // The caret stands where the text before it ends: the caret's place tells how far the text
    // has scrolled, and the width of the text before a character tells where that starts.
    const int scrolled = metrics.horizontalAdvance(shown.left(cursorPosition())) - (cursorRect().center().x() - contents.x());
    const int left = contents.x() + metrics.horizontalAdvance(shown.left(offset)) - scrolled;
    const QRect local(left, contents.y(), metrics.horizontalAdvance(shown.mid(offset, 1)), contents.height());
    return QRect(mapToGlobal(local.topLeft()), local.size());
}
