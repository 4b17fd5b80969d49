// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs one of the window's two actions (load, save) from start to end:
// input to the window is blocked and the busy cursor shows while it runs,
// except while one of its prompts or messages is open, and except for the
// line that shows a long codec run (its stop link takes clicks, and Escape
// anywhere in the window stops the run); a request to close the window is
// held back until it ends; and any failure that escapes the action is shown
// in the error box, so the window stays usable.

#include "ActionPrompts.h"

#include <functional>

class CodecRunWatch;
class QObject;
class QWidget;

class ActionRunner {
public:
    // window: the window whose input is blocked and which is closed after
    // the action when a close was held back. progress: the line that shows
    // a long codec run; watch: the codec runs' watch, which Escape stops and
    // each action starts afresh.
    ActionRunner(QWidget* window, QWidget* progress, CodecRunWatch* watch);
    ~ActionRunner();
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;

    using Action = std::function<void(FolderPrompt&, NumberPrompt&, ActionReporter&)>;

    // Runs action with the given prompts and reporter, each wrapped so that
    // the busy cursor is lifted while it is open. Does nothing while another
    // action runs (its wait runs a local event loop).
    void run(FolderPrompt& folderPrompt, NumberPrompt& numberPrompt, ActionReporter& reporter, const Action& action);

    bool isRunning() const { return m_running; }

    // For the window's close event: true when an action runs, and the close
    // then happens when it ends; false when the window may close now.
    bool holdBackClose();

private:
    QWidget* m_window;
    CodecRunWatch* m_watch;
    QObject* m_inputBlocker;
    bool m_running = false;
    bool m_closeRequested = false;
};
