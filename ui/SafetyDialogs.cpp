// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafetyDialogs.h"

#include "ChangesQuestion.h"
#include "Dialogs.h"
#include "NativePath.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// While an action runs the busy cursor is set for the whole program; a
// question the player must answer shows the usual pointer.
class BusyCursorLifted {
public:
    // Qt returns null when no override cursor is set. The answer is kept because the destructor
    // may put back only what was taken away here.
    BusyCursorLifted()
        : m_busy(QGuiApplication::overrideCursor() != nullptr)
    {
        // Qt keeps override cursors as a stack. One is taken off here and one put on at the end,
        // so the depth is the same again for the action that set it and will restore it later.
        if (m_busy)
            QGuiApplication::restoreOverrideCursor();
    }
    // The lifted cursor's shape is not kept: what comes back is the wait cursor.
    ~BusyCursorLifted()
    {
        if (m_busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // A copy would set the cursor a second time for a single lift, and that extra override would
    // stay on the stack.
    BusyCursorLifted(const BusyCursorLifted&) = delete;
    BusyCursorLifted& operator=(const BusyCursorLifted&) = delete;

private:
    bool m_busy;
};

}  // namespace

bool RealRestorePrompt::confirmRestore(const QString& gameIniPath)
{
    // Declared before the box, so it is destroyed after it: the usual pointer lasts until the
    // question is gone.
    const BusyCursorLifted lifted;
    // Both values go into one arg() call, which fills %1 and %2 in a single pass. With two chained
    // calls, a path that itself contains "%2" would have the backup's name put into it.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quellmark"),
                    QCoreApplication::translate("RestoreAction",
                                                "Put back the game's settings file %1 as it was before the last "
                                                "save?\nThe file as it is now is kept as %2, so this too can be "
                                                "undone.")
                        .arg(NativePath(gameIniPath), BackupFileName()),
                    QMessageBox::NoButton, m_owner);
    box.setObjectName(QStringLiteral("restoreQuestion"));
    box.setFont(DialogFont());
    QPushButton* restore = box.addButton(QCoreApplication::translate("RestoreAction", "Restore"),
                                         QMessageBox::AcceptRole);
    restore->setObjectName(QStringLiteral("restoreButton"));
    QPushButton* cancel = box.addButton(QCoreApplication::translate("RestoreAction", "Cancel"),
                                        QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelRestoreButton"));
    // Cancel is both the default and the Escape button, so neither a stray Enter nor closing the
    // box puts the old file back.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // With buttons of its own the box gives no meaningful result from exec(), so the clicked
    // button is compared instead.
    return box.clickedButton() == restore;
}

bool AskLoadAgainAfterChangeElsewhere(QWidget* owner, const QString& gameIniPath, const ChangeList& yours)
{
    ChangesQuestion question;
    question.dialogName = "changedElsewhereQuestion";
    question.listName = "yourChangesList";
    question.heading = QCoreApplication::translate("SafetyDialogs",
                                                   "Another program (a game update, or the game itself) changed the "
                                                   "game's settings file %1 since Quellmark loaded it. Saving now "
                                                   "would take that change back, so nothing was saved.")
                           .arg(NativePath(gameIniPath))
                       + QLatin1String("\n\n") + QCoreApplication::translate("SafetyDialogs", "Your changes:");
    question.changes = yours;
    question.question = QCoreApplication::translate("SafetyDialogs",
                                                    "Load the file again as it is now and set your changes on it "
                                                    "again? The game's file changes only when you save.");
    question.defaultButton = {QCoreApplication::translate("SafetyDialogs", "Load again with my changes"),
                              "loadAgainButton"};
    question.escapeButton = {QCoreApplication::translate("SafetyDialogs", "Cancel"), "keepAsItIsButton"};
    question.wrapText = true;
    // Escape gives false, and the caller then leaves the loaded state as it is.
    return AskAboutChanges(owner, question) == ChangesAnswer::Default;
}

QString LoadedAgainNote(const QString& gameIniPath, const ChangeList& notSetAgain)
{
    QString note = QCoreApplication::translate("SafetyDialogs",
                                               "Quellmark loaded %1 again as the other program left it and set "
                                               "your changes on it again. Look them over, then save.")
                       .arg(NativePath(gameIniPath));
    if (notSetAgain.isEmpty())
        return note;
    // The empty string becomes a blank line when joined. With one change left over, the parts are
    // the note, the blank line, the request and that change's line.
    QStringList lines{note, QString(),
                      QCoreApplication::translate("SafetyDialogs",
                                                  "These changes could not be set again; please make them again:")};
    for (const SettingChange& change : notSetAgain)
        lines << ChangeLine(change);
    return lines.join(QLatin1Char('\n'));
}

RememberedAnswer AskAboutLostChanges(QWidget* owner, const ChangeList& lost)
{
    ChangesQuestion question;
    question.dialogName = "rememberedChangesDialog";
    question.listName = "rememberedList";
    question.heading = QCoreApplication::translate("RememberedChanges",
                                                   "The game's settings file no longer holds some of the changes you "
                                                   "saved (a game update may have replaced it):");
    question.changes = lost;
    question.question = QCoreApplication::translate("RememberedChanges",
                                                    "Set them again? They show in the window, and the game's file "
                                                    "changes only when you save.");
    question.defaultButton = {QCoreApplication::translate("RememberedChanges", "Set them again"), "setAgainButton"};
    question.escapeButton = {QCoreApplication::translate("RememberedChanges", "Not now"), "notNowButton"};
    // This question has a third way out besides the default and Escape, and it has its own answer,
    // so that putting the question off is not taken for forgetting the changes.
    question.asideButton = {{QCoreApplication::translate("RememberedChanges", "Forget these changes"), "forgetButton"}};
    // Escape leaves the switch and reaches the return below it, so whatever is not an explicit
    // choice to set again or to forget ends as NotNow.
    switch (AskAboutChanges(owner, question)) {
    case ChangesAnswer::Default:
        return RememberedAnswer::SetAgain;
    case ChangesAnswer::Aside:
        return RememberedAnswer::Forget;
    case ChangesAnswer::Escape:
        break;
    }
    return RememberedAnswer::NotNow;
}
