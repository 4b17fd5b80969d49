// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one form of every question about a list of changes (changes not saved
// yet, changes an update took, changes to set on a file another program
// wrote): a text, the changes one a line, the question, and two or three
// buttons. Each caller gives its own texts and object names, so tests find
// each question by what it is.

#include "ChangeList.h"

#include <QString>

#include <optional>

class QWidget;

struct ChangesQuestionButton {
    QString text;
    const char* objectName = "";
};

struct ChangesQuestion {
    const char* dialogName = "";  // the dialog's object name
    const char* listName = "";    // the label that holds the text, the list and the question
    QString heading;              // above the list
    ChangeList changes;
    QString question;                                  // below the list
    ChangesQuestionButton defaultButton;               // Enter
    ChangesQuestionButton escapeButton;                // Escape, and the window's close button
    std::optional<ChangesQuestionButton> asideButton;  // set apart on the left
    bool wrapText = false;                             // long sentences wrap; a plain list keeps one change a line
};

enum class ChangesAnswer { Default, Escape, Aside };

// Shows the question modal to owner and returns the button the player
// chose. It is asked between actions, never while one runs.
ChangesAnswer AskAboutChanges(QWidget* owner, const ChangesQuestion& question);
