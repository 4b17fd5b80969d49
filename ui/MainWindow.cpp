// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: making it, its first showing and its closing.

#include "MainWindow.h"

#include "ActionRunner.h"
#include "AllSettingsModel.h"
#include "AllSettingsWindow.h"
#include "Codec.h"
#include "CodecProgress.h"
#include "Controls.h"
#include "Dialogs.h"
#include "FormSettingControls.h"
#include "Language.h"
#include "SafetyDialogs.h"
#include "WindowPlacement.h"
#include "WineServer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

MainWindow::MainWindow(const MainWindowEnvironment& environment, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_workFolder(environment.workFolder)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Quellmark"));
    setFixedSize(798, 531);
    setFont(FormFont());
    // Before the controls are made, so that they are made in it.
    if (environment.language)
        ApplyLanguage(*environment.language);

    buildControls();
    wireEvents();

    m_settingControls = std::make_unique<FormSettingControls>(this);
    wireNumberFields();
    makeAllSettingsModel();
    m_folderPrompt = std::make_unique<RealFolderPrompt>(this);
    m_numberPrompt = std::make_unique<RealNumberPrompt>(this);
    m_reporter = std::make_unique<MessageReporter>(this, m_saveNote);
    m_runWatch = new CodecRunWatch(this);
    m_codecProgress = new CodecProgress(m_runWatch, this);
    m_actionRunner = std::make_unique<ActionRunner>(this, m_codecProgress, m_runWatch);
    m_restorePrompt = std::make_unique<RealRestorePrompt>(this);
    addPlainFileNote();

    // The first folder prompt starts where the last successful load of an
    // earlier run was (or at home, when that folder has gone).
    m_session.lastChosenFolder = environment.rememberedGameFolder;
    takeUpEarlierRestorePoint(environment.rememberedGameFolder);
    wireSessionEnd();
}

MainWindow::~MainWindow()
{
    // Hiding the window as it goes takes the focus from a number field,
    // whose handler (wireNumberFields) must not reach the controls by then
    // gone.
    for (QLineEdit* field : findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        field->disconnect(this);
}

SettingControls& MainWindow::settingControls()
{
    return *m_settingControls;
}

bool MainWindow::actionRunning() const
{
    return m_actionRunner->isRunning();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        showFirstTime();
    }
}

void MainWindow::showFirstTime()
{
    // Device-independent pixels throughout, so a scaled display centres the
    // scaled window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(CentredWindowPosition(screen->virtualSize(), size()));

    activateWindow();
    m_cacheSizeEdit->setFocus(Qt::ActiveWindowFocusReason);

    // A Windows codec tool runs through wine here: its server starts now, so
    // the first load does not wait for it.
    StartWineServerEarly(m_workFolder.codecTool());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_actionRunner->holdBackClose()) {
        event->ignore();
        return;
    }
    // The exit link, Alt+F4, the task bar: changes are never lost silently.
    const bool leaveAllowed = m_leaveAllowedFor && *m_leaveAllowedFor == TakeShownSettings(*m_settingControls);
    if (!leaveAllowed && !mayDropUnsavedChanges(UnsavedMoment::Leaving)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void MainWindow::setFolderPrompt(std::unique_ptr<FolderPrompt> prompt)
{
    m_folderPrompt = std::move(prompt);
}

void MainWindow::setNumberPrompt(std::unique_ptr<NumberPrompt> prompt)
{
    m_numberPrompt = std::move(prompt);
}

void MainWindow::setActionReporter(std::unique_ptr<ActionReporter> reporter)
{
    m_reporter = std::move(reporter);
}
