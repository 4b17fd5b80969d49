// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the load and save actions ask of the window, so tests can answer.

#include "ChangeList.h"

#include <QString>
#include <optional>

class FolderPrompt {
public:
    virtual ~FolderPrompt() = default;
    // The chosen folder, or nothing on Cancel. startFolder may be empty.
    virtual std::optional<QString> askFolder(const QString& startFolder) = 0;
};

class NumberPrompt {
public:
    virtual ~NumberPrompt() = default;
    // The text exactly as confirmed with OK, or nothing on Cancel/Escape/close.
    virtual std::optional<QString> askNumber(const QString& defaultNumber) = 0;
    // The same question with the list of what the save will change shown
    // above the number; a prompt that cannot show it asks as above.
    virtual std::optional<QString> askNumberShowingChanges(const QString& defaultNumber, const ChangeList& changes)
    {
        Q_UNUSED(changes);
        return askNumber(defaultNumber);
    }
    // The question in place of the number for a game file kept as plain
    // text, which is saved without encoding: the list of what the save will
    // change, to confirm (true) or cancel. A prompt that cannot ask it
    // answers no, and nothing is saved.
    virtual bool confirmPlainSave(const ChangeList& changes)
    {
        Q_UNUSED(changes);
        return false;
    }
};

class ActionReporter {
public:
    virtual ~ActionReporter() = default;
    virtual void showError(const QString& message) = 0;    // a stop-icon box in the window
    virtual void showHint(const QString& message) = 0;     // an information box: what to do first, nothing failed
    virtual void showSuccess(const QString& message) = 0;  // a short note that goes away by itself
    virtual void showStopped(const QString& message) = 0;  // the same kind of note: the player stopped the action
};
