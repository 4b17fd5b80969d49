// SPDX-License-Identifier: GPL-3.0-or-later
// A player's session with the real window, the program's own codec and the
// realistic sample file, answering the real prompts: the change list in the
// number prompt names exactly what changed, the undo link puts the game's
// file back byte for byte, and after an update replaced the file the saved
// changes are offered again and saved as usual. Then the ways the
// remembered changes are forgotten, ignored or left behind.

#include "ChangeList.h"
#include "Controls.h"
#include "MainWindow.h"
#include "NamedChild.h"
#include "RememberedChanges.h"
#include "RememberedGameFolder.h"
#include "ScopedLanguage.h"
#include "SettingsCatalogue.h"
#include "TestFiles.h"
#include "UiTestSupport.h"
#include "WorkFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SafetySession : public ::testing::Test {
protected:
    SafetySession()
        : game(ScratchGame::Codec::OwnCodec)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(game.ok()) << "the sample game could not be made";
        original = game.gameFileBytes();
        // The realistic sample, as the game keeps it (encoded, it is smaller).
        ASSERT_GT(ScratchGame::samplePlainText().size(), 9000);
        openWindow();
    }

    // A window as a new run of the program makes it; only the folder prompt
    // and the messages are the test's, every question is the real one.
    void openWindow()
    {
        form.reset();
        form = std::make_unique<MainWindow>(
            MainWindowEnvironment{WorkFolder(game.programFolder()), RememberedGameFolder()});
        form->setFolderPrompt(std::make_unique<ScriptedFolderPrompt>(game.gameFolder()));
        auto reporter = std::make_unique<RecordingReporter>();
        messages = reporter.get();
        form->setActionReporter(std::move(reporter));
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void load() { ClickOn(NamedChild<QLabel>(*form, "loadLink")); }
    void save() { ClickOn(NamedChild<QLabel>(*form, "saveLink")); }
    void undo() { ClickOn(NamedChild<QLabel>(*form, "undoLink")); }

    LabeledEdit* cacheSize() { return NamedChild<LabeledEdit>(*form, "cacheSizeEdit"); }
    QCheckBox* vsync() { return NamedChild<QCheckBox>(*form, "vsyncBox"); }

    void typeCacheSize(const QString& text)
    {
        ClickOn(cacheSize());
        QTest::keyClick(cacheSize(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cacheSize(), text);
    }

    // The sample with the two changes of the session in it.
    static QByteArray SampleWithBothChanges()
    {
        QByteArray expected = ScratchGame::samplePlainText();
        expected.replace("\r\nCacheSizeMegs=64\r\n", "\r\nCacheSizeMegs=512\r\n");
        expected.replace("\r\nUseVSync=False\r\n", "\r\nUseVSync=True\r\n");
        return expected;
    }

    // The lines the two changes show, whatever the program's language.
    static QStringList BothChangeLines()
    {
        return {SettingCaption("cacheSizeEdit") + ": 64 → 512", SettingCaption("vsyncBox") + ": " + FlagWord(false)
                                                                    + " → " + FlagWord(true)};
    }

    // Confirms the number prompt with the number offered, keeping the list
    // of changes it showed.
    std::unique_ptr<ModalAnswer> confirmNumberKeepingList(QStringList& shown, bool& listVisible)
    {
        return std::make_unique<ModalAnswer>([&shown, &listVisible](QWidget* modal) {
            auto* list = modal->findChild<QLabel*>("changeList");
            ASSERT_NE(list, nullptr);
            listVisible = list->isVisible();
            shown = list->text().split('\n');
            auto* field = modal->findChild<QLineEdit*>("NumberField");
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->text(), "413");
            QTest::keyClick(field, Qt::Key_Return);
        });
    }

    ScratchGame game;
    QByteArray original;
    std::unique_ptr<MainWindow> form;
    RecordingReporter* messages = nullptr;
};

TEST_F(SafetySession, SeeUndoAndGetTheChangesBackAfterAnUpdate)
{
    EXPECT_FALSE(NamedChild<QLabel>(*form, "undoLink")->isEnabled());  // nothing to restore yet
    load();
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    ASSERT_EQ(cacheSize()->text(), "64");
    ASSERT_FALSE(vsync()->isChecked());

    // Two changes; the prompt lists exactly those, with both values.
    typeCacheSize("512");
    ClickOn(vsync());
    ASSERT_TRUE(vsync()->isChecked());
    QStringList shown;
    bool listVisible = false;
    {
        auto number = confirmNumberKeepingList(shown, listVisible);
        save();
        ASSERT_TRUE(number->done());
    }
    EXPECT_TRUE(listVisible);
    ASSERT_EQ(shown.size(), 3) << shown.join('\n').toStdString();
    EXPECT_EQ(shown.mid(1), BothChangeLines());
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    ASSERT_EQ(game.decodedGameFile().toStdString(), SampleWithBothChanges().toStdString());
    const QByteArray saved = game.gameFileBytes();

    // Undo: the confirmation names the file; the file comes back byte for
    // byte, and the window shows what it holds.
    ASSERT_TRUE(NamedChild<QLabel>(*form, "undoLink")->isEnabled());
    QString question;
    {
        ModalAnswer confirm([&question](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            question = box->text();
            auto* restore = box->findChild<QPushButton*>("restoreButton");
            ASSERT_NE(restore, nullptr);
            restore->click();
        });
        undo();
        ASSERT_TRUE(confirm.done());
    }
    EXPECT_TRUE(question.contains(QDir::toNativeSeparators(game.gameIniFile()))) << question.toStdString();
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(game.gameFileBytes(), original);
    EXPECT_EQ(ReadBytes(game.gameIniFile() + ".bak"), saved);  // so the restore can be undone
    EXPECT_EQ(cacheSize()->text(), "64");
    EXPECT_FALSE(vsync()->isChecked());

    // An update puts the server's file back; a later run loads it.
    WriteBytes(game.gameIniFile(), original);
    openWindow();
    QString offered;
    {
        ModalAnswer offer([&offered](QWidget* modal) {
            EXPECT_EQ(modal->objectName(), "rememberedChangesDialog");
            auto* list = modal->findChild<QLabel*>("rememberedList");
            ASSERT_NE(list, nullptr);
            offered = list->text();
            auto* setAgain = modal->findChild<QPushButton*>("setAgainButton");
            ASSERT_NE(setAgain, nullptr);
            setAgain->click();
        });
        load();
        ASSERT_TRUE(offer.done());
    }
    for (const QString& line : BothChangeLines())
        EXPECT_TRUE(offered.contains(line)) << offered.toStdString();
    EXPECT_EQ(offered.count(QStringLiteral(" → ")), 2) << offered.toStdString();
    EXPECT_EQ(cacheSize()->text(), "512");  // shown in the controls, not yet written
    EXPECT_TRUE(vsync()->isChecked());
    EXPECT_EQ(game.gameFileBytes(), original);

    // Saved as usual, with the change list: the updater's file with exactly
    // those two lines changed.
    {
        auto number = confirmNumberKeepingList(shown, listVisible);
        save();
        ASSERT_TRUE(number->done());
    }
    EXPECT_EQ(shown.mid(1), BothChangeLines());
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(game.decodedGameFile().toStdString(), SampleWithBothChanges().toStdString());
}

TEST_F(SafetySession, ASaveWithNoChangeAsksNothingAndWritesNothing)
{
    load();
    ASSERT_EQ(cacheSize()->text(), "64");
    typeCacheSize("128");
    typeCacheSize("64");  // changed back
    ModalAnswer anyPrompt([](QWidget* modal) { modal->close(); });
    save();
    EXPECT_FALSE(anyPrompt.done());
    ASSERT_EQ(messages->successes.size(), 1);
    EXPECT_TRUE(messages->successes[0].contains("nothing to save")) << messages->successes[0].toStdString();
    EXPECT_EQ(game.gameFileBytes(), original);
    EXPECT_FALSE(QFile::exists(game.gameIniFile() + ".bak"));
    EXPECT_FALSE(NamedChild<QLabel>(*form, "undoLink")->isEnabled());
}

class RememberedChanges : public SafetySession {
protected:
    // Saves 512 as the cache size, then an update puts the server's file
    // back, and a new run of the program starts.
    void saveThenUpdate()
    {
        load();
        typeCacheSize("512");
        QStringList shown;
        bool visible = false;
        auto number = confirmNumberKeepingList(shown, visible);
        save();
        ASSERT_TRUE(number->done());
        ASSERT_NE(game.gameFileBytes(), original);
        WriteBytes(game.gameIniFile(), original);
        openWindow();
    }

    // Loads, answering the offer with the named button if it comes.
    bool loadAnsweringOffer(const char* button)
    {
        ModalAnswer offer([button](QWidget* modal) {
            auto* answer = modal->findChild<QPushButton*>(button);
            ASSERT_NE(answer, nullptr);
            answer->click();
        });
        load();
        return offer.done();
    }

    // Sets the remembered entry of the game's file to key = value.
    void spoilEntry(const QString& key, const QVariant& value)
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Quellmark", "Quellmark");
        settings.beginGroup("rememberedChanges");
        bool found = false;
        for (const QString& entry : settings.childGroups()) {
            if (settings.value(entry + "/gameFile").toString() == QFileInfo(game.gameIniFile()).canonicalFilePath()) {
                settings.setValue(entry + "/" + key, value);
                found = true;
            }
        }
        ASSERT_TRUE(found);
    }
};

TEST_F(RememberedChanges, NotNowKeepsThemAndForgetEndsTheOffer)
{
    saveThenUpdate();
    EXPECT_TRUE(loadAnsweringOffer("notNowButton"));
    EXPECT_EQ(cacheSize()->text(), "64");  // as the file holds it
    EXPECT_TRUE(loadAnsweringOffer("forgetButton"));
    EXPECT_EQ(cacheSize()->text(), "64");
    EXPECT_FALSE(loadAnsweringOffer("notNowButton"));  // forgotten
    EXPECT_EQ(ReadRememberedChanges(game.gameIniFile()).values, RememberedValues{});
}

TEST_F(RememberedChanges, AFileThatStillHoldsThemOffersNothing)
{
    load();
    typeCacheSize("512");
    QStringList shown;
    bool visible = false;
    {
        auto number = confirmNumberKeepingList(shown, visible);
        save();
        ASSERT_TRUE(number->done());
    }
    openWindow();
    EXPECT_FALSE(loadAnsweringOffer("notNowButton"));
    EXPECT_EQ(cacheSize()->text(), "512");
}

TEST_F(RememberedChanges, AnEntryOfAnotherVersionOrDamagedIsIgnoredWithANote)
{
    struct Spoil {
        const char* key;
        QVariant value;
    };
    const Spoil spoils[] = {
        {"version", 0},                          // an older program's
        {"version", "one"},                      // not a number
        {"values/1/key", ""},                    // a value without its key's name
        {"version", 3},                          // a newer program's
        {"values/1/section", QVariant()},        // a value without its section
        {"values/size", 5},                      // more values than there are
    };
    for (const Spoil& spoil : spoils) {
        SCOPED_TRACE(spoil.key);
        saveThenUpdate();
        spoilEntry(spoil.key, spoil.value);
        messages->clear();
        EXPECT_FALSE(loadAnsweringOffer("notNowButton"));
        EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
        EXPECT_EQ(messages->successes, QStringList{RememberedChangesIgnoredNote()});
        EXPECT_EQ(cacheSize()->text(), "64");
    }
}

TEST_F(RememberedChanges, AGameFolderMovedElsewhereIsANewFolder)
{
    saveThenUpdate();
    const QString moved = game.scratchPath("Moved Game");
    ASSERT_TRUE(QDir().rename(game.gameFolder(), moved));
    form->setFolderPrompt(std::make_unique<ScriptedFolderPrompt>(moved));
    EXPECT_FALSE(loadAnsweringOffer("notNowButton"));
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(cacheSize()->text(), "64");
}

TEST_F(SafetySession, TheUndoLinkLiesUnderTheSaveLinkInsideTheWindow)
{
    auto* undoLink = NamedChild<QLabel>(*form, "undoLink");
    auto* saveLink = NamedChild<QLabel>(*form, "saveLink");
    EXPECT_TRUE(undoLink->isVisible());
    EXPECT_FALSE(undoLink->isEnabled());
    EXPECT_FALSE(undoLink->toolTip().isEmpty());
    EXPECT_EQ(undoLink->x(), saveLink->x());
    EXPECT_GT(undoLink->y(), saveLink->geometry().bottom());
    EXPECT_LE(undoLink->geometry().bottom(), form->height() - 8);  // above the painted frame
    // A click on the disabled link asks nothing.
    ModalAnswer anyPrompt([](QWidget* modal) { modal->close(); });
    undo();
    EXPECT_FALSE(anyPrompt.done());
    EXPECT_EQ(game.gameFileBytes(), original);
}

// The new texts in Russian, the other language the program speaks.
TEST_F(SafetySession, TheListAndTheUndoLinkSpeakRussian)
{
    load();
    ASSERT_EQ(cacheSize()->text(), "64");
    typeCacheSize("512");
    ClickOn(vsync());
    const ScopedLanguage russian(Language::Russian);
    QCoreApplication::processEvents();
    EXPECT_EQ(NamedChild<QLabel>(*form, "undoLink")->text(), QString::fromUtf8("Отменить последнее сохранение"));
    QStringList shown;
    bool listVisible = false;
    {
        auto number = confirmNumberKeepingList(shown, listVisible);
        save();
        ASSERT_TRUE(number->done());
    }
    ASSERT_EQ(shown.size(), 3) << shown.join('\n').toStdString();
    EXPECT_EQ(shown[0], QString::fromUtf8("Будет изменено:"));
    EXPECT_TRUE(shown[1].endsWith(": 64 → 512")) << shown[1].toStdString();
    EXPECT_TRUE(shown[2].endsWith(QString::fromUtf8(": выкл → вкл"))) << shown[2].toStdString();
    EXPECT_TRUE(NamedChild<QLabel>(*form, "undoLink")->toolTip().startsWith(QString::fromUtf8("Возвращает ")));
}

}  // namespace

// The undo loads again the folder whose file it put back, and the window
// shows that folder: on the load link, and still after a language switch.
TEST_F(SafetySession, TheLoadLinkNamesTheFolderTheUndoLoaded)
{
    // A second game folder, a copy of the first.
    const QString otherGame = game.scratchPath(QStringLiteral("otherGame"));
    ASSERT_TRUE(QDir().mkpath(otherGame + "/system"));
    ASSERT_TRUE(QFile::copy(game.gameIniFile(), otherGame + "/system/l2.ini"));

    load();
    ASSERT_EQ(cacheSize()->text(), "64");
    typeCacheSize("512");
    {
        QStringList shown;
        bool listVisible = false;
        auto number = confirmNumberKeepingList(shown, listVisible);
        save();
        ASSERT_TRUE(number->done());
    }
    form->setFolderPrompt(std::make_unique<ScriptedFolderPrompt>(otherGame));
    load();
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    auto* loadLink = NamedChild<QLabel>(*form, "loadLink");
    ASSERT_EQ(loadLink->text(), QDir::toNativeSeparators(otherGame));
    {
        ModalAnswer confirm([](QWidget* modal) {
            auto* restore = modal->findChild<QPushButton*>("restoreButton");
            ASSERT_NE(restore, nullptr);
            restore->click();
        });
        undo();
        ASSERT_TRUE(confirm.done());
    }
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(game.gameFileBytes(), original);
    EXPECT_EQ(cacheSize()->text(), "64");
    EXPECT_EQ(loadLink->text(), QDir::toNativeSeparators(game.gameFolder()));

    form->switchLanguage();
    EXPECT_EQ(loadLink->text(), QDir::toNativeSeparators(game.gameFolder()));
    form->switchLanguage();
    EXPECT_EQ(loadLink->text(), QDir::toNativeSeparators(game.gameFolder()));
}
