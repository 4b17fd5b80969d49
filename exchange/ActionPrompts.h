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

// What the player answers when the number typed is not the one the game's
// file is encoded with: keep the file's own number (the safe answer), use the
// typed one all the same, or go back to the number.
enum class OtherNumberAnswer { KeepFilesOwn, UseTyped, TypeAgain };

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
    // The same question, saying which number the game's file is encoded with
    // (filesOwn, read from its header; nothing when it has none); a prompt
    // that cannot say it asks as above.
    virtual std::optional<QString> askEncodingNumber(const QString& defaultNumber,
                                                     const std::optional<QString>& filesOwn, const ChangeList& changes)
    {
        Q_UNUSED(filesOwn);
        return askNumberShowingChanges(defaultNumber, changes);
    }
    // Asked before anything is written when typed is not filesOwn: a game
    // that reads only its own number cannot read a file encoded with another.
    virtual OtherNumberAnswer confirmOtherNumber(const QString& filesOwn, const QString& typed) = 0;
};

class ActionReporter {
public:
    virtual ~ActionReporter() = default;
    virtual void showError(const QString& message) = 0;    // a stop-icon box in the window
    virtual void showHint(const QString& message) = 0;     // an information box: what to do first, nothing failed
    virtual void showSuccess(const QString& message) = 0;  // a short note that goes away by itself
    virtual void showStopped(const QString& message) = 0;  // the same kind of note: the player stopped the action
};
