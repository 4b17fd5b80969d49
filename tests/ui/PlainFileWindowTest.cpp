// SPDX-License-Identifier: GPL-3.0-or-later
// The real window with a game settings file kept as plain text (the
// realistic sample, CRLF), answering the real prompts: the window says the
// file is not encoded; the save asks to confirm the list of changes, never
// for a format number, and writes the file back plain with exactly that line
// changed; the undo link puts it back byte for byte; the saved change is
// remembered and offered again after an update. An encoded file's window
// shows no such note.

#include "ChangeList.h"
#include "Controls.h"
#include "EncodedFile.h"
#include "GameWindowTest.h"
#include "MainWindow.h"
#include "NamedChild.h"
#include "RememberedGameFolder.h"
#include "ScopedLanguage.h"
#include "SettingsCatalogue.h"
#include "TestFiles.h"
#include "UiTestSupport.h"
#include "WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PlainFileWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.ok()) << "the sample game could not be made";
        encoded = game.gameFileBytes();
        plain = ScratchGame::samplePlainText();
        ASSERT_TRUE(IsPlainGameFile(plain));
        ASSERT_TRUE(WriteBytes(game.gameIniFile(), plain));
    }

    QLabel* note() { return NamedChild<QLabel>(*form, "plainFileNote"); }

    // Answers the save's question with the named button, keeping what it showed.
    struct Question {
        QString name;
        QStringList list;
        bool numberField = true;
    };
    Question saveAnswering(const char* button)
    {
        Question seen;
        {
            ModalAnswer answer([&seen, button](QWidget* modal) {
                seen.name = modal->objectName();
                seen.numberField = modal->findChild<QLineEdit*>("NumberField") != nullptr;
                if (auto* list = modal->findChild<QLabel*>("changeList"))
                    seen.list = list->text().split('\n');
                auto* pressed = modal->findChild<QPushButton*>(button);
                ASSERT_NE(pressed, nullptr) << button;
                pressed->click();
            });
            save();
            EXPECT_TRUE(answer.done());
        }
        return seen;
    }

    static QByteArray PlainWithCacheSize(const QByteArray& value)
    {
        QByteArray expected = ScratchGame::samplePlainText();
        expected.replace("\r\nCacheSizeMegs=64\r\n", "\r\nCacheSizeMegs=" + value + "\r\n");
        return expected;
    }

    QByteArray encoded;
    QByteArray plain;
};

TEST_F(PlainFileWindow, ConfirmsTheChangesInsteadOfANumberAndStaysPlain)
{
    openWindow();
    EXPECT_FALSE(note()->isVisible());
    load();
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    ASSERT_EQ(cacheSize()->text(), "64");
    EXPECT_TRUE(note()->isVisible());
    EXPECT_TRUE(note()->text().contains("not encoded")) << note()->text().toStdString();

    // Cancel first: nothing is written.
    typeCacheSize("512");
    const Question cancelled = saveAnswering("cancelPlainSaveButton");
    EXPECT_EQ(cancelled.name, "plainSaveQuestion");
    EXPECT_EQ(game.gameFileBytes(), plain);
    EXPECT_FALSE(QFile::exists(game.gameIniFile() + ".bak"));

    const Question confirmed = saveAnswering("savePlainButton");
    EXPECT_EQ(confirmed.name, "plainSaveQuestion");
    EXPECT_FALSE(confirmed.numberField);
    ASSERT_EQ(confirmed.list.size(), 2) << confirmed.list.join('\n').toStdString();
    EXPECT_EQ(confirmed.list[1], SettingCaption("cacheSizeEdit") + ": 64 → 512");
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    const QByteArray saved = game.gameFileBytes();
    EXPECT_EQ(saved.toStdString(), PlainWithCacheSize("512").toStdString());
    EXPECT_EQ(ReadBytes(game.gameIniFile() + ".bak"), plain);

    // Undo, through the real question: back byte for byte, still plain.
    ASSERT_TRUE(NamedChild<QLabel>(*form, "undoLink")->isEnabled());
    ASSERT_TRUE(undoConfirmed());
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(game.gameFileBytes(), plain);
    EXPECT_EQ(cacheSize()->text(), "64");
    EXPECT_TRUE(note()->isVisible());

    // The player took the change back: a later run offers nothing.
    openWindow();
    {
        bool asked = false;
        ModalAnswer none([&asked](QWidget* modal) {
            asked = true;
            modal->close();
        });
        load();
        EXPECT_FALSE(asked);
    }
    EXPECT_EQ(cacheSize()->text(), "64");

    // Saved again, then an update puts the server's plain file back: a later
    // run offers the saved change again.
    typeCacheSize("512");
    saveAnswering("savePlainButton");
    ASSERT_EQ(game.gameFileBytes(), saved);
    ASSERT_TRUE(WriteBytes(game.gameIniFile(), plain));
    openWindow();
    bool offered = false;
    {
        ModalAnswer offer([&offered](QWidget* modal) {
            offered = modal->objectName() == "rememberedChangesDialog";
            auto* setAgain = modal->findChild<QPushButton*>("setAgainButton");
            ASSERT_NE(setAgain, nullptr);
            setAgain->click();
        });
        load();
        ASSERT_TRUE(offer.done());
    }
    EXPECT_TRUE(offered);
    EXPECT_EQ(cacheSize()->text(), "512");
    saveAnswering("savePlainButton");
    EXPECT_EQ(game.gameFileBytes(), saved);
}

TEST_F(PlainFileWindow, AnEncodedFileShowsNoNoteInEitherLanguage)
{
    for (const Language language : {Language::English, Language::Russian}) {
        ScopedLanguage scoped(language);
        ASSERT_TRUE(WriteBytes(game.gameIniFile(), plain));
        openWindow(language);
        load();
        ASSERT_TRUE(note()->isVisible());
        const QString noteText = note()->text();
        EXPECT_FALSE(noteText.isEmpty());

        // The same folder, now with the encoded file: the note goes.
        ASSERT_TRUE(WriteBytes(game.gameIniFile(), encoded));
        load();
        ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
        EXPECT_FALSE(note()->isVisible());
        EXPECT_EQ(note()->text(), noteText);  // kept in the window's language, only hidden
    }
}

}  // namespace
