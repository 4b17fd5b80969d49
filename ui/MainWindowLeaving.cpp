// SPDX-License-Identifier: GPL-3.0-or-later
// Changes that are not saved are never lost silently: before the window
// closes (the exit link, Alt+F4, the task bar, the end of the desktop
// session) and before another folder is loaded over them, the player is
// asked to save them, drop them or stay. "Changed" is what the save would
// write: a save with nothing to change writes nothing, and is not asked for.

#include "MainWindow.h"

#include "ChangeList.h"
#include "FormSettingControls.h"
#include "SaveAction.h"
#include "UnsavedQuestion.h"

#include <QGuiApplication>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace {

// The changes a save would list now; none before a completed load.
ChangeList UnsavedChanges(const ExchangeSession& session, const SettingControls& controls)
{
    if (!session.loadCompleted)
        return {};
    return ChangesToSave(session, controls);
}

}  // namespace

bool MainWindow::hasUnsavedChanges() const
{
    return !UnsavedChanges(m_session, *m_settingControls).isEmpty();
}

bool MainWindow::mayDropUnsavedChanges(UnsavedMoment moment)
{
    // A second close while the question is open is the same question.
    if (m_askingAboutUnsaved)
        return false;
    const ChangeList changes = UnsavedChanges(m_session, *m_settingControls);
    if (changes.isEmpty())
        return true;
    m_askingAboutUnsaved = true;
    const UnsavedAnswer answer = AskAboutUnsavedChanges(this, changes,
                                                        moment == UnsavedMoment::Leaving
                                                            ? UnsavedQuestionKind::Leaving
                                                            : UnsavedQuestionKind::LoadingAnother);
    m_askingAboutUnsaved = false;
    switch (answer) {
    case UnsavedAnswer::Save:
        // The usual save, with its list and number prompt; a save that
        // failed or was cancelled keeps the window as it is.
        return startSave() && !hasUnsavedChanges();
    case UnsavedAnswer::Drop:
        return true;
    case UnsavedAnswer::Stay:
        break;
    }
    return false;
}

// The desktop session ends (logging out, shutting down): the same question,
// while the session manager lets the program ask. Staying cancels the end
// of the session where the desktop allows that.
void MainWindow::wireSessionEnd()
{
#if QT_CONFIG(sessionmanager)
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (actionRunning() || !hasUnsavedChanges() || !manager.allowsInteraction())
            return;
        const bool leave = mayDropUnsavedChanges(UnsavedMoment::Leaving);
        manager.release();
        if (!leave) {
            manager.cancel();
            return;
        }
        m_leaveAllowedFor = TakeShownSettings(*m_settingControls);
    });
#endif
}
