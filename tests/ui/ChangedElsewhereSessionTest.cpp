// SPDX-License-Identifier: GPL-3.0-or-later
// Another program writes the game's file while the real window has it
// loaded (an updater adds a line): the save writes nothing and asks; loaded
// again, the player's changes (a main window setting, a flag, a key of the
// all-settings window) are set on the new file, and the next save keeps the
// other program's line beside them. Cancelled, nothing changes anywhere
// and the player's changes stay on screen.

#include "AllSettingsModel.h"
#include "ChangeList.h"
#include "GameWindowTest.h"
#include "NamedChild.h"
#include "SettingsCodec.h"
#include "TestFiles.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QByteArray kUpdatersLine = "UpdatedByPatch=1\r\n";

class ChangedElsewhereSession : public GameWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.ok()) << "the sample game could not be made";
        openWindow();
        load();
        ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
        ASSERT_EQ(cacheSize()->text(), "64");
    }

    // The player's three changes: the cache size, v-sync, and [URL] Port in
    // the all-settings window.
    void makeTheChanges()
    {
        typeCacheSize("512");
        ClickOn(vsync());
        ASSERT_TRUE(vsync()->isChecked());
        ClickOn(NamedChild<QLabel>(*form, "allSettingsLink"));
        QTableView* table = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    if (widget->objectName() == QLatin1String("allSettingsWindow") && widget->isVisible()
                        && widget->parentWidget() == form.get())
                        table = widget->findChild<QTableView*>("allSettingsTable");
                }
                return table != nullptr;
            },
            10000));
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(table->model());
        ASSERT_NE(proxy, nullptr);
        auto* model = qobject_cast<AllSettingsModel*>(proxy->sourceModel());
        ASSERT_NE(model, nullptr);
        const int port = model->rowOfKey("URL", "Port");
        ASSERT_GE(port, 0);
        ASSERT_TRUE(model->setData(model->index(port, AllSettingsModel::ValueColumn), "7778", Qt::EditRole));
    }

    // Another program writes the game's file: the sample with one more line.
    void otherProgramAddsALine()
    {
        othersText = ScratchGame::samplePlainText();
        ASSERT_TRUE(othersText.startsWith("[URL]\r\n"));
        othersText.insert(int(qstrlen("[URL]\r\n")), kUpdatersLine);
        const EncodedSettings encoded = EncodeSettingsFile(othersText, 413);
        ASSERT_EQ(encoded.problem, EncodeProblem::None);
        othersFile = encoded.file;
        ASSERT_TRUE(WriteBytes(game.gameIniFile(), othersFile));
    }

    // Clicks save; the question that comes first is answered with the button
    // named `button`, after its text is kept. False when no such question came.
    bool saveAnsweringQuestion(const char* button)
    {
        ModalAnswer answer([this, button](QWidget* modal) {
            EXPECT_EQ(modal->objectName(), "changedElsewhereQuestion");
            if (auto* text = modal->findChild<QLabel*>("yourChangesList"))
                question = text->text();
            auto* chosen = modal->findChild<QPushButton*>(button);
            if (chosen)
                chosen->click();
            else
                modal->close();
        });
        save();
        return answer.done();
    }

    QCheckBox* vsync() { return NamedChild<QCheckBox>(*form, "vsyncBox"); }

    QByteArray othersText;
    QByteArray othersFile;
    QString question;
};

TEST_F(ChangedElsewhereSession, LoadedAgainTheChangesAreSetOnTheOtherProgramsFile)
{
    makeTheChanges();
    otherProgramAddsALine();

    ASSERT_TRUE(saveAnsweringQuestion("loadAgainButton"));
    EXPECT_TRUE(question.contains(QDir::toNativeSeparators(game.gameIniFile()))) << question.toStdString();
    EXPECT_TRUE(question.contains(SettingCaption("cacheSizeEdit") + ": 64 → 512")) << question.toStdString();
    EXPECT_TRUE(question.contains("URL / Port: 7777 → 7778")) << question.toStdString();
    EXPECT_EQ(game.gameFileBytes(), othersFile);  // nothing saved yet

    // The window shows the new file with the player's changes set on it.
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    ASSERT_FALSE(messages->hints.isEmpty());
    EXPECT_TRUE(messages->hints.last().contains(QDir::toNativeSeparators(game.gameIniFile())));
    EXPECT_EQ(cacheSize()->text(), "512");
    EXPECT_TRUE(vsync()->isChecked());

    // Saved: the other program's line stays, the three changes are written.
    ModalAnswer number([](QWidget* modal) {
        auto* field = modal->findChild<QLineEdit*>("NumberField");
        ASSERT_NE(field, nullptr);
        QTest::keyClick(field, Qt::Key_Return);
    });
    save();
    ASSERT_TRUE(number.done());
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    QByteArray expected = othersText;
    expected.replace("\r\nPort=7777\r\n", "\r\nPort=7778\r\n");
    expected.replace("\r\nCacheSizeMegs=64\r\n", "\r\nCacheSizeMegs=512\r\n");
    expected.replace("\r\nUseVSync=False\r\n", "\r\nUseVSync=True\r\n");
    EXPECT_EQ(game.decodedGameFile().toStdString(), expected.toStdString());
}

TEST_F(ChangedElsewhereSession, CancelledNothingChangesAndTheChangesStayOnScreen)
{
    makeTheChanges();
    otherProgramAddsALine();

    ASSERT_TRUE(saveAnsweringQuestion("keepAsItIsButton"));
    EXPECT_EQ(game.gameFileBytes(), othersFile);
    EXPECT_FALSE(Exists(game.gameIniFile() + ".bak"));
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(cacheSize()->text(), "512");
    EXPECT_TRUE(vsync()->isChecked());

    // Asked again at the next save: still nothing is written over it.
    ASSERT_TRUE(saveAnsweringQuestion("keepAsItIsButton"));
    EXPECT_EQ(game.gameFileBytes(), othersFile);
}

}  // namespace
