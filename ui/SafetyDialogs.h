// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two questions of undo and of the remembered changes: putting back the
// game's file as it was before the last save, and setting again the changes
// the game's file no longer holds.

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
