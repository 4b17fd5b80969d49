// SPDX-License-Identifier: GPL-3.0-or-later
// A player's session with the real window, the program's own codec and the
// realistic sample file, answering the real prompts: the change list in the
// number prompt names exactly what changed, the undo link puts the game's
// file back byte for byte, and after an update replaced the file the saved
// changes are offered again and saved as usual. Then the ways the
// remembered changes are forgotten, ignored or left behind.

#include "ChangeList.h"
#include "Controls.h"
#include "GameWindowTest.h"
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
#include <QTimer>
#include <QApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class SafetySession : public GameWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.ok()) << "the sample game could not be made";
        original = game.gameFileBytes();
        // The realistic sample, as the game keeps it (encoded, it is smaller).
        ASSERT_GT(ScratchGame::samplePlainText().size(), 9000);
        openWindow();
    }

    // Loads and says whether the remembered changes were offered (then
    // answered "Not now").
    bool offerCameOnLoad()
    {
        ModalAnswer offer([](QWidget* modal) {
            EXPECT_EQ(modal->objectName(), "rememberedChangesDialog");
            if (auto* notNow = modal->findChild<QPushButton*>("notNowButton"))
                notNow->click();
            else
                modal->close();
        });
        load();
        return offer.done();
    }
    QCheckBox* vsync() { return NamedChild<QCheckBox>(*form, "vsyncBox"); }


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

    QByteArray original;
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

    // The player took the changes back: a later run's load offers nothing,
    // as no update took them.
    openWindow();
    EXPECT_FALSE(offerCameOnLoad());
    EXPECT_EQ(cacheSize()->text(), "64");

    // Undoing the undo puts the saved file back, and its changes are the
    // player's again.
    auto* undoLink = NamedChild<QLabel>(*form, "undoLink");
    ASSERT_TRUE(undoLink->isEnabled()) << undoLink->toolTip().toStdString();
    EXPECT_EQ(undoLink->text(), "Put back the saved version");
    ASSERT_TRUE(undoConfirmed());
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(game.gameFileBytes(), saved);
    EXPECT_EQ(cacheSize()->text(), "512");
    EXPECT_EQ(undoLink->text(), "Undo the last save");

    // An update puts the server's file back; a later run loads it.
    WriteBytes(game.gameIniFile(), original);
    openWindow();
    QString offered;
    ASSERT_TRUE(loadSettingAgain(offered));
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


// Answers the modal dialogs that open one after another, each by its object
// name, in the order given; a dialog that is not the next one expected is
// closed and noted. Each open dialog is answered once.
class ModalSequence {
public:
    struct Step {
        QString name;
        std::function<void(QWidget*)> answer;
    };
    explicit ModalSequence(QList<Step> steps)
        : m_state(std::make_shared<State>())
    {
        m_state->steps = std::move(steps);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [state = m_state] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->property("answeredByTest").toBool())
                return;
            modal->setProperty("answeredByTest", true);
            state->seen << modal->objectName();
            const qsizetype next = state->seen.size() - 1;
            if (next < state->steps.size() && state->steps[next].name == modal->objectName())
                state->steps[next].answer(modal);
            else
                modal->close();
        });
        m_timer.start();
    }
    QStringList seen() const { return m_state->seen; }
    QStringList expected() const
    {
        QStringList names;
        for (const Step& step : m_state->steps)
            names << step.name;
        return names;
    }

private:
    struct State {
        QList<Step> steps;
        QStringList seen;
    };
    std::shared_ptr<State> m_state;
    QTimer m_timer;
};

std::function<void(QWidget*)> Click(const char* button)
{
    return [button](QWidget* modal) {
        auto* pressed = modal->findChild<QPushButton*>(button);
        ASSERT_NE(pressed, nullptr) << button;
        pressed->click();
    };
}

// Types text into the number prompt and confirms it with Enter.
std::function<void(QWidget*)> TypeNumber(const QString& text, QString* meaning = nullptr)
{
    return [text, meaning](QWidget* modal) {
        auto* field = modal->findChild<QLineEdit*>("NumberField");
        ASSERT_NE(field, nullptr);
        if (meaning) {
            auto* line = modal->findChild<QLabel*>("numberMeaning");
            ASSERT_NE(line, nullptr);
            *meaning = line->text();
        }
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
}

// Leaving with a change not saved asks: save, leave without saving, or
// stay; every way out of the window asks the same.
class Leaving : public SafetySession {
protected:
    void loadAndChange()
    {
        load();
        ASSERT_EQ(cacheSize()->text(), "64");
        typeCacheSize("512");
    }
    // The window's own ways to close: the exit link, and a close event as
    // Alt+F4, the task bar and the window manager send it.
    void leaveByExitLink() { ClickOn(NamedChild<QLabel>(*form, "exitLink")); }
    void leaveByCloseEvent() { form->close(); }
    bool stillOpen() { return form->isVisible(); }
    // Nothing was written anywhere: the game's folder and file as they were.
    void expectNothingWritten()
    {
        EXPECT_EQ(game.gameFileBytes(), original);
        EXPECT_EQ(QDir(game.gameFolder() + "/system").entryList(QDir::Files), QStringList{"l2.ini"});
    }
};

TEST_F(Leaving, StayKeepsTheChangeAndLeaveWritesNothing)
{
    loadAndChange();
    struct Way {
        const char* name;
        std::function<void()> leave;
    };
    for (const Way& way : {Way{"exit link", [this] { leaveByExitLink(); }},
                           Way{"close event", [this] { leaveByCloseEvent(); }}}) {
        SCOPED_TRACE(way.name);
        QString asked;
        ModalSequence answers({{"unsavedChangesDialog", [&asked](QWidget* modal) {
                                    auto* list = modal->findChild<QLabel*>("unsavedList");
                                    ASSERT_NE(list, nullptr);
                                    asked = list->text();
                                    Click("stayButton")(modal);
                                }}});
        way.leave();
        EXPECT_EQ(answers.seen(), answers.expected());
        EXPECT_TRUE(asked.contains(SettingCaption("cacheSizeEdit") + ": 64 → 512")) << asked.toStdString();
        EXPECT_TRUE(stillOpen());
        EXPECT_EQ(cacheSize()->text(), "512");
        expectNothingWritten();
    }
    // Escape is staying too.
    {
        ModalSequence answers({{"unsavedChangesDialog", [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }}});
        leaveByCloseEvent();
        EXPECT_EQ(answers.seen(), answers.expected());
        EXPECT_TRUE(stillOpen());
    }
    ModalSequence answers({{"unsavedChangesDialog", Click("dropChangesButton")}});
    leaveByExitLink();
    EXPECT_EQ(answers.seen(), answers.expected());
    EXPECT_FALSE(stillOpen());
    expectNothingWritten();
}

TEST_F(Leaving, NothingIsAskedWhenNothingWouldBeSaved)
{
    struct Case {
        const char* name;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"before any load", [] {}},
        {"loaded, nothing changed", [this] { load(); }},
        {"changed and changed back",
         [this] {
             load();
             typeCacheSize("512");
             typeCacheSize("64");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openWindow();
        c.before();
        ModalSequence answers({});
        leaveByCloseEvent();
        EXPECT_EQ(answers.seen(), QStringList{});
        EXPECT_FALSE(stillOpen());
        expectNothingWritten();
    }
}

TEST_F(Leaving, SaveSavesThenLeavesAndAFailedOrCancelledSaveStays)
{
    loadAndChange();
    {
        // The number prompt cancelled: the window stays, the change with it.
        ModalSequence answers({{"unsavedChangesDialog", Click("saveChangesButton")},
                               {"NumberDialog", [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }}});
        leaveByExitLink();
        EXPECT_EQ(answers.seen(), answers.expected());
        EXPECT_TRUE(stillOpen());
        EXPECT_EQ(cacheSize()->text(), "512");
        expectNothingWritten();
    }
    {
        // A save that fails (the game's file gone meanwhile): it stays too.
        ASSERT_TRUE(QFile::remove(game.gameIniFile()));
        ModalSequence answers({{"unsavedChangesDialog", Click("saveChangesButton")},
                               {"NumberDialog", TypeNumber("413")}});
        leaveByCloseEvent();
        EXPECT_FALSE(QFileInfo::exists(game.gameIniFile()));
        WriteBytes(game.gameIniFile(), original);
        EXPECT_EQ(answers.seen(), answers.expected());
        EXPECT_EQ(messages->errors.size(), 1);
        EXPECT_TRUE(stillOpen());
        EXPECT_EQ(cacheSize()->text(), "512");
        expectNothingWritten();
    }
    messages->clear();
    ModalSequence answers({{"unsavedChangesDialog", Click("saveChangesButton")}, {"NumberDialog", TypeNumber("413")}});
    leaveByExitLink();
    EXPECT_EQ(answers.seen(), answers.expected());
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_FALSE(stillOpen());
    QByteArray expected = ScratchGame::samplePlainText();
    expected.replace("\r\nCacheSizeMegs=64\r\n", "\r\nCacheSizeMegs=512\r\n");
    EXPECT_EQ(game.decodedGameFile().toStdString(), expected.toStdString());
}

TEST_F(Leaving, LoadingOverAChangeAsksTheSame)
{
    loadAndChange();
    {
        ModalSequence answers({{"unsavedChangesDialog", Click("stayButton")}});
        load();
        EXPECT_EQ(answers.seen(), answers.expected());
        EXPECT_EQ(cacheSize()->text(), "512");
    }
    ModalSequence answers({{"unsavedChangesDialog", Click("dropChangesButton")}});
    load();
    EXPECT_EQ(answers.seen(), answers.expected());
    EXPECT_EQ(cacheSize()->text(), "64");  // the folder loaded again
    expectNothingWritten();
}

// The number prompt says what the number is; a number other than the
// file's own is questioned before anything is written.
TEST_F(SafetySession, AnotherKeyNumberIsQuestionedBeforeAnythingIsWritten)
{
    load();
    typeCacheSize("512");
    const QByteArray encodedWith411Header = [] {
        QByteArray header;
        for (const char c : QByteArray("Lineage2Ver411"))
            header.append(c).append('\0');
        return header;
    }();

    // "Back" returns to the prompt, and the prompt's cancel writes nothing.
    QString meaning;
    {
        ModalSequence answers({{"NumberDialog", TypeNumber("411", &meaning)},
                               {"otherNumberQuestion", Click("backToNumberButton")},
                               {"NumberDialog", [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }}});
        save();
        EXPECT_EQ(answers.seen(), answers.expected());
    }
    EXPECT_TRUE(meaning.contains("first line") && meaning.contains("413")) << meaning.toStdString();
    EXPECT_EQ(game.gameFileBytes(), original);

    // The default answer keeps the file's own number.
    {
        QString question;
        QString defaultButton;
        ModalSequence answers({{"NumberDialog", TypeNumber("411")},
                               {"otherNumberQuestion", [&](QWidget* modal) {
                                    auto* box = qobject_cast<QMessageBox*>(modal);
                                    ASSERT_NE(box, nullptr);
                                    question = box->text();
                                    defaultButton = box->defaultButton()->objectName();
                                    EXPECT_EQ(game.gameFileBytes(), original);  // nothing written yet
                                    QTest::keyClick(modal, Qt::Key_Return);
                                }}});
        save();
        EXPECT_EQ(answers.seen(), answers.expected());
        EXPECT_EQ(defaultButton, "keepOwnNumberButton");
        EXPECT_TRUE(question.contains("413") && question.contains("411") && question.contains("may not be read"))
            << question.toStdString();
    }
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_TRUE(game.gameFileBytes().startsWith(encodedWith411Header.left(22)));  // "Lineage2Ver" and "41"
    EXPECT_EQ(game.gameFileBytes().mid(26, 2), QByteArray("3\0", 2));
    EXPECT_NE(game.gameFileBytes(), original);

    // Confirmed, the number typed is used.
    typeCacheSize("256");
    {
        ModalSequence answers({{"NumberDialog", TypeNumber("411")}, {"otherNumberQuestion", Click("useTypedNumberButton")}});
        save();
        EXPECT_EQ(answers.seen(), answers.expected());
    }
    EXPECT_TRUE(game.gameFileBytes().startsWith(encodedWith411Header));
}

// After a restart the undo is there for the remembered game folder while
// the game's file is still exactly what the save wrote; otherwise the link
// says why not and offers nothing.
TEST_F(SafetySession, UndoAfterARestartOnlyOverTheFileTheSaveWrote)
{
    load();
    typeCacheSize("512");
    {
        ModalSequence answers({{"NumberDialog", TypeNumber("413")}});
        save();
        ASSERT_EQ(answers.seen(), answers.expected());
    }
    const QByteArray saved = game.gameFileBytes();
    ASSERT_NE(saved, original);

    openWindow();
    auto* undoLink = NamedChild<QLabel>(*form, "undoLink");
    EXPECT_TRUE(undoLink->isEnabled());
    EXPECT_EQ(undoLink->text(), "Undo the last save");

    // The game wrote the file since: nothing to undo, and the tip says why.
    QByteArray rewritten = saved;
    rewritten[rewritten.size() - 30] = char(rewritten[rewritten.size() - 30] ^ 1);
    WriteBytes(game.gameIniFile(), rewritten);
    openWindow();
    undoLink = NamedChild<QLabel>(*form, "undoLink");
    EXPECT_FALSE(undoLink->isEnabled());
    EXPECT_TRUE(undoLink->toolTip().contains("has changed since")) << undoLink->toolTip().toStdString();
    {
        ModalSequence answers({});
        undo();
        EXPECT_EQ(answers.seen(), QStringList{});
    }
    EXPECT_EQ(game.gameFileBytes(), rewritten);

    // Back as the save wrote it: the undo works, after its confirmation.
    WriteBytes(game.gameIniFile(), saved);
    openWindow();
    undoLink = NamedChild<QLabel>(*form, "undoLink");
    ASSERT_TRUE(undoLink->isEnabled());
    {
        ModalSequence answers({{"restoreQuestion", Click("restoreButton")}});
        undo();
        EXPECT_EQ(answers.seen(), answers.expected());
    }
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(game.gameFileBytes(), original);
    EXPECT_EQ(cacheSize()->text(), "64");
    EXPECT_EQ(undoLink->text(), "Put back the saved version");
    EXPECT_TRUE(undoLink->toolTip().contains("as your last save wrote it")) << undoLink->toolTip().toStdString();

    // Within a run too, a file the game wrote since is never replaced.
    WriteBytes(game.gameIniFile(), rewritten);
    {
        ModalSequence answers({{"restoreQuestion", Click("restoreButton")}});
        undo();
        EXPECT_EQ(answers.seen(), answers.expected());
    }
    ASSERT_EQ(messages->errors.size(), 1);
    EXPECT_TRUE(messages->errors[0].contains("has changed since")) << messages->errors[0].toStdString();
    EXPECT_EQ(game.gameFileBytes(), rewritten);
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
    ASSERT_TRUE(undoConfirmed());
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(game.gameFileBytes(), original);
    EXPECT_EQ(cacheSize()->text(), "64");
    EXPECT_EQ(loadLink->text(), QDir::toNativeSeparators(game.gameFolder()));

    {
        const ScopedLanguage russian(Language::Russian);
        QCoreApplication::processEvents();
        EXPECT_EQ(loadLink->text(), QDir::toNativeSeparators(game.gameFolder()));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(loadLink->text(), QDir::toNativeSeparators(game.gameFolder()));
}
