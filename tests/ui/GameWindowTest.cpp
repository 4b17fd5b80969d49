// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameWindowTest.h"

#include "NamedChild.h"
#include "RememberedGameFolder.h"
#include "WorkFolder.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// Plays the player's part in a session: the helpers find controls by name in the current window
// and click or type on them. openWindow() has to run first, because it makes the window the others
// use and sets the pointer to the recorded messages. The scratch game stays the same when the
// window is replaced, so a later window meets the files an earlier one left.
GameWindowTest::GameWindowTest()
    : game(ScratchGame::Codec::OwnCodec)
{
}

void GameWindowTest::openWindow(std::optional<Language> language)
{
    // The old window is gone before the remembered folder is read, as between two runs of the
    // program.
    form.reset();
    MainWindowEnvironment environment{WorkFolder(game.programFolder()), RememberedGameFolder()};
    environment.language = language;
    form = std::make_unique<MainWindow>(environment);
    form->setFolderPrompt(std::make_unique<ScriptedFolderPrompt>(game.gameFolder()));
    auto reporter = std::make_unique<RecordingReporter>();
    // The window takes ownership of the reporter, so this plain pointer is taken before the move
    // and is valid only as long as that reporter lives.
    messages = reporter.get();
    form->setActionReporter(std::move(reporter));
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void GameWindowTest::load()
{
    ClickOn(NamedChild<QLabel>(*form, "loadLink"));
}

void GameWindowTest::save()
{
    ClickOn(NamedChild<QLabel>(*form, "saveLink"));
}

void GameWindowTest::undo()
{
    ClickOn(NamedChild<QLabel>(*form, "undoLink"));
}

bool GameWindowTest::undoConfirmed()
{
    // The answer is set up before the click, because the question has to be answered while undo()
    // is still running; done() is read straight afterwards without waiting.
    ModalAnswer confirm([](QWidget* modal) {
        auto* restore = modal->findChild<QPushButton*>("restoreButton");
        ASSERT_NE(restore, nullptr);
        restore->click();
    });
    undo();
    return confirm.done();
}

LabeledEdit* GameWindowTest::cacheSize()
{
    return NamedChild<LabeledEdit>(*form, "cacheSizeEdit");
}

void GameWindowTest::typeCacheSize(const QString& text)
{
    ClickOn(cacheSize());
    // Selects the old text so that typing replaces it; otherwise the new digits would join the old
    // ones.
    QTest::keyClick(cacheSize(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cacheSize(), text);
}

bool GameWindowTest::loadSettingAgain(QString& offered)
{
    ModalAnswer offer([&offered](QWidget* modal) {
        EXPECT_EQ(modal->objectName(), "rememberedChangesDialog");
        auto* list = modal->findChild<QLabel*>("rememberedList");
        ASSERT_NE(list, nullptr);
        // Copied while the dialog is still open, before the click. If no offer comes, offered
        // keeps its earlier value.
        offered = list->text();
        auto* setAgain = modal->findChild<QPushButton*>("setAgainButton");
        ASSERT_NE(setAgain, nullptr);
        setAgain->click();
    });
    load();
    return offer.done();
}
