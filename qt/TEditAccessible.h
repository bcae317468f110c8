// SPDX-License-Identifier: GPL-3.0-or-later
// A number box as screen readers meet it: editable text they read, select in and type into; and
// where the spinner is bound to it, the spin button it works as, whose value is the number it
// shows, between the spinner's minimum and maximum. A screen reader speaks the value changes of
// the control that has the focus, and the focus is in the box, not on the spinner.
//
// Written out in full because Qt's own accessible for a line edit (QAccessibleLineEdit) is private
// to Qt Widgets in Qt 6.4 (Debian 12) and Qt 6.8 (Debian 13) alike: nothing outside Qt may derive
// from it. Should a Qt version make it public, derive from it and keep only the role, the state
// and the value here; the accessibility and screen-reader tests say whether the text parts still
// answer as before.
#pragma once

#include "THeightValue.h"

#include <QAccessibleWidget>

class TEdit;

class TEditAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface,
                        public THeightValue {
public:
    explicit TEditAccessible(TEdit* edit);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Text
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Editable text
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    TEdit* edit() const;
    // Value, where the spinner is bound
    TUpDown* spinner() const override;
};
