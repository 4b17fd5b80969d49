// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the sixteen settings of a game-style decoded file,
// in each encoding and with each line ending, under the one rule that a save
// changes only what the player changed.

#include "DecodedSettings.h"
#include "IniFile.h"
#include "SampleGameFile.h"
#include "SettingsCatalogue.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// A decoded settings file as the game keeps it: more sections than the four,
// other keys inside the four, repeated keys, comments and Cyrillic text.
const QString GameFile = QString::fromUtf8(
    "; Настройки клиента\n"
    "[URL]\n"
    "Protocol=l2\n"
    "Name=Игрок\n"
    "\n"
    "[Engine.GameEngine]\n"
    "CacheSizeMegs=32\n"
    "UseSound=True\n"
    "ServerPackages=GamePlay\n"
    "ServerPackages=IpDrv\n"
    "ServerPackages=UWeb\n"
    "\n"
    "[Core.System]\n"
    "PurgeCacheDays=30\n"
    "Paths=..\\System\\*.u\n"
    "Paths=..\\Maps\\*.unr\n"
    "Paths=..\\Textures\\*.utx\n"
    "; the order of Paths matters\n"
    "\n"
    "[ClippingRange]\n"
    "Terrain=12000\n"
    "StaticMesh=8000\n"
    "\n"
    "[D3DDrv.D3DRenderDevice]\n"
    "DetailTextures=True\n"
    "UseTrilinear=False\n"
    "UseTripleBuffering=true\n"
    "UsePrecaching=True\n"
    "UseVSync=True\n"
    "DefaultTexMipBias=-0.5\n"
    "\n"
    "[WinDrv.WindowsClient]\n"
    "WindowedViewportX=1024\n"
    "TextureDetailTerrain=High\n"
    "TextureDetailWeaponSkin=Normal\n"
    "TextureDetailPlayerSkin=Higher\n"
    "TextureDetailWorld=Lower\n"
    "TextureDetailRenderMap=Hight\n"
    "TextureDetailLightmap=Low\n"
    "StartupFullscreen=False\n"
    "UseWindowFrame=TRUE\n"
    "ScreenFlashes=1\n"
    "Brightness=0.5\n"
    "\n"
    "[Engine.Player]\n"
    "ConfiguredInternetSpeed=20000\n");

// "true", "TRUE" and "1" are on, as the game reads them.
const std::vector<Shown> GameFileShows = {
    {"cacheSizeEdit", "32", false},     {"terrainRangeEdit", "12000", false}, {"mipBiasEdit", "-0.5", false},
    {"detailTexturesBox", "", true},           {"trilinearBox", "", false},         {"tripleBufferingBox", "", true},
    {"vsyncBox", "", true},           {"terrainDetailBox", "High", false},     {"weaponSkinDetailBox", "Normal", false},
    {"playerSkinDetailBox", "Higher", false},    {"worldDetailBox", "Lower", false},    {"renderMapDetailBox", "Hight", false},
    {"lightmapDetailBox", "Low", false},       {"fullscreenBox", "", false},         {"windowFrameBox", "", true},
    {"screenFlashesBox", "", true},
};

// Builds the expected text from the original, always before line endings and encoding are applied,
// which is why it looks for a plain line feed. With that line feed in the search,
// "CacheSizeMegs=32" cannot match the start of "CacheSizeMegs=320". The replacement may hold
// several lines, which is how tests add lines after a given one. A line that is not found fails
// the test instead of quietly returning the text unchanged.
QString replaced(QString text, const char* line, const char* with)
{
    const QString from = QString::fromUtf8(line) + u'\n';
    EXPECT_TRUE(text.contains(from)) << line;
    return text.replace(from, QString::fromUtf8(with) + u'\n');
}

using Layout = std::tuple<FileEncoding, const char*>;

// Runs each test below on nine layouts, three encodings times three line endings. Tests write
// their texts with plain line feeds and pass them through bytesOf, both for the file at the start
// and for the result they expect.
class GameFileLayouts : public ::testing::TestWithParam<Layout> {
protected:
    FileEncoding encoding() const { return std::get<0>(GetParam()); }
    QString lineEnd() const { return QString::fromLatin1(std::get<1>(GetParam())); }
    // Line endings are exchanged while the text is still characters, and encoding comes last. In
    // UTF-16 a line ending is then two bytes per character like the rest of the text.
    QByteArray bytesOf(const QString& text) const { return encodeAs(withLineEnds(text, lineEnd()), encoding()); }

    // Must stay above path, whose initializer uses it: members are initialized in the order of
    // their declaration.
    ScratchFolder folder;
    QString path = folder.file("dec-l2.ini");
};

// A read sets each of the sixteen controls and writes nothing. The count of touched controls
// catches a setting the read skipped, which the values alone would miss where the control's
// initial state happens to be the expected one.
TEST_P(GameFileLayouts, ReadShowsEachValueInItsControlAndChangesNothing)
{
    WriteBytes(path, bytesOf(GameFile));
    FakeControls controls;
    ReadDecodedSettings(controls, path);
    expectControls(controls, GameFileShows);
    EXPECT_EQ(controls.touched().size(), kSettingCount);
    EXPECT_EQ(ReadBytes(path), bytesOf(GameFile));
}

// The whole file is compared byte for byte, so the byte order mark, the comments, the repeated
// Paths and ServerPackages keys and spellings such as "TRUE" and "1" must come through a save
// untouched.
TEST_P(GameFileLayouts, SaveWithoutEditsLeavesTheFileAsItWas)
{
    WriteBytes(path, bytesOf(GameFile));
    FakeControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    WriteDecodedSettings(controls, path, asLoaded);
    EXPECT_EQ(ReadBytes(path), bytesOf(GameFile)) << shown(ReadBytes(path));
}

// Seven settings change and nine stay. The nine include "UseWindowFrame=TRUE" and
// "ScreenFlashes=1", which a save that rewrote all flags would turn into "True". The Cyrillic
// value has to be written in the file's own encoding, not in a fixed one.
TEST_P(GameFileLayouts, EditedValuesChangeOnlyTheirLines)
{
    WriteBytes(path, bytesOf(GameFile));
    FakeControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    // Kept as a function because the same edits are made twice, once for the save to a path and
    // once for the save in memory, and the two results are held against one expected text.
    const auto edit = [](FakeControls& edited) {
        setControls(edited, {
            {"cacheSizeEdit", "256", false},
            {"mipBiasEdit", "", false},
            {"worldDetailBox", "UltraHigh", false},
            {"lightmapDetailBox", QString::fromUtf8("Высокое"), false},
            {"trilinearBox", "", true},
            {"vsyncBox", "", false},
            {"tripleBufferingBox", "", false},
        });
    };
    edit(controls);
    // Needs the settings returned by the read: a control that still shows what it showed then has
    // its line left alone.
    WriteDecodedSettings(controls, path, asLoaded);

    QString expected = GameFile;
    expected = replaced(expected, "CacheSizeMegs=32", "CacheSizeMegs=256");
    expected = replaced(expected, "DefaultTexMipBias=-0.5", "DefaultTexMipBias=");
    expected = replaced(expected, "TextureDetailWorld=Lower", "TextureDetailWorld=UltraHigh");
    expected = replaced(expected, "TextureDetailLightmap=Low", "TextureDetailLightmap=Высокое");
    expected = replaced(expected, "UseTrilinear=False", "UseTrilinear=True");
    expected = replaced(expected, "UseVSync=True", "UseVSync=False");
    expected = replaced(expected, "UseTripleBuffering=true", "UseTripleBuffering=False");
    const QByteArray after = ReadBytes(path);
    EXPECT_EQ(after, bytesOf(expected)) << shown(after);

    // A save makes the same text in memory, from the bytes the load read.
    FakeControls inMemory;
    // The overload that takes bytes has to show the same settings as the one that takes a path.
    // Otherwise the two saves would start from different baselines and could disagree about what
    // changed.
    const ShownSettings asLoadedFromBytes = ReadDecodedSettings(inMemory, bytesOf(GameFile));
    EXPECT_EQ(asLoadedFromBytes, asLoaded);
    edit(inMemory);
    const QByteArray made = WriteDecodedSettings(inMemory, bytesOf(GameFile), asLoadedFromBytes);
    EXPECT_EQ(made, bytesOf(expected)) << shown(made);

    // Fresh controls, so the values seen come from the saved file and not from the edits above.
    FakeControls reread;
    ReadDecodedSettings(reread, path);
    expectControls(reread, {
        {"cacheSizeEdit", "256", false}, {"mipBiasEdit", "", false}, {"worldDetailBox", "UltraHigh", false},
        {"lightmapDetailBox", QString::fromUtf8("Высокое"), false}, {"trilinearBox", "", true}, {"vsyncBox", "", false},
        {"tripleBufferingBox", "", false}, {"windowFrameBox", "", true}, {"screenFlashesBox", "", true},
    });
}

// Every control set to a value unlike its default, so that each counts as
// changed against a load that found nothing.
const std::vector<Shown> AllChanged = {
    {"cacheSizeEdit", "128", false}, {"terrainRangeEdit", "6.0", false},   {"mipBiasEdit", "-1.5", false},
    {"detailTexturesBox", "", true},        {"trilinearBox", "", true},          {"tripleBufferingBox", "", true},
    {"vsyncBox", "", true},        {"terrainDetailBox", "Low", false},      {"weaponSkinDetailBox", "Lower", false},
    {"playerSkinDetailBox", "Normal", false}, {"worldDetailBox", "Higher", false},   {"renderMapDetailBox", "Hight", false},
    {"lightmapDetailBox", "Low", false},    {"fullscreenBox", "", true},          {"windowFrameBox", "", true},
    {"screenFlashesBox", "", true},
};

// Sections that lack catalogue keys: changed ones go after the section's
// last line, in write order; the other sections stay as they were.
const QString FileLackingKeys = QString::fromUtf8(
    "[Engine.GameEngine]\n"
    "CacheSizeMegs=64\n"
    "\n"
    "[ClippingRange]\n"
    "Terrain=9000\n"
    "\n"
    "[D3DDrv.D3DRenderDevice]\n"
    "UsePrecaching=True\n"
    "; renderer\n"
    "\n"
    "[WinDrv.WindowsClient]\n"
    "Brightness=0.5\n"
    "\n"
    "[Engine.Player]\n"
    "ConfiguredInternetSpeed=20000\n");

// Only the keys of two sections are missing, and the other two sections have theirs. The expected
// order is that of writing, not of AllChanged: DefaultTexMipBias comes last in its section
// although mipBiasEdit is third in the list.
TEST_P(GameFileLayouts, MissingKeysThatChangedAreAddedAtTheEndOfTheirSectionInWriteOrder)
{
    WriteBytes(path, bytesOf(FileLackingKeys));
    FakeControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    expectControls(controls, {
        {"mipBiasEdit", "none", false}, {"terrainDetailBox", "none", false}, {"lightmapDetailBox", "none", false},
        {"detailTexturesBox", "", false}, {"screenFlashesBox", "", false},
    });
    // AllChanged also sets the two keys this file does have, to 128 and 6.0. The two lines below
    // put them back to the loaded values, so that only missing keys are left to write.
    setControls(controls, AllChanged);
    controls.setText("cacheSizeEdit", "64");   // as loaded: its line stays
    controls.setText("terrainRangeEdit", "9000");
    WriteDecodedSettings(controls, path, asLoaded);

    QString expected = FileLackingKeys;
    // The new keys go after the comment "; renderer" and before the empty line: a comment counts
    // as the section's last line, while the empty line goes on separating the sections.
    expected = replaced(expected, "; renderer",
                        "; renderer\n"
                        "DetailTextures=True\n"
                        "UseTrilinear=True\n"
                        "UseTripleBuffering=True\n"
                        "UseVSync=True\n"
                        "DefaultTexMipBias=-1.5");
    expected = replaced(expected, "Brightness=0.5",
                        "Brightness=0.5\n"
                        "TextureDetailTerrain=Low\n"
                        "TextureDetailWeaponSkin=Lower\n"
                        "TextureDetailPlayerSkin=Normal\n"
                        "TextureDetailWorld=Higher\n"
                        "TextureDetailRenderMap=Hight\n"
                        "TextureDetailLightmap=Low\n"
                        "StartupFullscreen=True\n"
                        "UseWindowFrame=True\n"
                        "ScreenFlashes=True");
    const QByteArray after = ReadBytes(path);
    EXPECT_EQ(after, bytesOf(expected)) << shown(after);
}

// A changed setting in the same save must not bring the missing ones with it. Otherwise "none"
// would be written into the file as if it were a real value.
TEST_P(GameFileLayouts, MissingKeysLeftAloneStayMissing)
{
    WriteBytes(path, bytesOf(FileLackingKeys));
    FakeControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    controls.setText("cacheSizeEdit", "128");
    // Changed and put back: still as the load showed it.
    controls.setChecked("vsyncBox", true);
    controls.setChecked("vsyncBox", false);
    controls.setText("terrainDetailBox", "Low");
    controls.setText("terrainDetailBox", "none");
    // By now only the cache size differs from the baseline. The box went on and off again, and the
    // list went from "none" to "Low" and back, so neither key is added.
    WriteDecodedSettings(controls, path, asLoaded);

    const QByteArray after = ReadBytes(path);
    EXPECT_EQ(after, bytesOf(replaced(FileLackingKeys, "CacheSizeMegs=64", "CacheSizeMegs=128"))) << shown(after);
}

// Sections appear in the order in which the writer first needs them. Here the lightmap detail is
// written before UseVSync, so WinDrv comes before D3DDrv. When DetailTextures changes too, as in
// the test that creates a file, D3DDrv is needed earlier and comes first. The order in which the
// controls were set plays no part.
TEST_P(GameFileLayouts, MissingSectionsAreAddedAtTheEndInTheOrderFirstWritten)
{
    const QString only = QString::fromUtf8("; другие настройки\n[Engine.Player]\nConfiguredInternetSpeed=20000");
    WriteBytes(path, bytesOf(only));
    FakeControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    setControls(controls, {{"cacheSizeEdit", "128", false}, {"vsyncBox", "", true},
                           {"lightmapDetailBox", "Low", false}, {"terrainRangeEdit", "6.0", false}});
    WriteDecodedSettings(controls, path, asLoaded);

    const QString expected = only + QString::fromUtf8(
        "\n"   // the unterminated last line gets the file's line ending first
        "[Engine.GameEngine]\n"
        "CacheSizeMegs=128\n"
        "[ClippingRange]\n"
        "Terrain=6.0\n"
        "[WinDrv.WindowsClient]\n"
        "TextureDetailLightmap=Low\n"
        "[D3DDrv.D3DRenderDevice]\n"
        "UseVSync=True\n");
    const QByteArray after = ReadBytes(path);
    EXPECT_EQ(after, bytesOf(expected)) << shown(after);
}

// Names are matched without regard to letter case, and the file's own spelling of them is kept:
// only the value after the equals sign changes. A match by exact case would show "none" here and
// add a second section with the same name on saving.
TEST_P(GameFileLayouts, SectionsAndKeysInOtherLetterCaseAreFoundAndReplacedInPlace)
{
    const QString file = QString::fromUtf8(
        "[d3ddrv.d3drenderdevice]\n"
        "usevsync=True\n"
        "[WINDRV.WINDOWSCLIENT]\n"
        "texturedetailworld=Normal\n");
    WriteBytes(path, bytesOf(file));
    FakeControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    expectControls(controls, {{"vsyncBox", "", true}, {"worldDetailBox", "Normal", false}});
    setControls(controls, {{"vsyncBox", "", false}, {"worldDetailBox", "Low", false}});
    WriteDecodedSettings(controls, path, asLoaded);

    const QString expected = QString::fromUtf8(
        "[d3ddrv.d3drenderdevice]\n"
        "usevsync=False\n"
        "[WINDRV.WINDOWSCLIENT]\n"
        "texturedetailworld=Low\n");
    const QByteArray after = ReadBytes(path);
    EXPECT_EQ(after, bytesOf(expected)) << shown(after);
}

std::string layoutName(const ::testing::TestParamInfo<Layout>& info)
{
    // As a QByteArray the ending is compared by its characters. Comparing the raw pointers with
    // the literals below would not be reliable. The result must hold letters, digits and
    // underscores only, so the control characters are turned into names.
    const QByteArray ending = std::get<1>(info.param);
    return std::string(encodingName(std::get<0>(info.param))) + (ending == "\r\n" ? "CrLf" : ending == "\n" ? "Lf" : "Cr");
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, GameFileLayouts,
                         ::testing::Combine(::testing::Values(FileEncoding::Ansi1251, FileEncoding::Utf8Bom,
                                                              FileEncoding::Utf16LeBom),
                                            ::testing::Values("\r\n", "\n", "\r")),
                         layoutName);

// One setting of each kind, stored in one way, shown, perhaps changed by the
// player, and saved: what the control shows and what the file then holds.
enum class Edit { None, Toggle, ToggleTwice, Type };

struct ChangeCase {
    const char* name;
    // Also decides the section of the test file, which is looked up in the catalogue by this name.
    const char* control;
    QByteArray stored;     // the key's line in its section, or empty when missing
    QString shows;         // the text shown, or "checked"/"unchecked" for a box
    Edit edit;
    QString typed;         // with Edit::Type
    QByteArray saved;      // the key's line after the save, or empty when still missing
};

// GoogleTest uses this to print a case, so a failure shows its name and not the bytes of the
// struct.
std::ostream& operator<<(std::ostream& os, const ChangeCase& c) { return os << c.name; }

class ChangeRule : public ::testing::TestWithParam<ChangeCase> {
protected:
    // The key's line stands between two other keys of its section, so that
    // a line left alone, replaced in place and added at the end all differ.
    static QByteArray fileWith(const char* control, const QByteArray& line)
    {
        // The section comes from the catalogue, so a case gives just the control and the key's
        // line.
        const SettingRow& row = SettingOfControl(control);
        // An empty line means that the key is missing: nothing is put between "Before=1" and
        // "After=2", not even an empty line, which would change where the section's last line is.
        const QByteArray keyLine = line.isEmpty() ? QByteArray() : line + "\r\n";
        QByteArray file = "[URL]\r\nPort=7777\r\n\r\n";
        file += "[" + QByteArray(row.section) + "]\r\nBefore=1\r\n" + keyLine + "After=2\r\n\r\n";
        file += "[Engine.Player]\r\nConfiguredLanSpeed=20000\r\n";
        return file;
    }
};

// One path for every kind of setting: write the file, read it, check what is shown, edit, save,
// and compare the whole file. For boxes the shown text is the word "checked" or "unchecked"; for
// the other controls it is the text itself.
TEST_P(ChangeRule, ShowsAndSavesOnlyWhatThePlayerChanged)
{
    const ChangeCase& c = GetParam();
    const QString control = QString::fromLatin1(c.control);
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    const QByteArray before = fileWith(c.control, c.stored);
    WriteBytes(path, before);

    FakeControls controls;
    const bool box = isCheckBox(control);
    // Puts the box in the state opposite to the expected one. A read that did nothing for an
    // unticked value would otherwise pass, because the box would be off already.
    if (box)
        controls.setChecked(control, c.shows != "checked");   // a read must set the box either way
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    if (box)
        EXPECT_EQ(controls.isChecked(control) ? "checked" : "unchecked", c.shows);
    else
        EXPECT_EQ(controls.text(control), c.shows);

    // Edits start from what the read showed, so a toggle needs no state given in the table.
    switch (c.edit) {
    case Edit::None:
        break;
    case Edit::ToggleTwice:
        // The first of two toggles; the fall through makes the second. For "UseVSync=true" the box
        // goes from on to off to on, which equals the baseline, so the lower-case spelling stays
        // in the file.
        controls.setChecked(control, !controls.isChecked(control));
        [[fallthrough]];
    case Edit::Toggle:
        controls.setChecked(control, !controls.isChecked(control));
        break;
    case Edit::Type:
        controls.setText(control, c.typed);
        break;
    }
    WriteDecodedSettings(controls, path, asLoaded);

    // Holds for a line that was left alone or replaced where it stood, and for a key missing both
    // before and after. The one case it does not describe is a key the save adds, handled next.
    QByteArray expected = fileWith(c.control, c.saved);
    // Missing before and present after means that the line was added. It then stands below
    // "After=2" and not between the two neighbours, so the expected file is built without the key
    // and the line is put in there.
    if (c.stored.isEmpty() && !c.saved.isEmpty()) {
        // Added after the section's last line, which is "After=2".
        expected = fileWith(c.control, QByteArray());
        expected.replace("After=2\r\n", "After=2\r\n" + c.saved + "\r\n");
    }
    EXPECT_EQ(ReadBytes(path), expected) << shown(ReadBytes(path));
}

// Each case gives the stored line, what is shown, the edit with any typed text, and the line after
// the save. Quotes and blanks are left out of the shown text but kept in the file:
// DefaultTexMipBias = "-0.5" shows as -0.5 and is saved with both. A stored "none" and a missing
// key look alike in the control, yet the first keeps its line and the second gets none.
INSTANTIATE_TEST_SUITE_P(EachKind, ChangeRule, ::testing::Values(
    // Text fields: a value left alone goes back byte for byte, whatever it is.
    ChangeCase{"TextUnchanged", "mipBiasEdit", "DefaultTexMipBias=-0,5", "-0,5", Edit::None, "", "DefaultTexMipBias=-0,5"},
    ChangeCase{"TextUnchangedWithBlanksAndQuotes", "mipBiasEdit", "DefaultTexMipBias = \"-0.5\" ", "-0.5", Edit::None, "", "DefaultTexMipBias = \"-0.5\" "},
    ChangeCase{"TextChanged", "mipBiasEdit", "DefaultTexMipBias=-0,5", "-0,5", Edit::Type, "-1.5", "DefaultTexMipBias=-1.5"},
    ChangeCase{"TextEmptied", "mipBiasEdit", "DefaultTexMipBias=-0.5", "-0.5", Edit::Type, "", "DefaultTexMipBias="},
    ChangeCase{"TextMissingUnchanged", "mipBiasEdit", "", "none", Edit::None, "", ""},
    ChangeCase{"TextMissingChanged", "mipBiasEdit", "", "none", Edit::Type, "0.5", "DefaultTexMipBias=0.5"},
    ChangeCase{"TextNoneKeptAsNone", "cacheSizeEdit", "CacheSizeMegs=none", "none", Edit::None, "", "CacheSizeMegs=none"},
    // Number fields: a typed number of the file's value, spelt otherwise, is
    // no change; any other value is written as typed.
    ChangeCase{"DecimalSameValueFewerPlaces", "mipBiasEdit", "DefaultTexMipBias=-0.500000", "-0.500000", Edit::Type, "-0.5", "DefaultTexMipBias=-0.500000"},
    ChangeCase{"DecimalSameValueWithoutPoint", "terrainRangeEdit", "Terrain=8.0", "8.0", Edit::Type, "8", "Terrain=8.0"},
    ChangeCase{"DecimalOtherValue", "mipBiasEdit", "DefaultTexMipBias=-0.500000", "-0.500000", Edit::Type, "-0.25", "DefaultTexMipBias=-0.25"},
    ChangeCase{"WholeSameValueLeadingZero", "cacheSizeEdit", "CacheSizeMegs=256", "256", Edit::Type, "0256", "CacheSizeMegs=256"},
    ChangeCase{"WholeOtherValue", "cacheSizeEdit", "CacheSizeMegs=256", "256", Edit::Type, "512", "CacheSizeMegs=512"},
    // Lists: any stored text, one of the five entries or not.
    ChangeCase{"DetailUnchanged", "renderMapDetailBox", "TextureDetailRenderMap=normal", "normal", Edit::None, "", "TextureDetailRenderMap=normal"},
    ChangeCase{"DetailChanged", "renderMapDetailBox", "TextureDetailRenderMap=normal", "normal", Edit::Type, "Low", "TextureDetailRenderMap=Low"},
    // The misspelt "Hight" some files hold is shown and kept until the
    // player picks a level the game reads.
    ChangeCase{"DetailHightUnchanged", "renderMapDetailBox", "TextureDetailRenderMap=Hight", "Hight", Edit::None, "", "TextureDetailRenderMap=Hight"},
    ChangeCase{"DetailHightChangedToHigh", "renderMapDetailBox", "TextureDetailRenderMap=Hight", "Hight", Edit::Type, "High", "TextureDetailRenderMap=High"},
    ChangeCase{"DetailMissingUnchanged", "renderMapDetailBox", "", "none", Edit::None, "", ""},
    ChangeCase{"DetailMissingChanged", "renderMapDetailBox", "", "none", Edit::Type, "Higher", "TextureDetailRenderMap=Higher"},
    ChangeCase{"DetailMissingTypedAsShown", "renderMapDetailBox", "", "none", Edit::Type, "none", ""},
    // Switches: "true" in any letter case and "1" are on, as the game reads
    // them; a box left alone keeps the stored spelling; a changed box is
    // written "True" or "False".
    ChangeCase{"FlagTrueUnchanged", "vsyncBox", "UseVSync=True", "checked", Edit::None, "", "UseVSync=True"},
    ChangeCase{"FlagLowerCaseTrueUnchanged", "vsyncBox", "UseVSync=true", "checked", Edit::None, "", "UseVSync=true"},
    ChangeCase{"FlagUpperCaseTrueUnchanged", "vsyncBox", "UseVSync=TRUE", "checked", Edit::None, "", "UseVSync=TRUE"},
    ChangeCase{"FlagMixedCaseTrueUnchanged", "vsyncBox", "UseVSync=tRuE", "checked", Edit::None, "", "UseVSync=tRuE"},
    ChangeCase{"FlagOneUnchanged", "vsyncBox", "UseVSync=1", "checked", Edit::None, "", "UseVSync=1"},
    ChangeCase{"FlagQuotedTrue", "vsyncBox", "UseVSync=\"true\"", "checked", Edit::None, "", "UseVSync=\"true\""},
    ChangeCase{"FlagLowerCaseTrueSwitchedOff", "vsyncBox", "UseVSync=true", "checked", Edit::Toggle, "", "UseVSync=False"},
    ChangeCase{"FlagLowerCaseTrueSwitchedOffAndOnAgain", "vsyncBox", "UseVSync=true", "checked", Edit::ToggleTwice, "", "UseVSync=true"},
    ChangeCase{"FlagFalseUnchanged", "vsyncBox", "UseVSync=false", "unchecked", Edit::None, "", "UseVSync=false"},
    ChangeCase{"FlagZeroSwitchedOn", "vsyncBox", "UseVSync=0", "unchecked", Edit::Toggle, "", "UseVSync=True"},
    ChangeCase{"FlagTrueWithMoreIsNotOn", "vsyncBox", "UseVSync=Truee", "unchecked", Edit::None, "", "UseVSync=Truee"},
    ChangeCase{"FlagYesIsNotOnAndStays", "vsyncBox", "UseVSync=yes", "unchecked", Edit::None, "", "UseVSync=yes"},
    ChangeCase{"FlagEmptyStays", "vsyncBox", "UseVSync=", "unchecked", Edit::None, "", "UseVSync="},
    ChangeCase{"FlagMissingUnchanged", "vsyncBox", "", "unchecked", Edit::None, "", ""},
    ChangeCase{"FlagMissingSwitchedOn", "vsyncBox", "", "unchecked", Edit::Toggle, "", "UseVSync=True"}
), [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// A file as a real client keeps it, loaded and saved with one change: the
// saved text differs from the loaded one in that line only, byte for byte,
// also with a key of each kind missing from it.
TEST(DecodedSettings, RealClientFileSavedWithOneChangeDiffersInThatLineOnly)
{
    const QByteArray complete = SampleGameFile();
    // The line "key=value" of the given section, removed.
    const auto without = [](QByteArray file, const QByteArray& section, const QByteArray& line) {
        // Finds the section first and looks for the line from there on, so the same line in an
        // earlier section, such as that of another renderer, is not the one removed.
        const qsizetype sectionAt = file.indexOf("\r\n[" + section + "]\r\n");
        const qsizetype lineAt = file.indexOf("\r\n" + line + "\r\n", sectionAt);
        // The lambda returns a value, so only EXPECT can be used here. The two checks make sure
        // that the sample still holds the line; without it the file with missing keys would not be
        // what the test needs.
        EXPECT_GE(sectionAt, 0) << section.toStdString();
        EXPECT_GT(lineAt, sectionAt) << line.toStdString();
        // Removes the line break before the line together with the line itself, its length plus
        // two. The break after it stays and now ends the line above.
        return file.remove(lineAt, line.size() + 2);
    };
    // Takes out one setting of each kind: a text field, then a list, then a switch. None of them
    // is edited below, so the save must not put them back.
    QByteArray lacking = without(complete, "D3DDrv.D3DRenderDevice", "DefaultTexMipBias=-0.500000");
    lacking = without(lacking, "WinDrv.WindowsClient", "TextureDetailRenderMap=Normal");
    lacking = without(lacking, "D3DDrv.D3DRenderDevice", "UseTripleBuffering=false");
    for (const QByteArray& original : {complete, lacking}) {
        // The two files differ in length, so the size in a failure message tells which of them was
        // being saved.
        SCOPED_TRACE(original.size());
        ScratchFolder folder;
        const QString path = folder.file("dec-l2.ini");
        WriteBytes(path, original);
        FakeControls controls;
        const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
        // Lower-case switches show as the game reads them.
        EXPECT_TRUE(controls.isChecked("fullscreenBox"));   // StartupFullscreen=true
        EXPECT_TRUE(controls.isChecked("windowFrameBox"));   // UseWindowFrame=true
        EXPECT_TRUE(controls.isChecked("trilinearBox"));   // UseTrilinear=true
        // The client's own keys, not the other renderer's or client's.
        EXPECT_EQ(controls.text("terrainDetailBox"), QStringLiteral("Higher"));
        // With the check above, this shows that values are taken from the right section: the file
        // holds the same keys in sections of another renderer and client.
        EXPECT_FALSE(controls.isChecked("vsyncBox"));

        controls.setText("cacheSizeEdit", "512");
        WriteDecodedSettings(controls, path, asLoaded);

        QByteArray expected = original;
        // The line breaks on both sides make this a whole line, so a longer key name or a longer
        // number cannot match.
        const qsizetype at = expected.indexOf("\r\nCacheSizeMegs=64\r\n");
        // ASSERT, because the replacement below needs a valid position and indexOf returns -1 when
        // there is none.
        ASSERT_GE(at, 0);
        // Replaces at the found position only. The form that takes just two texts would change
        // further matches as well and hide a save that touched one line too few.
        expected.replace(at, qsizetype(strlen("\r\nCacheSizeMegs=64\r\n")), "\r\nCacheSizeMegs=512\r\n");
        EXPECT_EQ(ReadBytes(path), expected) << shown(ReadBytes(path));
    }
}

// A read of a missing file is not a read that does nothing. Values left from before, here "typed",
// "Low" and a ticked box, have to give way to the defaults, or the player would see settings that
// belong to no file.
TEST(DecodedSettings, MissingFileShowsDefaultsInEveryControl)
{
    ScratchFolder folder;
    FakeControls controls;
    setControls(controls, {{"cacheSizeEdit", "typed", false}, {"playerSkinDetailBox", "Low", false}, {"fullscreenBox", "", true}});
    // Forgets the touches made by the setup above, so that the count below is that of the read
    // alone.
    controls.forgetTouches();
    ReadDecodedSettings(controls, folder.file("dec-l2.ini"));

    EXPECT_EQ(controls.touched().size(), kSettingCount);
    for (const SettingRow& row : SettingsCatalogue) {
        const QString control = QString::fromLatin1(row.control);
        if (row.kind == SettingKind::Flag)
            EXPECT_FALSE(controls.isChecked(control)) << row.control;
        else
            EXPECT_EQ(controls.text(control), QStringLiteral("none")) << row.control;
    }
    // Reading must not create the file it looked for.
    EXPECT_FALSE(QFile::exists(folder.file("dec-l2.ini")));
}

// An empty value and a missing key are different states. Clearing the field keeps the key with
// nothing after the equals sign, and reading it back gives empty text, not the "none" of a missing
// key.
TEST(DecodedSettings, EmptiedFieldIsWrittenEmptyAndReadBackEmpty)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, "[D3DDrv.D3DRenderDevice]\r\nDefaultTexMipBias=-0.5\r\n");
    FakeControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    controls.setText("mipBiasEdit", "");
    WriteDecodedSettings(controls, path, asLoaded);
    EXPECT_TRUE(ReadBytes(path).contains("\r\nDefaultTexMipBias=\r\n")) << shown(ReadBytes(path));

    FakeControls reread;
    ReadDecodedSettings(reread, path);
    EXPECT_EQ(reread.text("mipBiasEdit"), QString(""));
}

// Both saves use the baseline of a load that found no file. The first has nothing to write and
// must not leave an empty file behind; the second creates the file from the changed settings
// alone.
TEST(DecodedSettings, WriteOnMissingFileCreatesItWithTheChangedSettingsInWriteOrder)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    FakeControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    WriteDecodedSettings(controls, path, asLoaded);
    EXPECT_FALSE(QFile::exists(path)) << "nothing changed, so nothing is written";

    setControls(controls, AllChanged);
    WriteDecodedSettings(controls, path, asLoaded);
    // With no file to take a layout from, the new one has CR LF line endings, no byte order mark,
    // and no empty lines between the sections.
    EXPECT_EQ(ReadBytes(path), QByteArray(
        "[Engine.GameEngine]\r\nCacheSizeMegs=128\r\n"
        "[ClippingRange]\r\nTerrain=6.0\r\n"
        "[D3DDrv.D3DRenderDevice]\r\nDetailTextures=True\r\nUseTrilinear=True\r\nUseTripleBuffering=True\r\n"
        "UseVSync=True\r\nDefaultTexMipBias=-1.5\r\n"
        "[WinDrv.WindowsClient]\r\nTextureDetailTerrain=Low\r\nTextureDetailWeaponSkin=Lower\r\n"
        "TextureDetailPlayerSkin=Normal\r\nTextureDetailWorld=Higher\r\nTextureDetailRenderMap=Hight\r\n"
        "TextureDetailLightmap=Low\r\nStartupFullscreen=True\r\nUseWindowFrame=True\r\nScreenFlashes=True\r\n"));
}

TEST(DecodedSettings, LongValueShowsWholeAndSurvivesASave)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    // 4096 and 904 make 5000 characters. The digit changes from 7 to 3 after the first 4096, so a
    // value cut or repeated at that length would not compare equal.
    const QByteArray longValue = QByteArray(4096, '7') + QByteArray(904, '3');
    WriteBytes(path, "[ClippingRange]\r\nTerrain=" + longValue + "\r\nStaticMesh=1\r\n");
    FakeControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    EXPECT_EQ(controls.text("terrainRangeEdit").size(), 5000);
    EXPECT_EQ(controls.text("terrainRangeEdit").toLatin1(), longValue);
    // One digit more makes it another number. Both are far beyond the range of a double, and the
    // save must still see that they differ and write the new text whole.
    controls.setText("terrainRangeEdit", controls.text("terrainRangeEdit") + "9");
    WriteDecodedSettings(controls, path, asLoaded);
    EXPECT_TRUE(ReadBytes(path).startsWith("[ClippingRange]\r\nTerrain=" + longValue + "9\r\nStaticMesh=1\r\n"));
}

// A line break inside a value would end the line early, and "[Evil]" would then be read as a
// section of its own. On saving, CR LF becomes one blank and a lone line feed another, so "12",
// "[Evil]" and "X=1" end up on the Terrain line and StaticMesh stays in its section.
TEST(DecodedSettings, ValueWithLineBreaksIsSavedOnOneLine)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, "[ClippingRange]\r\nTerrain=1\r\nStaticMesh=1\r\n");
    FakeControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    controls.setText("terrainRangeEdit", "12\r\n[Evil]\nX=1");
    WriteDecodedSettings(controls, path, asLoaded);
    EXPECT_TRUE(ReadBytes(path).startsWith("[ClippingRange]\r\nTerrain=12 [Evil] X=1\r\nStaticMesh=1\r\n"))
        << shown(ReadBytes(path));
    // Reading the file again shows the value as one text, which proves that the rest of it did not
    // become a section or a key.
    FakeControls reread;
    ReadDecodedSettings(reread, path);
    EXPECT_EQ(reread.text("terrainRangeEdit"), QStringLiteral("12 [Evil] X=1"));
}

} // namespace
