// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActionRunner.h"

#include "Codec.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <exception>

namespace {

// While an action runs, the window takes no input; it still repaints, and
// other windows (the prompts, the error box) work as usual.
// The one exception is the line that shows a long codec run: its stop link
// takes clicks, and Escape anywhere in the window stops the run.
class InputBlocker : public QObject {
public:
    InputBlocker(QWidget* window, QWidget* progress, CodecRunWatch* watch)
        : QObject(window)
        , m_window(window)
        , m_progress(progress)
        , m_watch(watch)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isInput(event->type()))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool toWindow = watched == m_window->windowHandle() || (widget && widget->window() == m_window);
        if (!toWindow)
            return false;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            m_watch->requestStop();
            return true;
        }
        if (m_progress->isVisible() && isMouse(event->type())) {
            const QPointF at = static_cast<QMouseEvent*>(event)->scenePosition();
            if (watched == m_window->windowHandle())
                return !m_progress->geometry().contains(at.toPoint());
            return !(widget == m_progress || m_progress->isAncestorOf(widget));
        }
        return true;
    }

private:
    static bool isMouse(QEvent::Type type)
    {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
               || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    }
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }
    QWidget* m_window;
    QWidget* m_progress;
    CodecRunWatch* m_watch;
};

// The busy cursor belongs to the window's wait, not to the prompts and
// messages that an action shows: ask runs with it lifted.
template <typename Ask>
auto WithoutBusyCursor(Ask ask)
{
    struct Pause {
        Pause() { QGuiApplication::restoreOverrideCursor(); }
        ~Pause() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    } pause;
    return ask();
}

// The window's prompts and reporter as an action sees them: each one that
// opens a window of its own runs without the busy cursor. The short note
// after a save or a stop opens nothing and passes straight through.
class BusyCursorPrompts final : public FolderPrompt, public NumberPrompt, public ActionReporter {
public:
    BusyCursorPrompts(FolderPrompt& folder, NumberPrompt& number, ActionReporter& reporter)
        : m_folder(folder)
        , m_number(number)
        , m_reporter(reporter)
    {
    }

    std::optional<QString> askFolder(const QString& startFolder) override
    {
        return WithoutBusyCursor([&] { return m_folder.askFolder(startFolder); });
    }
    std::optional<QString> askNumber(const QString& defaultNumber) override
    {
        return WithoutBusyCursor([&] { return m_number.askNumber(defaultNumber); });
    }
    std::optional<QString> askNumberShowingChanges(const QString& defaultNumber, const ChangeList& changes) override
    {
        return WithoutBusyCursor([&] { return m_number.askNumberShowingChanges(defaultNumber, changes); });
    }
    bool confirmPlainSave(const ChangeList& changes) override
    {
        return WithoutBusyCursor([&] { return m_number.confirmPlainSave(changes); });
    }
    std::optional<QString> askEncodingNumber(const QString& defaultNumber, const std::optional<QString>& filesOwn,
                                             const ChangeList& changes) override
    {
        return WithoutBusyCursor([&] { return m_number.askEncodingNumber(defaultNumber, filesOwn, changes); });
    }
    OtherNumberAnswer confirmOtherNumber(const QString& filesOwn, const QString& typed) override
    {
        return WithoutBusyCursor([&] { return m_number.confirmOtherNumber(filesOwn, typed); });
    }
    void showError(const QString& message) override
    {
        WithoutBusyCursor([&] { m_reporter.showError(message); });
    }
    void showHint(const QString& message) override
    {
        WithoutBusyCursor([&] { m_reporter.showHint(message); });
    }
    void showSuccess(const QString& message) override { m_reporter.showSuccess(message); }
    void showStopped(const QString& message) override { m_reporter.showStopped(message); }

private:
    FolderPrompt& m_folder;
    NumberPrompt& m_number;
    ActionReporter& m_reporter;
};

}  // namespace

ActionRunner::ActionRunner(QWidget* window, QWidget* progress, CodecRunWatch* watch)
    : m_window(window)
    , m_watch(watch)
    , m_inputBlocker(new InputBlocker(window, progress, watch))
{
}

ActionRunner::~ActionRunner()
{
    if (m_running)
        qApp->removeEventFilter(m_inputBlocker);
}

bool ActionRunner::holdBackClose()
{
    // An action's wait runs a local event loop; closing the window under it
    // would end the program in the middle of writing the game's file.
    if (m_running)
        m_closeRequested = true;
    return m_running;
}

void ActionRunner::run(FolderPrompt& folderPrompt, NumberPrompt& numberPrompt, ActionReporter& reporter,
                       const Action& action)
{
    if (m_running)
        return;
    m_running = true;
    qApp->installEventFilter(m_inputBlocker);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_watch->reset();

    BusyCursorPrompts prompts(folderPrompt, numberPrompt, reporter);
    try {
        action(prompts, prompts, prompts);
    } catch (const std::exception& error) {
        // Qt's event loop carries no exceptions: whatever escaped the
        // action is shown here, and the window stays usable.
        prompts.showError(QString::fromLocal8Bit(error.what()));
    }

    QGuiApplication::restoreOverrideCursor();
    qApp->removeEventFilter(m_inputBlocker);
    m_running = false;
    if (m_closeRequested) {
        m_closeRequested = false;
        m_window->close();
    }
}
