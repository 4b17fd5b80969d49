// SPDX-License-Identifier: GPL-3.0-or-later
// The two links run the load and the save on a sample game through the
// codec test double, with the prompts answered by the test.

#include "CodecProgress.h"
#include "NamedChild.h"
#include "Controls.h"
#include "ExchangeMessages.h"
#include "ExchangeSession.h"
#include "FakeCodec.h"
#include "PaintCounter.h"
#include "PlayerSettings.h"
#include "RememberedGameFolder.h"
#include "WorkFolder.h"
#include "TestFiles.h"
#include "UiTestSupport.h"
#include "MainWindow.h"
#include "ScopedLanguage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class Actions : public ::testing::Test {
protected:
    explicit Actions(ScratchGame::Codec codec = ScratchGame::Codec::PlayersTool) : game(codec) {}

    void SetUp() override
    {
        ASSERT_TRUE(game.ok()) << "the sample game could not be made";
        form = std::make_unique<MainWindow>(
            MainWindowEnvironment{WorkFolder(game.programFolder()), RememberedGameFolder()});
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override
    {
        form.reset();
    }

    // The window and the messages the tests read word for word are Russian.
    ScopedLanguage russian{Language::Russian};

    // Puts scripted prompts (and, unless told otherwise, a recording
    // reporter) in place of the real dialogs.
    void scriptPrompts(std::optional<QString> folder, std::optional<QString> number, bool recordMessages = true)
    {
        auto folderPrompt = std::make_unique<ScriptedFolderPrompt>(std::move(folder));
        auto numberPrompt = std::make_unique<ScriptedNumberPrompt>(std::move(number));
        folders = folderPrompt.get();
        numbers = numberPrompt.get();
        form->setFolderPrompt(std::move(folderPrompt));
        form->setNumberPrompt(std::move(numberPrompt));
        if (recordMessages) {
            auto reporter = std::make_unique<RecordingReporter>();
            messages = reporter.get();
            form->setActionReporter(std::move(reporter));
        }
    }

    void load() { ClickOn(NamedChild<QLabel>(*form, "loadLink")); }
    CodecProgress* progressLine() const { return NamedChild<CodecProgress>(*form, "codecProgress"); }
    void save() { ClickOn(NamedChild<QLabel>(*form, "saveLink")); }

    // The panel's text with the pointer resting on a link, as it is when
    // the link is clicked.
    QString panelOverLink(QLabel* link)
    {
        QTest::mouseMove(form->windowHandle(), link->geometry().center());
        return NamedChild<QLabel>(*form, "helpPanel")->text();
    }

    ScratchGame game;
    std::unique_ptr<MainWindow> form;
    ScriptedFolderPrompt* folders = nullptr;
    ScriptedNumberPrompt* numbers = nullptr;
    RecordingReporter* messages = nullptr;
};

// The same window with no l2encdec.exe anywhere: the program's own codec
// reads and writes the game's file.
class OwnCodecActions : public Actions {
protected:
    OwnCodecActions() : Actions(ScratchGame::Codec::OwnCodec) {}
};

TEST_F(Actions, LoadLinkFillsTheSixteenControlsFromTheGame)
{
    scriptPrompts(game.gameFolder(), QStringLiteral("413"));
    const QString panelBefore = panelOverLink(NamedChild<QLabel>(*form, "loadLink"));
    load();

    EXPECT_EQ(folders->asked.size(), 1);
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(NamedChild<QLabel>(*form, "loadLink")->text(), QDir::toNativeSeparators(game.gameFolder()));
    EXPECT_EQ(NamedChild<QLabel>(*form, "loadLink")->size(), QSize(353, 17));  // a long folder is cut, the link never grows
    EXPECT_EQ(NamedChild<LabeledEdit>(*form, "cacheSizeEdit")->text(), "64");
    EXPECT_EQ(NamedChild<LabeledEdit>(*form, "terrainRangeEdit")->text(), "8.000000");
    EXPECT_EQ(NamedChild<LabeledEdit>(*form, "mipBiasEdit")->text(), "-0.500000");
    EXPECT_EQ(NamedChild<QComboBox>(*form, "terrainDetailBox")->currentText(), "Higher");
    EXPECT_EQ(NamedChild<QComboBox>(*form, "weaponSkinDetailBox")->currentText(), "Normal");
    EXPECT_EQ(NamedChild<QComboBox>(*form, "playerSkinDetailBox")->currentText(), "Low");
    EXPECT_EQ(NamedChild<QComboBox>(*form, "worldDetailBox")->currentText(), "Higher");
    EXPECT_EQ(NamedChild<QComboBox>(*form, "renderMapDetailBox")->currentText(), "Normal");
    EXPECT_EQ(NamedChild<QComboBox>(*form, "lightmapDetailBox")->currentText(), "Lower");
    EXPECT_TRUE(NamedChild<QCheckBox>(*form, "fullscreenBox")->isChecked());   // StartupFullscreen=true
    EXPECT_TRUE(NamedChild<QCheckBox>(*form, "screenFlashesBox")->isChecked());   // ScreenFlashes
    EXPECT_TRUE(NamedChild<QCheckBox>(*form, "detailTexturesBox")->isChecked());   // DetailTextures
    EXPECT_FALSE(NamedChild<QCheckBox>(*form, "tripleBufferingBox")->isChecked());  // UseTripleBuffering
    EXPECT_TRUE(NamedChild<QCheckBox>(*form, "trilinearBox")->isChecked());   // UseTrilinear
    EXPECT_FALSE(NamedChild<QCheckBox>(*form, "vsyncBox")->isChecked());  // UseVSync
    EXPECT_TRUE(NamedChild<QCheckBox>(*form, "windowFrameBox")->isChecked());   // UseWindowFrame=true: on, as the game reads it

    EXPECT_EQ(NamedChild<QLabel>(*form, "helpPanel")->text(), panelBefore);
    EXPECT_FALSE(form->actionRunning());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Switching the language after a load keeps the chosen folder on the load
// link and the loaded values in the controls; only the texts change.
TEST_F(Actions, ALoadedFolderStaysOnTheLoadLinkWhenTheLanguageChanges)
{
    scriptPrompts(game.gameFolder(), QStringLiteral("413"));
    load();
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    ClickOn(NamedChild<QLabel>(*form, "languageLink"));
    auto* menu = NamedChild<QMenu>(*form, "languageMenu");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(NamedChild<QAction>(*menu, "language_en")).center());
    {
        QSettings settings = PlayerSettings();  // later tests start with nothing remembered
        settings.remove(QStringLiteral("window/language"));
    }
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(NamedChild<QLabel>(*form, "saveLink")->text(), "2. Save and encode");
    EXPECT_EQ(NamedChild<QLabel>(*form, "loadLink")->text(), QDir::toNativeSeparators(game.gameFolder()));
    EXPECT_EQ(NamedChild<LabeledEdit>(*form, "cacheSizeEdit")->text(), "64");
    EXPECT_TRUE(NamedChild<QCheckBox>(*form, "fullscreenBox")->isChecked());
}

// A value wider than its field shows its first characters after a load,
// in the edit fields and in the lists alike.
TEST_F(Actions, LongValuesShowTheirStartAfterALoad)
{
    QByteArray text = ScratchGame::samplePlainText();
    text.replace("CacheSizeMegs=64", "CacheSizeMegs=START-" + QByteArray(60, 'x') + "-END");
    text.replace("TextureDetailTerrain=Higher", "TextureDetailTerrain=START-" + QByteArray(60, 'y') + "-END");
    QFile file(game.gameIniFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(fakecodec::Encode(text, "413"));
    file.close();

    scriptPrompts(game.gameFolder(), QStringLiteral("413"));
    load();
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    ASSERT_TRUE(NamedChild<LabeledEdit>(*form, "cacheSizeEdit")->text().startsWith("START-"));
    ASSERT_TRUE(NamedChild<QComboBox>(*form, "terrainDetailBox")->currentText().startsWith("START-"));
    const auto showsItsStart = [&] {
        form->grab();  // lays out and paints, as the screen would
        for (QLineEdit* field : {static_cast<QLineEdit*>(NamedChild<LabeledEdit>(*form, "cacheSizeEdit")), NamedChild<QComboBox>(*form, "terrainDetailBox")->lineEdit()}) {
            SCOPED_TRACE(field->parentWidget()->objectName().toStdString() + "/" + field->objectName().toStdString());
            EXPECT_EQ(field->cursorPosition(), 0);
            // The text's first character sits at the field's left edge: the
            // cursor before it is inside the field, not scrolled off to the left.
            const int cursorX = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            EXPECT_GE(cursorX, 0);
            EXPECT_LT(cursorX, 8);
        }
    };
    showsItsStart();

    // The player looks at the ends, then loads the same game again.
    for (QLineEdit* field : {static_cast<QLineEdit*>(NamedChild<LabeledEdit>(*form, "cacheSizeEdit")), NamedChild<QComboBox>(*form, "terrainDetailBox")->lineEdit()}) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        ASSERT_EQ(field->cursorPosition(), field->text().size());
    }
    load();
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    showsItsStart();
}

TEST_F(Actions, EditedValuesAreSavedIntoTheGamesFile)
{
    scriptPrompts(game.gameFolder(), QStringLiteral("413"));
    load();
    ASSERT_EQ(NamedChild<LabeledEdit>(*form, "cacheSizeEdit")->text(), "64");

    // Edit as a player does: click, select, type.
    ClickOn(NamedChild<LabeledEdit>(*form, "cacheSizeEdit"));
    QTest::keyClick(NamedChild<LabeledEdit>(*form, "cacheSizeEdit"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(NamedChild<LabeledEdit>(*form, "cacheSizeEdit"), "512");
    NamedChild<QComboBox>(*form, "worldDetailBox")->setFocus();
    NamedChild<QComboBox>(*form, "worldDetailBox")->lineEdit()->selectAll();
    QTest::keyClicks(NamedChild<QComboBox>(*form, "worldDetailBox")->lineEdit(), "UltraHigh");
    ClickOn(NamedChild<QCheckBox>(*form, "vsyncBox"));
    ASSERT_TRUE(NamedChild<QCheckBox>(*form, "vsyncBox")->isChecked());

    save();
    EXPECT_EQ(numbers->asked, QStringList({"413"}));  // the number in the game file's header
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(messages->successes.size(), 1);

    QByteArray expected = ScratchGame::samplePlainText();
    expected.replace("CacheSizeMegs=64\r\n", "CacheSizeMegs=512\r\n");
    expected.replace("TextureDetailWorld=Higher\r\n", "TextureDetailWorld=UltraHigh\r\n");
    expected.replace("UseVSync=False\r\n", "UseVSync=True\r\n");
    EXPECT_EQ(game.decodedGameFile().toStdString(), expected.toStdString());
    EXPECT_EQ(fakecodec::HeaderNumber(game.gameFileBytes()), "413");

    const QDir program(game.programFolder());
    EXPECT_FALSE(program.exists("dec-l2.ini"));
    EXPECT_FALSE(program.exists("enc-dec-l2.ini"));
    EXPECT_FALSE(form->actionRunning());
}

TEST_F(OwnCodecActions, LoadAndSaveWithoutTheToolChangeTheEditedLineOnly)
{
    ASSERT_FALSE(QFile::exists(QDir(game.programFolder()).filePath("l2encdec.exe")));
    scriptPrompts(game.gameFolder(), QStringLiteral("413"));
    const QByteArray before = game.gameFileBytes();
    load();
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(NamedChild<LabeledEdit>(*form, "cacheSizeEdit")->text(), "64");
    EXPECT_TRUE(NamedChild<QCheckBox>(*form, "fullscreenBox")->isChecked());   // StartupFullscreen=true

    ClickOn(NamedChild<LabeledEdit>(*form, "cacheSizeEdit"));
    QTest::keyClick(NamedChild<LabeledEdit>(*form, "cacheSizeEdit"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(NamedChild<LabeledEdit>(*form, "cacheSizeEdit"), "512");
    save();
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(numbers->asked, QStringList({"413"}));
    ASSERT_EQ(messages->successes.size(), 1);

    QByteArray expected = ScratchGame::samplePlainText();
    expected.replace("\r\nCacheSizeMegs=64\r\n", "\r\nCacheSizeMegs=512\r\n");
    EXPECT_EQ(game.decodedGameFile().toStdString(), expected.toStdString());
    EXPECT_EQ(ReadBytes(game.gameIniFile() + ".bak"), before);
    const QDir program(game.programFolder());
    // The local copy and the copy for undo (the game's file before the save) only.
    EXPECT_EQ(program.entryList(QDir::Files), QStringList({"before-save-l2.ini", "before-save-l2.json", "l2.ini"}));
    EXPECT_EQ(ReadBytes(program.filePath("before-save-l2.ini")), before);
    EXPECT_FALSE(form->actionRunning());
}

TEST_F(Actions, CancelledFolderPromptChangesNothing)
{
    scriptPrompts(std::nullopt, QStringLiteral("413"));
    load();
    EXPECT_EQ(folders->asked.size(), 1);
    EXPECT_EQ(NamedChild<QLabel>(*form, "loadLink")->text(), "1.Укажите папку с игрой...");
    EXPECT_TRUE(NamedChild<LabeledEdit>(*form, "cacheSizeEdit")->text().isEmpty());
    EXPECT_TRUE(messages->errors.isEmpty());
    EXPECT_FALSE(form->actionRunning());
}

TEST_F(Actions, OnlyALeftClickInsideALinkRunsIt)
{
    scriptPrompts(std::nullopt, QStringLiteral("413"));
    QWindow* window = form->windowHandle();
    const QPoint onLink = NamedChild<QLabel>(*form, "loadLink")->geometry().center();

    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, onLink);
    QTest::mouseClick(window, Qt::MiddleButton, Qt::NoModifier, onLink);
    EXPECT_TRUE(folders->asked.isEmpty());

    // Pressed on the link, released off it: no click.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, onLink);
    QTest::mouseMove(window, QPoint(600, 300));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(600, 300));
    EXPECT_TRUE(folders->asked.isEmpty());

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, onLink);
    EXPECT_EQ(folders->asked.size(), 1);
}

// Nothing has failed: the player reads a hint of what to do first.
TEST_F(Actions, SaveBeforeAnyLoadAsksNothingAndSaysWhy)
{
    scriptPrompts(game.gameFolder(), QStringLiteral("413"));
    const QByteArray before = game.gameFileBytes();
    save();
    EXPECT_TRUE(numbers->asked.isEmpty());
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    ASSERT_EQ(messages->hints.size(), 1);
    EXPECT_EQ(messages->hints.front(), ExchangeMessages::nothingLoaded());
    EXPECT_EQ(game.gameFileBytes(), before);
}

// A number typed as the file's value spelt otherwise is no change: the field
// shows the file's spelling again once left, or at the save, and only the
// other changes are listed and written.
TEST_F(Actions, ANumberOfTheFilesValueIsNoChange)
{
    scriptPrompts(game.gameFolder(), QStringLiteral("413"));
    load();
    auto* mipBias = NamedChild<LabeledEdit>(*form, "mipBiasEdit");
    auto* terrain = NamedChild<LabeledEdit>(*form, "terrainRangeEdit");
    auto* cache = NamedChild<LabeledEdit>(*form, "cacheSizeEdit");
    ASSERT_EQ(mipBias->text(), "-0.500000");
    ASSERT_EQ(terrain->text(), "8.000000");
    const auto type = [](LabeledEdit* field, const char* text) {
        ClickOn(field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };

    type(mipBias, "-0.5");
    EXPECT_EQ(mipBias->text(), "-0.5");
    type(terrain, "8");  // the focus leaves the mip bias
    EXPECT_EQ(mipBias->text(), "-0.500000");
    EXPECT_EQ(terrain->text(), "8");
    save();  // the terrain field still has the focus
    EXPECT_EQ(terrain->text(), "8.000000");
    EXPECT_TRUE(numbers->asked.isEmpty()) << "a save with nothing to change asked for a number";
    EXPECT_EQ(messages->successes, QStringList({ExchangeMessages::nothingToSave()}));
    EXPECT_EQ(game.decodedGameFile(), ScratchGame::samplePlainText());

    type(terrain, "8.0");
    type(cache, "128");
    save();
    ASSERT_EQ(numbers->shownChanges.size(), 1);
    ASSERT_EQ(numbers->shownChanges.front().size(), 1) << ChangeListText(numbers->shownChanges.front()).toStdString();
    EXPECT_STREQ(numbers->shownChanges.front().front().row->control, "cacheSizeEdit");
    QByteArray expected = ScratchGame::samplePlainText();
    expected.replace("CacheSizeMegs=64\r\n", "CacheSizeMegs=128\r\n");
    EXPECT_EQ(game.decodedGameFile().toStdString(), expected.toStdString());
    EXPECT_EQ(terrain->text(), "8.000000");
}

// With the own codec, whose save goes on in any work folder, up to the
// write of the decoded file.
TEST_F(OwnCodecActions, WriteFailureShowsTheErrorBoxAndLeavesTheGameAlone)
{
    scriptPrompts(game.gameFolder(), QStringLiteral("413"), /*recordMessages=*/false);
    load();
    ASSERT_EQ(NamedChild<LabeledEdit>(*form, "cacheSizeEdit")->text(), "64");
    const QByteArray before = game.gameFileBytes();

    // The work folder becomes a regular file after the load: nothing can be
    // written there, whoever runs the test.
    const QString workFolder = game.programFolder();
    ASSERT_EQ(form->workFolder().path(), workFolder);
    ASSERT_TRUE(QDir(workFolder).removeRecursively());
    {
        QFile file(workFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
    }
    const QString expectedText = "Unable to write to " + form->workFolder().decodedFile() + ".";
    form->settingControls().setText("cacheSizeEdit", "128");  // a save writes only a change

    ModalAnswer box([&](QWidget* modal) {
        auto* message = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->windowTitle(), "Quellmark");
        EXPECT_EQ(message->icon(), QMessageBox::Critical);
        EXPECT_EQ(message->text(), expectedText);
        EXPECT_EQ(message->standardButtons(), QMessageBox::Ok);
        // No busy cursor over the box.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        QTest::keyClick(message, Qt::Key_Return);
    });
    save();
    EXPECT_TRUE(box.done());
    EXPECT_EQ(numbers->asked.size(), 1);
    EXPECT_EQ(game.gameFileBytes(), before);

    // The window stays usable.
    EXPECT_FALSE(form->actionRunning());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const bool wasChecked = NamedChild<QCheckBox>(*form, "tripleBufferingBox")->isChecked();
    ClickOn(NamedChild<QCheckBox>(*form, "tripleBufferingBox"));
    EXPECT_NE(NamedChild<QCheckBox>(*form, "tripleBufferingBox")->isChecked(), wasChecked);
}

TEST_F(Actions, WindowTakesNoInputButRepaintsWhileTheCodecRuns)
{
    scriptPrompts(game.gameFolder(), QStringLiteral("413"));
    load();
    ASSERT_FALSE(NamedChild<QCheckBox>(*form, "vsyncBox")->isChecked());
    ASSERT_TRUE(fakecodec::WriteConfig(game.programFolder(), {{"delay_ms", "1500"}}));

    PaintCounter counter(NamedChild<PictureBox>(*form, "backgroundPicture"));
    bool ranDuringAction = false;
    bool busyCursor = false;
    bool paintedDuringAction = false;
    WhenTrue during([&] { return form->actionRunning(); },
                    [&] {
                        ranDuringAction = true;
                        busyCursor = QGuiApplication::overrideCursor()
                                     && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
                        ClickOn(NamedChild<QCheckBox>(*form, "vsyncBox"));
                        QTest::keyClicks(NamedChild<LabeledEdit>(*form, "cacheSizeEdit"), "999");
                        ClickOn(NamedChild<QLabel>(*form, "exitLink"));  // the exit link
                        ClickOn(NamedChild<QLabel>(*form, "saveLink"));   // a second save
                        ClickOn(NamedChild<QLabel>(*form, "languageLink"));
                        counter.paints = 0;
                        NamedChild<PictureBox>(*form, "backgroundPicture")->update();
                        QTest::qWaitFor([&] { return counter.paints > 0 || !form->actionRunning(); }, 20000);
                        paintedDuringAction = counter.paints > 0 && form->actionRunning();
                    });
    form->settingControls().setText("terrainRangeEdit", "6.0");  // a save writes only a change
    save();

    EXPECT_TRUE(ranDuringAction);
    EXPECT_TRUE(busyCursor);
    EXPECT_TRUE(paintedDuringAction);
    EXPECT_FALSE(NamedChild<QCheckBox>(*form, "vsyncBox")->isChecked());
    EXPECT_EQ(NamedChild<LabeledEdit>(*form, "cacheSizeEdit")->text(), "64");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(CurrentLanguage(), Language::Russian);  // the language link took no click either
    const auto* languageMenu = form->findChild<QMenu*>(QStringLiteral("languageMenu"));
    EXPECT_TRUE(languageMenu == nullptr || !languageMenu->isVisible()) << "the language menu opened during the save";
    EXPECT_EQ(NamedChild<QLabel>(*form, "exitLink")->text(), "Выход");
    EXPECT_EQ(numbers->asked.size(), 1);
    EXPECT_EQ(messages->successes.size(), 1);
    EXPECT_TRUE(game.decodedGameFile().contains("UseVSync=False\r\n"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A codec run that lasts shows, after about a second and just below the link
// that started it, what runs and how to stop it; Escape stops it and leaves
// the game's file as it was.
TEST_F(Actions, LongCodecRunShowsWhatRunsAndEscapeStopsIt)
{
    scriptPrompts(game.gameFolder(), QStringLiteral("413"));
    load();
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    const QByteArray before = game.gameFileBytes();
    ClickOn(NamedChild<QCheckBox>(*form, "vsyncBox"));
    ASSERT_TRUE(fakecodec::WriteConfig(game.programFolder(), {{"mode", "hang"}}));

    bool hiddenAtFirst = false;
    WhenTrue started([&] { return form->actionRunning(); },
                     [&] { hiddenAtFirst = !progressLine()->isVisible(); });
    QString shownText;
    QRect shownAt;
    WhenTrue shown([&] { return progressLine()->isVisible(); },
                   [&] {
                       shownText = progressLine()->text()->text();
                       shownAt = progressLine()->geometry();
                       QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
                                       Qt::Key_Escape);
                   });
    QElapsedTimer clock;
    clock.start();
    save();

    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_TRUE(hiddenAtFirst);
    EXPECT_TRUE(shownText.contains("кодирует")) << shownText.toStdString();
    EXPECT_FALSE(shownText.contains("wine")) << "a native tool: " << shownText.toStdString();
    EXPECT_EQ(shownAt.top(), NamedChild<QLabel>(*form, "saveLink")->geometry().bottom() + 3);
    EXPECT_TRUE(form->rect().contains(shownAt));
    EXPECT_FALSE(progressLine()->isVisible());
    EXPECT_FALSE(form->actionRunning());
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(messages->stops.size(), 1);
    EXPECT_EQ(game.gameFileBytes(), before);
    EXPECT_FALSE(QFile::exists(game.gameIniFile() + ".bak"));
    EXPECT_TRUE(NamedChild<QCheckBox>(*form, "vsyncBox")->isChecked());  // the edit is still on screen, to save again
}

TEST_F(Actions, StopLinkEndsALoadAndKeepsWhatWasOnScreen)
{
    scriptPrompts(game.gameFolder(), QStringLiteral("413"));
    ASSERT_TRUE(fakecodec::WriteConfig(game.programFolder(), {{"mode", "hang"}}));
    WhenTrue shown([&] { return progressLine()->isVisible(); },
                   [&] {
                       EXPECT_EQ(progressLine()->geometry().top(), NamedChild<QLabel>(*form, "loadLink")->geometry().bottom() + 3);
                       ClickOn(progressLine()->stopLink());
                   });
    QElapsedTimer clock;
    clock.start();
    load();

    EXPECT_TRUE(shown.done());
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_FALSE(form->actionRunning());
    EXPECT_EQ(messages->stops.size(), 1);
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(NamedChild<QLabel>(*form, "loadLink")->text(), "1.Укажите папку с игрой...");
    EXPECT_TRUE(NamedChild<LabeledEdit>(*form, "cacheSizeEdit")->text().isEmpty());

    // Nothing is left that a save could use: it says to load first.
    save();
    EXPECT_TRUE(messages->errors.isEmpty());
    EXPECT_EQ(messages->hints, QStringList({ExchangeMessages::nothingLoaded()}));
}

#ifdef FAKE_L2ENCDEC_WIN64_PATH
// The Windows build of the codec double as l2encdec.exe, run through real
// wine in the tests' own prefix.
class RealWineWindow : public Actions {
protected:
    void SetUp() override
    {
        const QString prefix = QStringLiteral(QUELLMARK_TEST_WINEPREFIX);
        if (!QFile::exists(prefix + "/system.reg"))
            GTEST_SKIP() << "no test Wine prefix at " << QUELLMARK_TEST_WINEPREFIX << " (ctest makes it)";
        qputenv("WINEPREFIX", QFile::encodeName(prefix));
        qunsetenv("WINEDEBUG");
        Actions::SetUp();
        const QString tool = QDir(game.programFolder()).filePath("l2encdec.exe");
        ASSERT_TRUE(QFile::remove(tool));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FAKE_L2ENCDEC_WIN64_PATH), tool));
    }
    void TearDown() override
    {
        Actions::TearDown();
        qunsetenv("FAKE_L2ENCDEC_MODE");
    }
};

TEST_F(RealWineWindow, HangingToolIsStoppedWithEscape)
{
    scriptPrompts(game.gameFolder(), QStringLiteral("413"));
    load();
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    ASSERT_EQ(NamedChild<LabeledEdit>(*form, "cacheSizeEdit")->text(), "64");
    const QByteArray before = game.gameFileBytes();
    form->settingControls().setText("cacheSizeEdit", "128");  // a save writes only a change

    qputenv("FAKE_L2ENCDEC_MODE", "hang");
    QString shownText;
    WhenTrue shown([&] { return progressLine()->isVisible(); },
                   [&] {
                       shownText = progressLine()->text()->text();
                       QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
                                       Qt::Key_Escape);
                   });
    QElapsedTimer clock;
    clock.start();
    save();

    EXPECT_TRUE(shown.done());
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_TRUE(shownText.contains("wine")) << shownText.toStdString();
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(messages->stops.size(), 1);
    EXPECT_EQ(game.gameFileBytes(), before);
    EXPECT_FALSE(QFile::exists(QDir(game.programFolder()).filePath("enc-dec-l2.ini")));

    // The tool is really gone: a save with it working goes through.
    qunsetenv("FAKE_L2ENCDEC_MODE");
    save();
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(messages->successes.size(), 1);
}
#endif

TEST_F(Actions, CloseRequestDuringAnActionWaitsForItsEnd)
{
    scriptPrompts(game.gameFolder(), QStringLiteral("413"));
    ASSERT_TRUE(fakecodec::WriteConfig(game.programFolder(), {{"delay_ms", "1000"}}));
    bool closedAtOnce = true;
    WhenTrue during([&] { return form->actionRunning(); },
                    [&] {
                        form->close();
                        closedAtOnce = !form->isVisible();
                    });
    load();
    EXPECT_TRUE(during.done());
    EXPECT_FALSE(closedAtOnce);
    EXPECT_EQ(NamedChild<LabeledEdit>(*form, "cacheSizeEdit")->text(), "64");  // the load went to its end
    EXPECT_FALSE(form->isVisible());              // and then the window closed
}

TEST_F(Actions, RealDialogsCarryALoadAndASave)
{
    // Only the real prompts and messages: the test answers them as a player.
    ModalAnswer folder([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(game.gameFolder());
        QTest::keyClick(name, Qt::Key_Return);
    });
    load();
    EXPECT_TRUE(folder.done());
    ASSERT_EQ(NamedChild<LabeledEdit>(*form, "terrainRangeEdit")->text(), "8.000000");

    NamedChild<LabeledEdit>(*form, "terrainRangeEdit")->setFocus();
    NamedChild<LabeledEdit>(*form, "terrainRangeEdit")->selectAll();
    QTest::keyClicks(NamedChild<LabeledEdit>(*form, "terrainRangeEdit"), "6.0");
    const QString panelBefore = panelOverLink(NamedChild<QLabel>(*form, "saveLink"));

    ModalAnswer number([](QWidget* modal) {
        auto* field = modal->findChild<QLineEdit*>("NumberField");
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), "413");
        QTest::keyClick(field, Qt::Key_Return);
    });
    save();
    EXPECT_TRUE(number.done());
    EXPECT_TRUE(game.decodedGameFile().contains("\r\nTerrain=6.0\r\n"));

    // Confirmed by a note beside the link, never in the help panel.
    EXPECT_TRUE(NamedChild<TransientNote>(*form, "saveNote")->isVisible());
    EXPECT_TRUE(NamedChild<TransientNote>(*form, "saveNote")->text().contains(QDir::toNativeSeparators(game.gameIniFile())))
        << NamedChild<TransientNote>(*form, "saveNote")->text().toStdString();
    EXPECT_EQ(NamedChild<QLabel>(*form, "helpPanel")->text(), panelBefore);
    EXPECT_GT(NamedChild<TransientNote>(*form, "saveNote")->x(), NamedChild<QLabel>(*form, "saveLink")->geometry().right());
    EXPECT_LE(NamedChild<TransientNote>(*form, "saveNote")->geometry().right(), form->width());
}

} // namespace
