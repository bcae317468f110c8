// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message box: the application title as caption, the text, and one "&OK".
#pragma once

class QString;
class QWidget;

// Modal over the whole program while open; returns when the user has closed it.
void ShowMessage(QWidget* owner, const QString& text);
