// SPDX-License-Identifier: GPL-3.0-or-later
#include "TEditAccessible.h"

#include "TEdit.h"
#include "TUpDown.h"

// Answers screen readers from the live TEdit: it keeps no copy of the text, caret or selection, so
// each reply is what the box holds at that moment. A caller first asks interface_cast which sets
// of questions it may put, then calls the matching methods. Deleting and inserting both end in
// replaceText, so a rule on editing belongs there.
TEditAccessible::TEditAccessible(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

TEdit* TEditAccessible::edit() const { return static_cast<TEdit*>(widget()); }

// Asked each time: the spinner is bound after the box is made.
QAccessible::Role TEditAccessible::role() const {
    // Tests the same condition as interface_cast does for the value, so a box that calls itself a
    // spin button also has a value to give.
    return edit()->upDown() != nullptr ? QAccessible::SpinBox : QAccessible::EditableText;
}

QAccessible::State TEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString TEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return edit()->text();
    return QAccessibleWidget::text(t);
}

void* TEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
    case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface*>(this);
    case QAccessible::ValueInterface:
        // THeightValue uses spinner() without a null test, so its interface is given out only
        // while a spinner is bound. The casts matter: each base lies at its own address within the
        // object, and a void* carries no type to correct it by.
        return edit()->upDown() != nullptr ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    default: return QAccessibleWidget::interface_cast(type);
    }
}

// One selection at most: the box's.
void TEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + edit()->selectionLength();
}

int TEditAccessible::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

// The box holds one selection, so adding one replaces what was selected.
void TEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) edit()->deselect();
}

void TEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit wants a start and a length: offsets 1 to 3 become start 1, length 2.
    if (selectionIndex == 0) edit()->setSelection(startOffset, endOffset - startOffset);
}

int TEditAccessible::cursorPosition() const { return edit()->cursorPosition(); }

void TEditAccessible::setCursorPosition(int position) { edit()->setCursorPosition(position); }

QString TEditAccessible::text(int startOffset, int endOffset) const {
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

int TEditAccessible::characterCount() const { return static_cast<int>(edit()->text().size()); }

QRect TEditAccessible::characterRect(int offset) const { return edit()->characterRect(offset); }

int TEditAccessible::offsetAtPoint(const QPoint& point) const { return edit()->cursorPositionAt(edit()->mapFromGlobal(point)); }

// Moving the caret to the end and back to the start brings the whole stretch into view.
void TEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    edit()->setCursorPosition(endIndex);
    // The caret stays at startIndex afterwards.
    edit()->setCursorPosition(startIndex);
}

// The box has one face and colour throughout: one run of no attributes over the whole text.
QString TEditAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TEditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void TEditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void TEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // QLineEdit::setText works on a read-only box too, so this test is what keeps its text
    // unchanged.
    if (edit()->isReadOnly()) return;
    // Replacing 1 to 3 of "175" with "80" gives "180". Setting the whole text also moves the caret
    // to the end and clears the undo history.
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}

TUpDown* TEditAccessible::spinner() const { return edit()->upDown(); }
