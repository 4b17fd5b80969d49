// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of the tests that play a whole session with the real main
// window: a scratch game (the sample, for the program's own codec) and the
// window over it as a new run of the program makes it. Only the folder
// prompt (it answers the game folder) and the messages (recorded) are the
// test's; every question the window asks is the real one.

#include "ActionDoubles.h"
#include "Controls.h"
#include "Language.h"
#include "MainWindow.h"
#include "UiTestSupport.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

class GameWindowTest : public ::testing::Test {
protected:
    GameWindowTest();

    // A new window in place of the open one, in `language` when given
    // (otherwise the one remembered or the system's).
    void openWindow(std::optional<Language> language = std::nullopt);

    // The links and the cache size field as a player uses them.
    void load();
    void save();
    void undo();
    // Undoes through the real question, answering it with its restore
    // button; false when no question came.
    bool undoConfirmed();
    // Loads through the real offer of the remembered changes, answering it
    // with "Set them again" and keeping the list it showed in offered;
    // false when no offer came.
    bool loadSettingAgain(QString& offered);
    LabeledEdit* cacheSize();
    void typeCacheSize(const QString& text);

    ScratchGame game;
    std::unique_ptr<MainWindow> form;
    RecordingReporter* messages = nullptr;
};
