// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions that keep the game's file safe: putting it back as it was
// before the last save (undo), setting again the changes it no longer holds
// (after an update), and loading it again when another program wrote it
// since the load (a save would take that back).

#include "ChangeList.h"
#include "RestoreAction.h"

#include <QPointer>
#include <QWidget>

// "Put back <file> as it was before the last save?" with the buttons
// "Restore" (object name "restoreButton") and "Cancel" ("cancelRestoreButton");
// the box is named "restoreQuestion". The busy cursor of the running action
// is lifted while it is open.
class RealRestorePrompt : public RestorePrompt {
public:
    explicit RealRestorePrompt(QWidget* owner)
        : m_owner(owner)
    {
    }
    bool confirmRestore(const QString& gameIniPath) override;

private:
    QPointer<QWidget> m_owner;
};

enum class RememberedAnswer { SetAgain, NotNow, Forget };

// Lists the changes the loaded file no longer holds (the label
// "rememberedList" in the dialog "rememberedChangesDialog") and asks what to
// do: "Set them again" ("setAgainButton", the default), "Not now"
// ("notNowButton", also Escape) or "Forget these changes" ("forgetButton").
RememberedAnswer AskAboutLostChanges(QWidget* owner, const ChangeList& lost);

// "Another program changed <file> since Quellmark loaded it…" with the
// player's changes listed (the label "yourChangesList") and the buttons
// "Load again with my changes" ("loadAgainButton", the default) and
// "Cancel" ("keepAsItIsButton", also Escape); the dialog is named
// "changedElsewhereQuestion". True: load the file again.
bool AskLoadAgainAfterChangeElsewhere(QWidget* owner, const QString& gameIniPath, const ChangeList& yours);

// What the player reads once the file is loaded again with their changes
// set on it; notSetAgain lists those that could not be (the lines of a
// list, whose place in the new file cannot be told).
QString LoadedAgainNote(const QString& gameIniPath, const ChangeList& notSetAgain);
