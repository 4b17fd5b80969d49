// SPDX-License-Identifier: GPL-3.0-or-later
// A private-server player points the game at its login server with the real
// window, the program's own codec and the realistic sample file (with the
// [URL] ServerAddr line real clients have, and a comment above it): the
// all-settings window opens from its link, the key is found by typing in
// the filter and edited from the keyboard alone, the main window's save
// lists it with both values and writes exactly that line, and the undo
// gives the game's file back byte for byte.

#include "AllSettingsModel.h"
#include "IniDocument.h"
#include "GameWindowTest.h"
#include "MainWindow.h"
#include "NamedChild.h"
#include "SettingsCodec.h"
#include "TestFiles.h"
#include "UiTestSupport.h"
#include "WorkFolder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QByteArray kServerLines = "; the login server of the player's server\r\nServerAddr=l2.example.org\r\n";
const QByteArray kNewAddress = "10.20.30.40";

// The sample with the login server's lines first in [URL].
QByteArray SampleWithServer()
{
    QByteArray text = ScratchGame::samplePlainText();
    const QByteArray header = "[URL]\r\n";
    if (text.startsWith(header))
        text.insert(header.size(), kServerLines);
    return text;
}

class AllSettingsSession : public GameWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.ok()) << "the sample game could not be made";
        loaded = SampleWithServer();
        ASSERT_TRUE(loaded.contains(kServerLines));
        const EncodedSettings encoded = EncodeSettingsFile(loaded, 413);
        ASSERT_EQ(encoded.problem, EncodeProblem::None);
        ASSERT_TRUE(WriteBytes(game.gameIniFile(), encoded.file));
        original = encoded.file;

        openWindow();
    }

    // The all-settings window, looked for among the windows each time: it
    // is the main window's own and shown.
    QWidget* allSettingsWindow() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("allSettingsWindow") && widget->parentWidget() == form.get()
                && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    // Saves from the main window, confirming the number prompt; the change list it showed.
    QStringList saveAndList()
    {
        QStringList listed;
        ModalAnswer number([&listed](QWidget* modal) {
            auto* list = modal->findChild<QLabel*>("changeList");
            ASSERT_NE(list, nullptr);
            listed = list->text().split('\n');
            auto* numberField = modal->findChild<QLineEdit*>("NumberField");
            ASSERT_NE(numberField, nullptr);
            QTest::keyClick(numberField, Qt::Key_Return);
        });
        ClickOn(NamedChild<QLabel>(*form, "saveLink"));
        EXPECT_TRUE(number.done());
        return listed;
    }

    // Loads the game, sets [URL] ServerAddr (named in lower case, as any
    // letter case finds it) to the new address in the model and saves.
    void loadAndSaveNewAddress()
    {
        ClickOn(NamedChild<QLabel>(*form, "loadLink"));
        ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
        AllSettingsModel& model = form->allSettingsModel();
        const int row = model.rowOfKey("url", "serveraddr");
        ASSERT_GE(row, 0);
        ASSERT_TRUE(model.setData(model.index(row, AllSettingsModel::ValueColumn), QString::fromLatin1(kNewAddress),
                                  Qt::EditRole));
        saveAndList();
        ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    }

    // Opens the all-settings window from its link and, from the keyboard,
    // finds "serveraddr" and goes down to it: the window and its table, which
    // has the focus.
    void goToServerAddress(QWidget*& window, QTableView*& table)
    {
        ClickOn(NamedChild<QLabel>(*form, "allSettingsLink"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return allSettingsWindow() != nullptr; }, 10000));
        window = allSettingsWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        auto* field = NamedChild<QLineEdit>(window, "filterField");
        table = NamedChild<QTableView>(window, "allSettingsTable");
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 10000));
        QTest::keyClicks(field, QStringLiteral("serveraddr"));
        QTest::keyClick(field, Qt::Key_Down);
        QTableView* shown = table;
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown->hasFocus(); }, 10000));
    }

    QByteArray loaded;
    QByteArray original;
};

TEST_F(AllSettingsSession, FindTheLoginServerChangeItSaveItAndUndoIt)
{
    ClickOn(NamedChild<QLabel>(*form, "loadLink"));
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();

    // The link opens the window with the filter field ready for typing.
    ClickOn(NamedChild<QLabel>(*form, "allSettingsLink"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return allSettingsWindow() != nullptr; }, 10000));
    QWidget* window = allSettingsWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* field = NamedChild<QLineEdit>(window, "filterField");
    auto* table = NamedChild<QTableView>(window, "allSettingsTable");
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 10000));

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("serveraddr"));
    const QAbstractItemModel* shown = table->model();
    ASSERT_GE(shown->rowCount(), 1);
    ASSERT_EQ(shown->index(0, AllSettingsModel::SectionColumn).data().toString(), "URL");
    ASSERT_EQ(shown->index(0, AllSettingsModel::KeyColumn).data().toString(), "ServerAddr");
    for (int row = 0; row < shown->rowCount(); ++row) {
        const QString line = shown->index(row, AllSettingsModel::KeyColumn).data().toString() + '='
                             + shown->index(row, AllSettingsModel::ValueColumn).data().toString();
        EXPECT_TRUE(line.contains("serveraddr", Qt::CaseInsensitive)) << line.toStdString();
    }

    // Down, Enter, the new address, Enter: all from the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->hasFocus(); }, 10000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QLineEdit* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return editor && editor->objectName() == QLatin1String("valueEditor");
        },
        10000));
    EXPECT_EQ(editor->text(), "l2.example.org");
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QString::fromLatin1(kNewAddress));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return shown->index(0, AllSettingsModel::ValueColumn).data().toString() == QLatin1String(kNewAddress); },
        10000))
        << shown->index(0, AllSettingsModel::ValueColumn).data().toString().toStdString();
    EXPECT_TRUE(shown->index(0, AllSettingsModel::ValueColumn).data(AllSettingsModel::ChangedRole).toBool());

    // The main window's save lists it with both values and writes exactly that line.
    QStringList listed;
    {
        ModalAnswer number([&listed](QWidget* modal) {
            auto* list = modal->findChild<QLabel*>("changeList");
            ASSERT_NE(list, nullptr);
            listed = list->text().split('\n');
            auto* numberField = modal->findChild<QLineEdit*>("NumberField");
            ASSERT_NE(numberField, nullptr);
            EXPECT_EQ(numberField->text(), "413");
            QTest::keyClick(numberField, Qt::Key_Return);
        });
        ClickOn(NamedChild<QLabel>(*form, "saveLink"));
        ASSERT_TRUE(number.done());
    }
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    ASSERT_EQ(listed.size(), 2) << listed.join('\n').toStdString();
    EXPECT_EQ(listed[1], "URL / ServerAddr: l2.example.org → " + QString::fromLatin1(kNewAddress));
    QByteArray expected = loaded;
    expected.replace("\r\nServerAddr=l2.example.org\r\n", "\r\nServerAddr=" + kNewAddress + "\r\n");
    ASSERT_NE(expected, loaded);
    EXPECT_EQ(game.decodedGameFile().toStdString(), expected.toStdString());

    // The undo gives the file back byte for byte, and the window lists it again.
    ASSERT_TRUE(undoConfirmed());
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_EQ(game.gameFileBytes(), original);
    const auto firstValue = [shown] {
        return shown->rowCount() > 0 ? shown->index(0, AllSettingsModel::ValueColumn).data().toString() : QString();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstValue() == QLatin1String("l2.example.org"); }, 10000))
        << firstValue().toStdString();
}

// A key saved from the all-settings window is remembered as the main
// window's are: after an update put the server's file back, the next load
// offers it again, and a save writes it.
TEST_F(AllSettingsSession, ASavedKeyIsOfferedAgainAfterAnUpdate)
{
    ASSERT_NO_FATAL_FAILURE(loadAndSaveNewAddress());
    QByteArray expected = loaded;
    expected.replace("\r\nServerAddr=l2.example.org\r\n", "\r\nServerAddr=" + kNewAddress + "\r\n");
    ASSERT_EQ(game.decodedGameFile().toStdString(), expected.toStdString());

    // The update; a later run loads the server's file and offers the key again.
    ASSERT_TRUE(WriteBytes(game.gameIniFile(), original));
    openWindow();
    QString offered;
    ASSERT_TRUE(loadSettingAgain(offered));
    EXPECT_TRUE(offered.contains("URL / ServerAddr: l2.example.org → " + QString::fromLatin1(kNewAddress)))
        << offered.toStdString();
    EXPECT_EQ(offered.count(QStringLiteral(" → ")), 1) << offered.toStdString();
    AllSettingsModel& again = form->allSettingsModel();
    const int rowAgain = again.rowOfKey("URL", "ServerAddr");
    ASSERT_GE(rowAgain, 0);
    EXPECT_EQ(again.index(rowAgain, AllSettingsModel::ValueColumn).data().toString(), QString::fromLatin1(kNewAddress));
    EXPECT_EQ(game.gameFileBytes(), original);  // shown, not yet written

    const QStringList listed = saveAndList();
    ASSERT_EQ(listed.size(), 2) << listed.join('\n').toStdString();
    EXPECT_EQ(listed[1], "URL / ServerAddr: l2.example.org → " + QString::fromLatin1(kNewAddress));
    EXPECT_EQ(game.decodedGameFile().toStdString(), expected.toStdString());
}

// A key the file lacks, added in the all-settings window, is listed by the
// save as missing before, written where a missing key goes, and remembered:
// after an update put the server's file back, the next load offers to add
// it again, and a save writes it again.
TEST_F(AllSettingsSession, AnAddedKeyIsSavedAndAddedAgainAfterAnUpdate)
{
    ClickOn(NamedChild<QLabel>(*form, "loadLink"));
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    ASSERT_GE(form->allSettingsModel().addKey("URL", "ProxyAddr", "10.0.0.1"), 0);
    const QString line = "URL / ProxyAddr: " + MissingValueWord() + " → 10.0.0.1";
    const QStringList listed = saveAndList();
    ASSERT_EQ(listed.size(), 2) << listed.join('\n').toStdString();
    EXPECT_EQ(listed[1], line);
    IniDocument document{IniText(loaded)};
    ASSERT_TRUE(document.setValue("URL", "ProxyAddr", "10.0.0.1"));
    const QByteArray expected = document.toBytes();
    ASSERT_EQ(game.decodedGameFile().toStdString(), expected.toStdString());

    ASSERT_TRUE(WriteBytes(game.gameIniFile(), original));
    openWindow();
    QString offered;
    ASSERT_TRUE(loadSettingAgain(offered));
    EXPECT_TRUE(offered.contains(line)) << offered.toStdString();
    EXPECT_EQ(game.gameFileBytes(), original);  // shown, not yet written
    const QStringList again = saveAndList();
    ASSERT_EQ(again.size(), 2) << again.join('\n').toStdString();
    EXPECT_EQ(again[1], line);
    EXPECT_EQ(game.decodedGameFile().toStdString(), expected.toStdString());
}

// A key removed with "Remove the line" after it was saved once is gone from
// the game's file and forgotten: after an update put the server's file
// back, the next load offers nothing.
TEST_F(AllSettingsSession, ARemovedKeyIsNotOfferedAgainAfterAnUpdate)
{
    ASSERT_NO_FATAL_FAILURE(loadAndSaveNewAddress());

    // The line removed from the window, and saved.
    QWidget* window = nullptr;
    QTableView* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(goToServerAddress(window, table));
    ASSERT_EQ(table->currentIndex().siblingAtColumn(AllSettingsModel::KeyColumn).data().toString(), "ServerAddr");
    auto* remove = NamedChild<QPushButton>(window, "removeLineButton");
    ASSERT_TRUE(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_TRUE(table->currentIndex().data(AllSettingsModel::RemovedRole).toBool());
    const QStringList listed = saveAndList();
    ASSERT_EQ(listed.size(), 2) << listed.join('\n').toStdString();
    EXPECT_TRUE(listed[1].startsWith("URL / ServerAddr: " + QString::fromLatin1(kNewAddress) + " → "))
        << listed[1].toStdString();
    QByteArray expected = loaded;
    expected.replace("\r\nServerAddr=l2.example.org\r\n", "\r\n");
    ASSERT_EQ(game.decodedGameFile().toStdString(), expected.toStdString());

    // The update; a later run loads the server's file: nothing to offer.
    ASSERT_TRUE(WriteBytes(game.gameIniFile(), original));
    openWindow();
    ModalAnswer offer([](QWidget* modal) { modal->close(); });
    ClickOn(NamedChild<QLabel>(*form, "loadLink"));
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    EXPECT_FALSE(offer.done()) << "a question came after the load";
    const int rowAgain = form->allSettingsModel().rowOfKey("URL", "ServerAddr");
    ASSERT_GE(rowAgain, 0);
    EXPECT_EQ(form->allSettingsModel().index(rowAgain, AllSettingsModel::ValueColumn).data().toString(),
              "l2.example.org");
}

// Escape closes the window as it closes a dialog, once no value is being
// edited (then it only cancels the edit). Its edits are kept: the window
// opens again with them, and the main window counts them as changes not
// saved, so leaving asks about them.
TEST_F(AllSettingsSession, EscapeClosesTheWindowAndKeepsItsEditsAsUnsavedChanges)
{
    // The value editor that has the focus, other than `other`; nullptr: none.
    const auto focusedEditor = [](const QLineEdit* other = nullptr) -> QLineEdit* {
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editor && editor != other && editor->objectName() == QLatin1String("valueEditor") ? editor : nullptr;
    };
    ClickOn(NamedChild<QLabel>(*form, "loadLink"));
    ASSERT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
    ASSERT_FALSE(form->hasUnsavedChanges());
    QWidget* window = nullptr;
    QTableView* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(goToServerAddress(window, table));
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusedEditor() != nullptr; }, 10000));

    // Escape in the editor cancels the edit only, and the value can be
    // edited again at once.
    const QPointer<QLineEdit> cancelled = focusedEditor();
    QTest::keyClicks(cancelled, QStringLiteral("x"));
    QTest::keyClick(cancelled, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->hasFocus(); }, 10000));
    ASSERT_TRUE(window->isVisible());
    EXPECT_FALSE(form->hasUnsavedChanges());
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusedEditor(cancelled) != nullptr; }, 10000));
    QLineEdit* editor = focusedEditor(cancelled);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QString::fromLatin1(kNewAddress));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->hasFocus(); }, 10000));
    EXPECT_TRUE(form->hasUnsavedChanges());

    // With no editor open, Escape closes the window; the edit stays.
    QTest::keyClick(table, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return allSettingsWindow() == nullptr; }, 10000));
    EXPECT_TRUE(form->hasUnsavedChanges());
    ClickOn(NamedChild<QLabel>(*form, "allSettingsLink"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return allSettingsWindow() != nullptr; }, 10000));
    const QAbstractItemModel* shown = NamedChild<QTableView>(allSettingsWindow(), "allSettingsTable")->model();
    bool found = false;
    for (int row = 0; row < shown->rowCount(); ++row) {
        if (shown->index(row, AllSettingsModel::KeyColumn).data().toString() == QLatin1String("ServerAddr")) {
            EXPECT_EQ(shown->index(row, AllSettingsModel::ValueColumn).data().toString(),
                      QString::fromLatin1(kNewAddress));
            found = true;
        }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(game.gameFileBytes(), original);  // nothing written before a save
}

}  // namespace
