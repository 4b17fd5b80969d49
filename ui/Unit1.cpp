// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: making it, its first showing and its closing.

#include "Unit1.h"

#include "ActionRunner.h"
#include "CodecProgress.h"
#include "Codec.h"
#include "Controls.h"
#include "Dialogs.h"
#include "FormSettingControls.h"
#include "NativePath.h"
#include "RememberedGameFolder.h"
#include "WindowPlacement.h"
#include "WineServer.h"
#include "WorkFolderRule.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_workFolder(WorkFolderFor(RunTimeWorkFolderRule()))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quellmark"));
    setFixedSize(798, 531);
    setFont(FormFont());

    buildControls();
    wireEvents();

    m_settingControls = std::make_unique<FormSettingControls>(this);
    m_folderPrompt = std::make_unique<RealFolderPrompt>(this);
    m_numberPrompt = std::make_unique<RealNumberPrompt>(this);
    m_reporter = std::make_unique<MessageReporter>(this, m_saveNote);
    m_runWatch = new CodecRunWatch(this);
    m_codecProgressLine = new CodecProgress(m_runWatch, this);
    m_actionRunner = std::make_unique<ActionRunner>(this, m_codecProgressLine, m_runWatch);

    // The first folder prompt starts where the last successful load of an
    // earlier run was (or at home, when that folder has gone).
    ExchangeState.lastChosenFolder = RememberedGameFolder();
}

TForm1::~TForm1() = default;

SettingControls& TForm1::settingControls()
{
    return *m_settingControls;
}

bool TForm1::actionRunning() const
{
    return m_actionRunner->isRunning();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    Label3->setText(NativePath(m_workFolder.path()));
    AutoSize(Label3);  // one line, growing to the right

    // Device-independent pixels throughout, so a scaled display centres the
    // scaled window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(CentredWindowPosition(screen->virtualSize(), size()));

    activateWindow();
    LabeledEdit1->setFocus(Qt::ActiveWindowFocusReason);

    // A Windows codec tool runs through wine here: its server starts now, so
    // the first load does not wait for it.
    StartWineServerEarly(m_workFolder.codecTool());
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (m_actionRunner->holdBackClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TForm1::setFolderPrompt(std::unique_ptr<FolderPrompt> prompt)
{
    m_folderPrompt = std::move(prompt);
}

void TForm1::setNumberPrompt(std::unique_ptr<NumberPrompt> prompt)
{
    m_numberPrompt = std::move(prompt);
}

void TForm1::setActionReporter(std::unique_ptr<ActionReporter> reporter)
{
    m_reporter = std::move(reporter);
}
