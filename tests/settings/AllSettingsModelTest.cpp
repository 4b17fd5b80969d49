// SPDX-License-Identifier: GPL-3.0-or-later
// The all-settings model over a small file shaped like the game's: each
// edit by kind gives exactly the expected text, byte for byte, every other
// line staying as it was; the filter finds key lines in any letter case,
// never comment lines; each key reads its own section's description; a key
// or a section the file lacks is added where the INI rules put it, in the
// file's encoding, or refused; the model keeps Qt's rules
// (QAbstractItemModelTester).

#include "AllSettingsFilter.h"
#include "AllSettingsModel.h"
#include "KeyDescriptions.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <functional>

namespace {

// CRLF, a lower-case flag, numbers, a list, a key twice in a section, a key
// in two sections, a comment, and a last line without a line ending.
const QByteArray kFile = "[URL]\r\n"
                         "ServerAddr=127.0.0.1\r\n"
                         "L2UseKeyCrypt=true\r\n"
                         "Port=7777\r\n"
                         "\r\n"
                         "[Core.System]\r\n"
                         "; where the packages are\r\n"
                         "Paths=..\\System\\*.u\r\n"
                         "Paths=..\\Maps\\*.unr\r\n"
                         "Paths=..\\Textures\\*.utx\r\n"
                         "\r\n"
                         "[ALAudio.ALAudioSubsystem]\r\n"
                         "MusicVolume=0.500000\r\n"
                         "Channels=32\r\n"
                         "Channels=16\r\n"
                         "\r\n"
                         "[D3DDrv.D3DRenderDevice]\r\n"
                         "LevelOfAnisotropy=4\r\n"
                         "\r\n"
                         "[OpenGLDrv.OpenGLRenderDevice]\r\n"
                         "LevelOfAnisotropy=1";

struct Fixture {
    AllSettingsModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    Fixture() { model.load(kFile); }

    int rowOf(const QString& section, const QString& key, int occurrence = 0)
    {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, AllSettingsModel::SectionColumn).data().toString() == section
                && model.index(row, AllSettingsModel::KeyColumn).data().toString() == key && occurrence-- == 0)
                return row;
        }
        return -1;
    }
    bool set(const QString& section, const QString& key, const QVariant& value, int occurrence = 0,
             int role = Qt::EditRole)
    {
        return model.setData(model.index(rowOf(section, key, occurrence), AllSettingsModel::ValueColumn), value, role);
    }
};

struct EditCase {
    const char* name;
    std::function<void(Fixture&)> edit;
    QByteArray from;  // the one part of the file that changes...
    QByteArray to;    // ...and what it becomes
};

class AllSettingsEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(AllSettingsEdits, ChangeExactlyTheirLines)
{
    Fixture f;
    GetParam().edit(f);
    QByteArray expected = kFile;
    ASSERT_EQ(expected.count(GetParam().from), 1) << GetParam().from.toStdString();
    expected.replace(GetParam().from, GetParam().to);
    EXPECT_EQ(f.model.editedText().toStdString(), expected.toStdString());
    EXPECT_TRUE(f.model.hasEdits());
    // Putting every row back gives the file itself.
    for (int row = f.model.rowCount() - 1; row >= 0; --row)
        f.model.putBack(row);
    EXPECT_EQ(f.model.editedText(), kFile);
    EXPECT_FALSE(f.model.hasEdits());
}

INSTANTIATE_TEST_SUITE_P(
    ByKind, AllSettingsEdits,
    ::testing::Values(
        EditCase{"FlagInLowerCase",
                 [](Fixture& f) { ASSERT_TRUE(f.set("URL", "L2UseKeyCrypt", Qt::Unchecked, 0, Qt::CheckStateRole)); },
                 "L2UseKeyCrypt=true\r\n", "L2UseKeyCrypt=false\r\n"},
        EditCase{"Address", [](Fixture& f) { ASSERT_TRUE(f.set("URL", "ServerAddr", "login.example.net")); },
                 "ServerAddr=127.0.0.1\r\n", "ServerAddr=login.example.net\r\n"},
        EditCase{"WholeNumber", [](Fixture& f) { ASSERT_TRUE(f.set("URL", "Port", "2106")); }, "Port=7777\r\n",
                 "Port=2106\r\n"},
        EditCase{"Decimal",
                 [](Fixture& f) { ASSERT_TRUE(f.set("ALAudio.ALAudioSubsystem", "MusicVolume", "0.250000")); },
                 "MusicVolume=0.500000\r\n", "MusicVolume=0.250000\r\n"},
        EditCase{"ListLineRightAfterAComment",
                 [](Fixture& f) { ASSERT_TRUE(f.set("Core.System", "Paths", "..\\System\\*.int", 0)); },
                 "; where the packages are\r\nPaths=..\\System\\*.u\r\n",
                 "; where the packages are\r\nPaths=..\\System\\*.int\r\n"},
        EditCase{"ListLineChanged",
                 [](Fixture& f) { ASSERT_TRUE(f.set("Core.System", "Paths", "..\\Maps\\*.l2m", 1)); },
                 "Paths=..\\Maps\\*.unr\r\n", "Paths=..\\Maps\\*.l2m\r\n"},
        EditCase{"ListLineAdded",
                 [](Fixture& f) {
                     ASSERT_GE(f.model.addListLine(f.rowOf("Core.System", "Paths", 1), "..\\Music\\*.umx"), 0);
                 },
                 "Paths=..\\Maps\\*.unr\r\n", "Paths=..\\Maps\\*.unr\r\nPaths=..\\Music\\*.umx\r\n"},
        EditCase{"ListLineRemoved",
                 [](Fixture& f) { ASSERT_TRUE(f.model.removeLine(f.rowOf("Core.System", "Paths", 1))); },
                 "Paths=..\\Maps\\*.unr\r\n", ""},
        EditCase{"KeyWrittenOnceRemoved", [](Fixture& f) { ASSERT_TRUE(f.model.removeLine(f.rowOf("URL", "Port"))); },
                 "Port=7777\r\n", ""},
        EditCase{"KeyWrittenTwiceSecondLine",
                 [](Fixture& f) { ASSERT_TRUE(f.set("ALAudio.ALAudioSubsystem", "Channels", "64", 1)); },
                 "Channels=16\r\n", "Channels=64\r\n"},
        EditCase{"KeyInTwoSectionsLastLineOfFile",
                 [](Fixture& f) { ASSERT_TRUE(f.set("OpenGLDrv.OpenGLRenderDevice", "LevelOfAnisotropy", "8")); },
                 "LevelOfAnisotropy=1", "LevelOfAnisotropy=8"},
        EditCase{"AddedAfterTheLastLineOfFile",
                 [](Fixture& f) {
                     ASSERT_GE(f.model.addListLine(f.rowOf("ALAudio.ALAudioSubsystem", "Channels", 1), "8"), 0);
                 },
                 "Channels=16\r\n", "Channels=16\r\nChannels=8\r\n"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(AllSettingsModel, RefusesWhatWouldBreakALineOrIsNotOfItsKind)
{
    Fixture f;
    EXPECT_FALSE(f.set("URL", "ServerAddr", "one\r\nServerAddr=two"));
    EXPECT_FALSE(f.set("URL", "ServerAddr", "one\ntwo"));
    EXPECT_FALSE(f.set("URL", "Port", "77a"));
    EXPECT_FALSE(f.set("URL", "Port", "7.5"));
    EXPECT_FALSE(f.set("ALAudio.ALAudioSubsystem", "MusicVolume", "half"));
    EXPECT_TRUE(f.set("ALAudio.ALAudioSubsystem", "MusicVolume", "1"));
    const int comment = 3;  // the comment line of [Core.System]
    ASSERT_EQ(f.model.index(comment, AllSettingsModel::ValueColumn).data().toString(), "; where the packages are");
    EXPECT_FALSE(f.model.flags(f.model.index(comment, AllSettingsModel::ValueColumn)) & Qt::ItemIsEditable);
    EXPECT_FALSE(f.model.setData(f.model.index(comment, AllSettingsModel::ValueColumn), "x", Qt::EditRole));
    EXPECT_EQ(f.model.addListLine(f.rowOf("URL", "Port"), "1"), -1);  // not a list

    // A 100 KB value and names that look like INI syntax stay on one line.
    const QString big(100 * 1024, u'x');
    EXPECT_TRUE(f.set("URL", "ServerAddr", big + "=[;]"));
    const QByteArray text = f.model.editedText();
    EXPECT_EQ(text.count("\r\n"), kFile.count("\r\n"));
    EXPECT_TRUE(text.contains("\r\nServerAddr=" + big.toLatin1() + "=[;]\r\nL2UseKeyCrypt=true\r\n"));
}

TEST(AllSettingsModel, ListsChangesWithSectionKeyAndBothValues)
{
    Fixture f;
    ASSERT_TRUE(f.set("URL", "ServerAddr", "login.example.net"));
    ASSERT_TRUE(f.model.removeLine(f.rowOf("Core.System", "Paths", 2)));
    const ChangeList changes = f.model.changes();
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(ChangeLine(changes[0]), "URL / ServerAddr: 127.0.0.1 → login.example.net");
    EXPECT_EQ(changes[1].before, "..\\Textures\\*.utx");
    EXPECT_EQ(changes[1].after, MissingValueWord());
    f.model.markSaved();
    EXPECT_TRUE(f.model.changes().isEmpty());
    EXPECT_TRUE(f.model.hasEdits());  // still changed against the loaded file
}

TEST(AllSettingsModel, FilterFindsAnyColumnInAnyLetterCase)
{
    Fixture f;
    AllSettingsFilter filter;
    filter.setSourceModel(&f.model);
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    filter.setFilterFixedString("serveraddr");
    ASSERT_EQ(filter.rowCount(), 1);
    EXPECT_EQ(filter.index(0, AllSettingsModel::KeyColumn).data().toString(), "ServerAddr");
    filter.setFilterFixedString("ANISOTROPY");
    EXPECT_EQ(filter.rowCount(), 2);
    filter.setFilterFixedString("textures\\*.UTX");
    EXPECT_EQ(filter.rowCount(), 1);
    filter.setFilterFixedString(KeyDescription("URL", "ServerAddr").toUpper());
    EXPECT_GE(filter.rowCount(), 1);
}

// A typed filter finds key lines only: a comment holding the text is not
// shown, and with nothing typed every line is, comments among them.
TEST(AllSettingsModel, FilterLeavesCommentsOutOnceSomethingIsTyped)
{
    Fixture f;
    AllSettingsFilter filter;
    filter.setSourceModel(&f.model);
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(filter.rowCount(), f.model.rowCount());
    filter.setFilterFixedString("packages");  // the comment, and the description of the three Paths lines
    ASSERT_EQ(filter.rowCount(), 3);
    for (int row = 0; row < filter.rowCount(); ++row)
        EXPECT_EQ(filter.index(row, AllSettingsModel::KeyColumn).data().toString(), "Paths");
    filter.setFilterFixedString("WHERE THE");
    EXPECT_EQ(filter.rowCount(), 0);
    filter.setFilterFixedString(QString());
    EXPECT_EQ(filter.rowCount(), f.model.rowCount());
}

// Each line added after the same list line goes after the ones added
// before, and its row is told, so the window edits that one.
TEST(AllSettingsModel, LinesAddedAfterOneLineFollowEachOther)
{
    Fixture f;
    const int first = f.rowOf("Core.System", "Paths", 0);
    ASSERT_GE(first, 0);
    EXPECT_EQ(f.model.addListLine(first, "..\\Music\\*.umx"), first + 1);
    EXPECT_EQ(f.model.addListLine(first, "..\\Sounds\\*.uax"), first + 2);
    EXPECT_EQ(f.model.index(first + 2, AllSettingsModel::ValueColumn).data().toString(), "..\\Sounds\\*.uax");
    QByteArray expected = kFile;
    expected.replace("Paths=..\\System\\*.u\r\n",
                     "Paths=..\\System\\*.u\r\nPaths=..\\Music\\*.umx\r\nPaths=..\\Sounds\\*.uax\r\n");
    EXPECT_EQ(f.model.editedText().toStdString(), expected.toStdString());
}

TEST(KeyDescriptions, TheKeysPlayersChangeByHandAreDescribed)
{
    for (const auto& [section, key] : std::initializer_list<std::pair<const char*, const char*>>{
             {"URL", "ServerAddr"},
             {"Auth", "ServerAddr"},
             {"URL", "L2UseKeyCrypt"},
             {"D3DDrv.D3DRenderDevice", "UseHardwareTL"},
             {"D3DDrv.D3DRenderDevice", "UseHardwareVS"},
             {"D3DDrv.D3DRenderDevice", "DesiredRefreshRate"},
             {"D3DDrv.D3DRenderDevice", "LevelOfAnisotropy"},
             {"D3DDrv.D3DRenderDevice", "ReduceMouseLag"},
             {"ALAudio.ALAudioSubsystem", "Channels"},
             {"WinDrv.WindowsClient", "WindowedViewportX"},
         }) {
        EXPECT_FALSE(KeyDescription(section, key).isEmpty()) << section << " " << key;
    }
    EXPECT_NE(KeyDescription("URL", "ServerAddr"), KeyDescription("Auth", "ServerAddr"));
    EXPECT_TRUE(KeyDescription("URL", "NoSuchKey").isEmpty());
    for (const SettingRow& row : SettingsCatalogue)
        EXPECT_FALSE(KeyDescription(row.section, row.key).isEmpty()) << row.key;
}

// The main window's controls, showing what the load put there.
class UnchangedMainWindow : public BoundSettings {
public:
    std::optional<QString> changedValue(const SettingRow&) const override { return std::nullopt; }
    void setValue(const SettingRow&, const QString&) override {}
};

// "Remove the line" takes out any key line but the main window's (its
// controls are their values) and comments (they never change); a line
// struck out cannot be struck out again.
TEST(AllSettingsModel, RemovesKeyLinesButNotTheMainWindowsOrComments)
{
    UnchangedMainWindow mainWindow;
    AllSettingsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.bind(&mainWindow);
    model.load("[Engine.GameEngine]\r\n; the zones kept\r\nCacheSizeMegs=128\r\nUseSound=True\r\n");
    ASSERT_EQ(model.rowCount(), 3);
    const auto removable = [&model](int row) { return model.index(row, 0).data(AllSettingsModel::RemovableRole).toBool(); };
    EXPECT_FALSE(removable(0));  // the comment
    EXPECT_FALSE(model.removeLine(0));
    EXPECT_FALSE(removable(1));  // the main window's cache size
    EXPECT_FALSE(model.removeLine(1));
    EXPECT_TRUE(removable(2));
    ASSERT_TRUE(model.removeLine(2));
    EXPECT_TRUE(model.index(2, 0).data(AllSettingsModel::RemovedRole).toBool());
    EXPECT_FALSE(removable(2));
    EXPECT_FALSE(model.removeLine(2));
    EXPECT_EQ(model.editedText(), "[Engine.GameEngine]\r\n; the zones kept\r\nCacheSizeMegs=128\r\n");
    model.putBack(2);
    EXPECT_TRUE(removable(2));
    EXPECT_FALSE(model.hasEdits());
}

// A key written once that a save took out is told as removed, not saved,
// and its remembered value is forgotten: a later load offers nothing back.
TEST(AllSettingsModel, ARemovedKeyIsForgottenByTheRememberedValues)
{
    Fixture f;
    ASSERT_TRUE(f.set("URL", "ServerAddr", "login.example.net"));
    ASSERT_TRUE(f.model.removeLine(f.rowOf("URL", "Port")));
    ASSERT_TRUE(f.model.removeLine(f.rowOf("Core.System", "Paths", 0)));  // a list's line is never remembered
    f.model.markSaved();
    EXPECT_EQ(f.model.savedByLastSave(), RememberedValues({{"URL", "ServerAddr", "login.example.net"}}));
    EXPECT_EQ(f.model.removedByLastSave(), RememberedValues({{"URL", "Port", "7777"}}));

    const RememberedValues before = {{"URL", "Port", "2106"}, {"URL", "ServerAddr", "127.0.0.2"}};
    EXPECT_EQ(WithSavedKeys(before, f.model.savedByLastSave(), f.model.removedByLastSave()),
              RememberedValues({{"URL", "ServerAddr", "login.example.net"}}));

    f.model.markSaved();  // a later save with nothing new removes nothing again
    EXPECT_TRUE(f.model.removedByLastSave().isEmpty());
}

// A file with LF line endings, a section written twice, a comment after
// a section's last key, and a section with no key.
const QByteArray kAddFile = "[URL]\n"
                            "Port=7777\n"
                            "; the login server\n"
                            "\n"
                            "[Engine.GameEngine]\n"
                            "CacheSizeMegs=32\n"
                            "\n"
                            "[Empty]\n"
                            "\n"
                            "[url]\n"
                            "ServerAddr=10.0.0.1\n";

struct AddCase {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
    int heldAt;            // the row already holding the key, -1: none
    QByteArray expected;   // the edited text; empty: nothing is added
};

class AllSettingsAddKey : public ::testing::TestWithParam<AddCase> {};

TEST_P(AllSettingsAddKey, GoesWhereAMissingKeyGoesOrIsRefused)
{
    AllSettingsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.load(kAddFile);
    const int rows = model.rowCount();
    const AddCase& c = GetParam();
    EXPECT_EQ(model.rowHoldingKey(c.section, c.key), c.heldAt);
    const int row = model.addKey(c.section, c.key, c.value);
    if (c.expected.isEmpty()) {
        EXPECT_EQ(row, -1);
        EXPECT_EQ(model.rowCount(), rows);
        EXPECT_EQ(model.editedText(), kAddFile);
        return;
    }
    ASSERT_GE(row, 0);
    EXPECT_EQ(model.rowCount(), rows + 1);
    EXPECT_EQ(model.index(row, AllSettingsModel::KeyColumn).data().toString(), c.key);
    EXPECT_EQ(model.index(row, AllSettingsModel::ValueColumn).data().toString(), c.value);
    EXPECT_TRUE(model.index(row, 0).data(AllSettingsModel::ChangedRole).toBool());
    EXPECT_EQ(model.editedText().toStdString(), c.expected.toStdString());
    EXPECT_EQ(model.rowHoldingKey(c.section, QString::fromLatin1(c.key).toUpper()), row);
    EXPECT_EQ(model.addKey(c.section, c.key, "again"), -1);  // never a second line
    ASSERT_EQ(model.changes().size(), 1);
    EXPECT_EQ(model.changes()[0].before, MissingValueWord());
    model.putBack(row);
    EXPECT_EQ(model.rowCount(), rows);
    EXPECT_EQ(model.editedText(), kAddFile);
    EXPECT_FALSE(model.hasEdits());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllSettingsAddKey,
    ::testing::Values(
        AddCase{"NewKeyAfterTheLastLineOfItsSection", "URL", "L2UseKeyCrypt", "True", -1,
                "[URL]\nPort=7777\n; the login server\nL2UseKeyCrypt=True\n\n[Engine.GameEngine]\nCacheSizeMegs=32\n"
                "\n[Empty]\n\n[url]\nServerAddr=10.0.0.1\n"},
        AddCase{"SectionInOtherLetterCase", "engine.gameengine", "MaxFps", "60", -1,
                "[URL]\nPort=7777\n; the login server\n\n[Engine.GameEngine]\nCacheSizeMegs=32\nMaxFps=60\n"
                "\n[Empty]\n\n[url]\nServerAddr=10.0.0.1\n"},
        AddCase{"SectionWithoutKeys", "Empty", "A.b_c-d", "x y", -1,
                "[URL]\nPort=7777\n; the login server\n\n[Engine.GameEngine]\nCacheSizeMegs=32\n"
                "\n[Empty]\nA.b_c-d=x y\n\n[url]\nServerAddr=10.0.0.1\n"},
        // The game reads only the first [URL]: the key goes there, though
        // the second one holds it (and is not read).
        AddCase{"SectionWrittenTwice", "URL", "ServerAddr", "login.example.net", -1,
                "[URL]\nPort=7777\n; the login server\nServerAddr=login.example.net\n\n[Engine.GameEngine]\n"
                "CacheSizeMegs=32\n\n[Empty]\n\n[url]\nServerAddr=10.0.0.1\n"},
        AddCase{"NewSectionAtTheEnd", "Server", "ServerAddr", "login.example.net", -1,
                kAddFile + "[Server]\nServerAddr=login.example.net\n"},
        AddCase{"KeyHeldInOtherLetterCase", "url", "PORT", "2106", 0, ""},
        AddCase{"EqualsInName", "URL", "Server=Addr", "1", -1, ""},
        AddCase{"BracketInName", "URL", "[Addr]", "1", -1, ""},
        AddCase{"SemicolonInName", "URL", ";Addr", "1", -1, ""},
        AddCase{"BlankAtTheEnd", "URL", "Addr ", "1", -1, ""},
        AddCase{"EmptyName", "URL", "", "1", -1, ""},
        AddCase{"LineBreakInName", "URL", "A\nB", "1", -1, ""},
        AddCase{"LineBreakInValue", "URL", "Addr", "1\r\nPort=1", -1, ""},
        AddCase{"BracketInSection", "Ser]ver", "Addr", "1", -1, ""},
        AddCase{"BlankSection", " ", "Addr", "1", -1, ""}),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

// The file's text in UTF-16 (little-endian) or UTF-8, each with its
// byte-order mark, as the game's tools write them.
QByteArray InEncoding(const QString& text, bool utf16)
{
    if (!utf16)
        return "\xEF\xBB\xBF" + text.toUtf8();
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// A key and a section added to a file with a byte-order mark are written in
// its encoding and its line endings, and the rest of it stays as it was.
TEST(AllSettingsModel, AddsKeysInTheFilesEncoding)
{
    for (const bool utf16 : {true, false}) {
        SCOPED_TRACE(utf16 ? "UTF-16" : "UTF-8");
        const QString file = QStringLiteral("[URL]\r\nPort=7777\r\n\r\n[Имя]\r\nA=1\r\n");
        AllSettingsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.load(InEncoding(file, utf16));
        ASSERT_GE(model.addKey("URL", "ServerName", QStringLiteral("Сервер")), 0);
        ASSERT_GE(model.addKey(QStringLiteral("Новая"), "B", "2"), 0);
        EXPECT_EQ(model.editedText(),
                  InEncoding(QStringLiteral("[URL]\r\nPort=7777\r\nServerName=Сервер\r\n\r\n[Имя]\r\nA=1\r\n"
                                            "[Новая]\r\nB=2\r\n"),
                             utf16));
    }
}

// An added key is told as missing before, remembered once saved, forgotten
// once removed and saved, and offered back (added again) by a load of a
// file that lacks it.
TEST(AllSettingsModel, AnAddedKeyIsListedRememberedAndAddedAgain)
{
    Fixture f;
    const int row = f.model.addKey("URL", "ServerPort", "2106");
    ASSERT_GE(row, 0);
    ASSERT_EQ(f.model.changes().size(), 1);
    EXPECT_EQ(ChangeLine(f.model.changes()[0]), "URL / ServerPort: " + MissingValueWord() + " → 2106");
    EXPECT_EQ(f.model.unsavedKeys(), RememberedValues({{"URL", "ServerPort", "2106"}}));
    f.model.markSaved();
    EXPECT_TRUE(f.model.changes().isEmpty());
    EXPECT_EQ(f.model.savedByLastSave(), RememberedValues({{"URL", "ServerPort", "2106"}}));
    EXPECT_EQ(f.model.rowOfKey("url", "serverport"), row);

    // An update put the server's file back: the key is offered and added again.
    AllSettingsModel again;
    QAbstractItemModelTester tester(&again, QAbstractItemModelTester::FailureReportingMode::Fatal);
    again.load(kFile);
    const ChangeList lost = LostKeys(f.model.savedByLastSave(), again);
    ASSERT_EQ(lost.size(), 1);
    EXPECT_EQ(lost[0].before, MissingValueWord());
    SetKeysAgain(lost, f.model.savedByLastSave(), again);
    EXPECT_EQ(again.editedText(), f.model.editedText());

    ASSERT_TRUE(f.model.removeLine(row));
    f.model.markSaved();
    EXPECT_EQ(f.model.removedByLastSave(), RememberedValues({{"URL", "ServerPort", "2106"}}));
}

// A description belongs to its own section's key: a key of the same name
// in another section is another setting (the editor's cache, the SDL
// client's window), and reads no description that is not its own.
TEST(KeyDescriptions, BelongToTheKeyOfTheirOwnSection)
{
    for (const auto& [section, key] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Editor.EditorEngine", "CacheSizeMegs"},
             {"SDLDrv.SDLClient", "WindowedViewportX"},
             {"SDLDrv.SDLClient", "StartupFullscreen"},
             {"SDLDrv.SDLClient", "UseJoystick"},
             {"Engine.GameEngine", "Paths"},
             {"", "ServerAddr"},
         }) {
        EXPECT_TRUE(KeyDescription(section, key).isEmpty()) << section << " " << key;
    }
    EXPECT_FALSE(KeyDescription("engine.gameengine", "cachesizemegs").isEmpty());  // letter case aside

    AllSettingsModel model;
    model.load("[SDLDrv.SDLClient]\r\nWindowedViewportX=1024\r\n[WinDrv.WindowsClient]\r\nWindowedViewportX=800\r\n");
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_TRUE(model.index(0, AllSettingsModel::DescriptionColumn).data().toString().isEmpty());
    EXPECT_EQ(model.index(1, AllSettingsModel::DescriptionColumn).data().toString(),
              KeyDescription("WinDrv.WindowsClient", "WindowedViewportX"));
}

}  // namespace
