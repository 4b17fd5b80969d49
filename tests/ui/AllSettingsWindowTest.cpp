// SPDX-License-Identifier: GPL-3.0-or-later
// The all-settings window over the real model of a small file, driven as a
// player drives it (clicks on rows and buttons, keys in the editors): every
// button changes the file as it says and nothing else, a line added twice
// gets each typed value in its own line, a cancelled add leaves nothing
// behind, a typed filter finds keys and never comment lines, the columns
// show their texts whole up to a sensible width (a cut value whole in its
// tip), before any load the window says what to do first, "Add a key..."
// adds a key or a section the file lacks or goes to the key the section
// holds, and "Paste settings..." shows what a server's lines do before it
// makes them edits.

#include "AllSettingsModel.h"
#include "AllSettingsWindow.h"
#include "NamedChild.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A value longer than any column may grow for it.
const QString kLongValue = QStringLiteral("..\\") + QString(30, u'x') + QStringLiteral("\\") + QString(90, u'y')
                           + QStringLiteral("\\*.utx");

// Sections, keys written once and a list, comments (one spelling a key
// with "Server" in it), and a value too long for any column.
const QByteArray kWindowFile = "[URL]\r\n"
                               "ServerAddr=127.0.0.1\r\n"
                               "Port=7777\r\n"
                               "\r\n"
                               "[Engine.GameEngine]\r\n"
                               ";ServerActors=IpDrv.UdpBeacon\r\n"
                               "ServerActors=IpServer.UdpServerQuery\r\n"
                               "\r\n"
                               "[Core.System]\r\n"
                               "; where the packages are\r\n"
                               "Paths=..\\System\\*.u\r\n"
                               "Paths=..\\Maps\\*.unr\r\n"
                               "Paths="
                               + kLongValue.toLatin1()
                               + "\r\n"
                                 "\r\n"
                                 "[OpenGLDrv.OpenGLRenderDevice]\r\n"
                                 "LevelOfAnisotropy=1\r\n";

class AllSettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { model.load(kWindowFile); }

    // The window as the main window opens it: shown and active.
    void openWindow()
    {
        window = std::make_unique<AllSettingsWindow>(&model, nullptr);
        filterTester = std::make_unique<QAbstractItemModelTester>(
            window->filter(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QTableView* table() const { return NamedChild<QTableView>(window.get(), "allSettingsTable"); }
    QPushButton* button(const char* name) const { return NamedChild<QPushButton>(window.get(), name); }

    // The shown row of key whose value is value; -1: none.
    int shownRow(const QString& key, const QString& value) const
    {
        const QAbstractItemModel* shown = table()->model();
        for (int row = 0; row < shown->rowCount(); ++row) {
            if (shown->index(row, AllSettingsModel::KeyColumn).data().toString() == key
                && shown->index(row, AllSettingsModel::ValueColumn).data().toString() == value)
                return row;
        }
        return -1;
    }

    // A click on the value of that line makes it the current row.
    void clickLine(const QString& key, const QString& value)
    {
        const int row = shownRow(key, value);
        ASSERT_GE(row, 0) << key.toStdString() << "=" << value.toStdString();
        const QModelIndex index = table()->model()->index(row, AllSettingsModel::ValueColumn);
        table()->scrollTo(index);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, table()->visualRect(index).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return table()->currentIndex().row() == row; }, 10000));
    }

    void click(const char* name)
    {
        QPushButton* pressed = button(name);
        ASSERT_TRUE(pressed->isEnabled()) << name;
        QTest::mouseClick(pressed, Qt::LeftButton);
    }

    // The value editor that has the focus, once one has.
    QLineEdit* focusedEditor() const
    {
        QLineEdit* editor = nullptr;
        const bool found = QTest::qWaitFor(
            [&] {
                editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                return editor && editor->objectName() == QLatin1String("valueEditor");
            },
            10000);
        return found ? editor : nullptr;
    }

    // Types value over the focused editor's text and confirms it.
    void typeValue(const QString& value)
    {
        QLineEdit* editor = focusedEditor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, value);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return table()->hasFocus(); }, 10000));
    }

    // The dialog of that name once it shows.
    QDialog* shownDialog(const char* name) const
    {
        QDialog* dialog = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                dialog = window->findChild<QDialog*>(QString::fromLatin1(name));
                return dialog && dialog->isVisible();
            },
            10000);
        return shown ? dialog : nullptr;
    }

    // "Add a key..." with a section, key and value typed and confirmed.
    void addKeyThroughDialog(const QString& section, const QString& key, const QString& value)
    {
        click("addKeyButton");
        QPointer<QDialog> dialog = shownDialog("addKeyDialog");
        ASSERT_NE(dialog, nullptr);
        auto* sectionBox = NamedChild<QComboBox>(dialog.data(), "addKeySection");
        sectionBox->lineEdit()->selectAll();
        QTest::keyClicks(sectionBox->lineEdit(), section);
        QTest::keyClicks(NamedChild<QLineEdit>(dialog.data(), "addKeyName"), key);
        QTest::keyClicks(NamedChild<QLineEdit>(dialog.data(), "addKeyValue"), value);
        QTest::mouseClick(NamedChild<QPushButton>(dialog.data(), "addKeyOk"), Qt::LeftButton);
    }

    // The file with `from` (found once) made `to`.
    static QByteArray fileWith(const QByteArray& from, const QByteArray& to)
    {
        QByteArray text = kWindowFile;
        EXPECT_EQ(text.count(from), 1) << from.toStdString();
        return text.replace(from, to);
    }

    AllSettingsModel model;
    QAbstractItemModelTester modelTester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::unique_ptr<AllSettingsWindow> window;
    std::unique_ptr<QAbstractItemModelTester> filterTester;
};

// "Add a line" twice on the same list line: each press opens the editor on
// the line it added, after the lines added before, and each typed value
// lands in its own line.
TEST_F(AllSettingsWindowTest, AddALineTwiceEditsEachNewLine)
{
    openWindow();
    clickLine("Paths", "..\\System\\*.u");
    click("addLineButton");
    EXPECT_EQ(focusedEditor()->text(), "..\\System\\*.u");  // a copy of the line to change
    typeValue("..\\Music\\*.umx");
    clickLine("Paths", "..\\System\\*.u");
    click("addLineButton");
    typeValue("..\\Sounds\\*.uax");

    EXPECT_EQ(model.editedText().toStdString(),
              fileWith("Paths=..\\System\\*.u\r\n",
                       "Paths=..\\System\\*.u\r\nPaths=..\\Music\\*.umx\r\nPaths=..\\Sounds\\*.uax\r\n")
                  .toStdString());
}

// Escape in the editor of a line just added takes the line away again; once
// a value was confirmed, the line is the player's and Escape only cancels.
TEST_F(AllSettingsWindowTest, EscapeTakesBackALineJustAdded)
{
    openWindow();
    const int rows = model.rowCount();
    clickLine("Paths", "..\\Maps\\*.unr");
    click("addLineButton");
    ASSERT_EQ(model.rowCount(), rows + 1);
    QPointer<QLineEdit> editor = focusedEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() == rows; }, 10000));
    EXPECT_FALSE(model.hasEdits());
    EXPECT_EQ(model.editedText(), kWindowFile);
    EXPECT_TRUE(window->isVisible());  // the Escape was the editor's

    clickLine("Paths", "..\\Maps\\*.unr");
    click("addLineButton");
    ASSERT_NE(focusedEditor(), nullptr);
    QTest::keyClick(focusedEditor(), Qt::Key_Return);  // the copy, confirmed as it is
    ASSERT_TRUE(QTest::qWaitFor([&] { return table()->hasFocus(); }, 10000));
    QTest::keyClick(table(), Qt::Key_F2);
    editor = focusedEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "x");
    QTest::keyClick(editor, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table()->hasFocus(); }, 10000));
    EXPECT_EQ(model.rowCount(), rows + 1);
    EXPECT_EQ(model.editedText().toStdString(),
              fileWith("Paths=..\\Maps\\*.unr\r\n", "Paths=..\\Maps\\*.unr\r\nPaths=..\\Maps\\*.unr\r\n")
                  .toStdString());
}

// "Add a key..." adds a key the section lacks after its last line and shows
// it; a key the section holds (in another letter case) is not added again,
// its row is made current and its editor opens; a name the file cannot hold
// keeps the dialog open with a note; a section the file lacks goes at the end.
TEST_F(AllSettingsWindowTest, AddAKeyAddsOrGoesToTheKey)
{
    openWindow();
    clickLine("Port", "7777");
    addKeyThroughDialog("URL", "L2UseKeyCrypt", "True");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownRow("L2UseKeyCrypt", "True") >= 0; }, 10000));
    EXPECT_EQ(table()->currentIndex().row(), shownRow("L2UseKeyCrypt", "True"));
    EXPECT_EQ(model.editedText().toStdString(),
              fileWith("Port=7777\r\n", "Port=7777\r\nL2UseKeyCrypt=True\r\n").toStdString());

    const int rows = model.rowCount();
    addKeyThroughDialog("url", "SERVERADDR", "10.0.0.1");
    QLineEdit* editor = focusedEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "127.0.0.1");
    EXPECT_EQ(table()->currentIndex().row(), shownRow("ServerAddr", "127.0.0.1"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(model.rowCount(), rows);

    addKeyThroughDialog("Server", "Na;me", "Aden");
    QPointer<QDialog> dialog = shownDialog("addKeyDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(NamedChild<QLabel>(dialog.data(), "addKeyProblem")->text().isEmpty());
    auto* name = NamedChild<QLineEdit>(dialog.data(), "addKeyName");
    name->clear();
    QTest::keyClicks(name, "Name");
    QTest::mouseClick(NamedChild<QPushButton>(dialog.data(), "addKeyOk"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownRow("Name", "Aden") >= 0; }, 10000));
    EXPECT_EQ(model.editedText().toStdString(),
              (fileWith("Port=7777\r\n", "Port=7777\r\nL2UseKeyCrypt=True\r\n") + "[Server]\r\nName=Aden\r\n")
                  .toStdString());

    // Put back one by one, the file is the loaded one again.
    clickLine("Name", "Aden");
    click("putBackButton");
    clickLine("L2UseKeyCrypt", "True");
    click("putBackButton");
    EXPECT_EQ(model.editedText(), kWindowFile);
}

// "Paste settings..." starts with the clipboard's text, shows what each line
// does, refuses a text with a fault (nothing to confirm) and makes the lines
// edits once confirmed; Cancel changes nothing. Ctrl+V on the table opens it
// too, ready for Enter.
TEST_F(AllSettingsWindowTest, PasteSettingsShowsThenMakesEdits)
{
    openWindow();
    QGuiApplication::clipboard()->setText("[URL]\nServerAddr=login.example.net\nPort=7777\n[Server]\nName=Aden\n");
    click("pasteSettingsButton");
    QPointer<QDialog> dialog = shownDialog("pasteSettingsDialog");
    ASSERT_NE(dialog, nullptr);
    auto* text = NamedChild<QPlainTextEdit>(dialog.data(), "pasteText");
    EXPECT_EQ(text->toPlainText(), QGuiApplication::clipboard()->text());
    EXPECT_EQ(NamedChild<QPlainTextEdit>(dialog.data(), "pasteSteps")->toPlainText(),
              "Changed: URL / ServerAddr: 127.0.0.1 → login.example.net\nUnchanged: URL / Port = 7777\n"
              "Added with a new section: Server / Name = Aden");
    auto* ok = NamedChild<QPushButton>(dialog.data(), "pasteOk");
    EXPECT_TRUE(ok->isEnabled());

    // A key line before any section: refused, naming the line.
    const QString good = text->toPlainText();
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(text, "Port=1");
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(NamedChild<QLabel>(dialog.data(), "pasteProblem")->text().contains("1"));
    QTest::keyClick(dialog.data(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 10000));
    EXPECT_EQ(model.editedText(), kWindowFile);

    // From the keyboard: Ctrl+V on the table opens it with the clipboard's
    // lines and the confirm button focused, so Enter makes them edits.
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    dialog = shownDialog("pasteSettingsDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(NamedChild<QPlainTextEdit>(dialog.data(), "pasteText")->toPlainText(), good);
    auto* confirm = NamedChild<QPushButton>(dialog.data(), "pasteOk");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == confirm; }, 10000));
    QTest::keyClick(confirm, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownRow("Name", "Aden") >= 0; }, 10000));
    EXPECT_EQ(model.editedText().toStdString(),
              (fileWith("ServerAddr=127.0.0.1\r\n", "ServerAddr=login.example.net\r\n") + "[Server]\r\nName=Aden\r\n")
                  .toStdString());
    ASSERT_EQ(model.changes().size(), 2);
}

// Where the buttons cannot act they are not offered: a comment line is
// neither removed nor added to, a key written once gets no added line, and
// a row as the file has it has nothing to put back.
TEST_F(AllSettingsWindowTest, ButtonsAreOfferedOnlyWhereTheyAct)
{
    openWindow();
    clickLine("", "; where the packages are");
    EXPECT_FALSE(button("addLineButton")->isEnabled());
    EXPECT_FALSE(button("removeLineButton")->isEnabled());
    EXPECT_FALSE(button("putBackButton")->isEnabled());
    clickLine("Port", "7777");
    EXPECT_FALSE(button("addLineButton")->isEnabled());
    EXPECT_TRUE(button("removeLineButton")->isEnabled());
    EXPECT_FALSE(button("putBackButton")->isEnabled());
    clickLine("Paths", "..\\Maps\\*.unr");
    EXPECT_TRUE(button("addLineButton")->isEnabled());
    EXPECT_TRUE(button("removeLineButton")->isEnabled());
    EXPECT_FALSE(button("putBackButton")->isEnabled());
}

struct RemoveCase {
    const char* name;
    const char* key;
    const char* value;
    QByteArray line;  // the file's line the removal takes out
};

class RemoveTheLine : public AllSettingsWindowTest, public ::testing::WithParamInterface<RemoveCase> {};

// "Remove the line" strikes a key line out, a list's or one written once,
// until "Put back the file's value" brings it back.
TEST_P(RemoveTheLine, AndPutItBack)
{
    openWindow();
    clickLine(GetParam().key, GetParam().value);
    click("removeLineButton");
    const QModelIndex removed = table()->currentIndex();
    EXPECT_TRUE(removed.data(AllSettingsModel::RemovedRole).toBool());
    EXPECT_FALSE(button("removeLineButton")->isEnabled());
    EXPECT_EQ(model.editedText().toStdString(), fileWith(GetParam().line, "").toStdString());
    EXPECT_EQ(model.changes().size(), 1);

    click("putBackButton");
    EXPECT_FALSE(removed.data(AllSettingsModel::RemovedRole).toBool());
    EXPECT_FALSE(model.hasEdits());
    EXPECT_EQ(model.editedText(), kWindowFile);
    EXPECT_FALSE(button("putBackButton")->isEnabled());
    EXPECT_TRUE(button("removeLineButton")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    KeyLines, RemoveTheLine,
    ::testing::Values(RemoveCase{"ListLine", "Paths", "..\\Maps\\*.unr", "Paths=..\\Maps\\*.unr\r\n"},
                      RemoveCase{"KeyWrittenOnce", "Port", "7777", "Port=7777\r\n"},
                      RemoveCase{"LastKeyOfASection", "ServerActors", "IpServer.UdpServerQuery",
                                 "ServerActors=IpServer.UdpServerQuery\r\n"}),
    [](const ::testing::TestParamInfo<RemoveCase>& info) { return std::string(info.param.name); });

// A value typed over the file's is marked changed until "Put back the
// file's value" gives the file's back.
TEST_F(AllSettingsWindowTest, PutBackTheFilesValue)
{
    openWindow();
    clickLine("ServerAddr", "127.0.0.1");
    QTest::keyClick(table(), Qt::Key_F2);
    typeValue("login.example.net");
    EXPECT_EQ(model.editedText().toStdString(),
              fileWith("ServerAddr=127.0.0.1\r\n", "ServerAddr=login.example.net\r\n").toStdString());
    EXPECT_TRUE(table()->currentIndex().data(AllSettingsModel::ChangedRole).toBool());

    click("putBackButton");
    EXPECT_EQ(table()->currentIndex().data().toString(), "127.0.0.1");
    EXPECT_FALSE(model.hasEdits());
    EXPECT_EQ(model.editedText(), kWindowFile);
    EXPECT_FALSE(button("putBackButton")->isEnabled());
}

// A typed filter finds keys by section, key, value or description, never a
// comment line; with nothing typed the comments show again among the keys.
TEST_F(AllSettingsWindowTest, TheFilterFindsKeysNotComments)
{
    openWindow();
    auto* field = NamedChild<QLineEdit>(window.get(), "filterField");
    const QAbstractItemModel* shown = table()->model();
    const auto shownKinds = [shown] {
        QList<AllSettingsModel::ValueKind> kinds;
        for (int row = 0; row < shown->rowCount(); ++row)
            kinds.append(AllSettingsModel::ValueKind(
                shown->index(row, AllSettingsModel::ValueColumn).data(AllSettingsModel::ValueKindRole).toInt()));
        return kinds;
    };
    ASSERT_TRUE(shownKinds().contains(AllSettingsModel::ValueKind::Comment));

    QTest::keyClicks(field, "server");
    EXPECT_GE(shownRow("ServerAddr", "127.0.0.1"), 0);
    EXPECT_GE(shownRow("ServerActors", "IpServer.UdpServerQuery"), 0);
    EXPECT_EQ(shown->rowCount(), 2);
    EXPECT_FALSE(shownKinds().contains(AllSettingsModel::ValueKind::Comment));

    field->clear();
    QTest::keyClicks(field, "default address");
    EXPECT_GE(shownRow("Port", "7777"), 0);  // by its description
    EXPECT_EQ(shown->rowCount(), 1);

    field->clear();
    QTest::keyClicks(field, "where the");  // only a comment holds it
    EXPECT_EQ(shown->rowCount(), 0);

    field->clear();
    EXPECT_EQ(shown->rowCount(), model.rowCount());
}

// The section, key and value columns show their texts whole up to a
// sensible width, leaving the description room; a value cut at that width
// shows whole in its tip, one shown whole has none.
TEST_F(AllSettingsWindowTest, ColumnsFitTheirTextsAndACutValueShowsInItsTip)
{
    openWindow();
    QTableView* view = table();
    const QAbstractItemModel* shown = view->model();
    const auto textWidth = [view](const QModelIndex& index) {
        QStyleOptionViewItem option;
        option.initFrom(view);
        return view->itemDelegate()->sizeHint(option, index).width();
    };
    for (const int column :
         {AllSettingsModel::SectionColumn, AllSettingsModel::KeyColumn, AllSettingsModel::ValueColumn}) {
        for (int row = 0; row < shown->rowCount(); ++row) {
            const QModelIndex index = shown->index(row, column);
            if (index.data().toString() == kLongValue)
                continue;
            EXPECT_LE(textWidth(index), view->columnWidth(column)) << index.data().toString().toStdString();
        }
    }
    const int longRow = shownRow("Paths", kLongValue);
    ASSERT_GE(longRow, 0);
    const QModelIndex longValue = shown->index(longRow, AllSettingsModel::ValueColumn);
    EXPECT_GT(textWidth(longValue), view->columnWidth(AllSettingsModel::ValueColumn));
    EXPECT_GE(view->columnWidth(AllSettingsModel::DescriptionColumn), view->viewport()->width() / 4);

    // The pointer resting on a value: the cut one's tip holds it whole.
    const auto tipOver = [view](const QModelIndex& index) {
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QHelpEvent ask(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &ask);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    EXPECT_EQ(tipOver(longValue), kLongValue.toStdString());
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 10000));
    EXPECT_EQ(tipOver(shown->index(shownRow("Port", "7777"), AllSettingsModel::ValueColumn)), std::string());
}

// Opened before any load, the window says what to do first in place of an
// empty table; a load shows the file's lines instead.
TEST_F(AllSettingsWindowTest, BeforeAnyLoadItSaysWhatToDoFirst)
{
    model.load({});
    openWindow();
    auto* note = NamedChild<QLabel>(window.get(), "loadFirstNote");
    auto* field = NamedChild<QLineEdit>(window.get(), "filterField");
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(note->text().isEmpty());
    EXPECT_FALSE(table()->isVisible());
    EXPECT_FALSE(field->isEnabled());
    EXPECT_FALSE(button("addKeyButton")->isEnabled());  // nothing to add to yet
    EXPECT_FALSE(button("pasteSettingsButton")->isEnabled());

    model.load(kWindowFile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table()->isVisible(); }, 10000));
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(field->isEnabled());
    EXPECT_TRUE(button("addKeyButton")->isEnabled());
    EXPECT_TRUE(button("pasteSettingsButton")->isEnabled());
    EXPECT_EQ(table()->model()->rowCount(), model.rowCount());
    // Its columns fit the file that came, as at an opening after a load.
    const QModelIndex longestSection = table()->model()->index(
        shownRow("LevelOfAnisotropy", "1"), AllSettingsModel::SectionColumn);
    ASSERT_EQ(longestSection.data().toString(), "OpenGLDrv.OpenGLRenderDevice");
    QStyleOptionViewItem option;
    option.initFrom(table());
    EXPECT_LE(table()->itemDelegate()->sizeHint(option, longestSection).width(),
              table()->columnWidth(AllSettingsModel::SectionColumn));
}

}  // namespace
