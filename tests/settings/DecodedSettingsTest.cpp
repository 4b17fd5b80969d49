// Reading and writing the sixteen settings of a game-style decoded file,
// in each encoding and with each line ending.

#include "IniFile.h"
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

const std::vector<Shown> GameFileShows = {
    {"LabeledEdit1", "32", false},     {"LabeledEdit2", "12000", false}, {"LabeledEdit3", "-0.5", false},
    {"CheckBox3", "", true},           {"CheckBox5", "", false},         {"CheckBox4", "", false},
    {"CheckBox6", "", true},           {"ComboBox1", "High", false},     {"ComboBox2", "Normal", false},
    {"ComboBox3", "Higher", false},    {"ComboBox4", "Lower", false},    {"ComboBox5", "Hight", false},
    {"ComboBox6", "Low", false},       {"CheckBox1", "", false},         {"CheckBox7", "", false},
    {"CheckBox2", "", false},
};

QString replaced(QString text, const char* line, const char* with)
{
    const QString from = QString::fromUtf8(line) + u'\n';
    EXPECT_TRUE(text.contains(from)) << line;
    return text.replace(from, QString::fromUtf8(with) + u'\n');
}

using Layout = std::tuple<FileEncoding, const char*>;

class GameFileLayouts : public ::testing::TestWithParam<Layout> {
protected:
    FileEncoding encoding() const { return std::get<0>(GetParam()); }
    QString lineEnd() const { return QString::fromLatin1(std::get<1>(GetParam())); }
    QByteArray bytesOf(const QString& text) const { return encodeAs(withLineEnds(text, lineEnd()), encoding()); }

    ScratchFolder folder;
    QString path = folder.file("dec-l2.ini");
};

TEST_P(GameFileLayouts, ReadShowsEachValueInItsControlAndChangesNothing)
{
    WriteBytes(path, bytesOf(GameFile));
    FakeControls controls;
    ReadDecodedSettings(controls, path);
    expectControls(controls, GameFileShows);
    EXPECT_EQ(controls.touched().size(), 16);
    EXPECT_EQ(ReadBytes(path), bytesOf(GameFile));
}

TEST_P(GameFileLayouts, SaveWithoutEditsOnlyNormalisesFlagsThatWereNotExactlyTrue)
{
    WriteBytes(path, bytesOf(GameFile));
    FakeControls controls;
    ReadDecodedSettings(controls, path);
    WriteDecodedSettings(controls, path);

    QString expected = GameFile;
    expected = replaced(expected, "UseTripleBuffering=true", "UseTripleBuffering=False");
    expected = replaced(expected, "UseWindowFrame=TRUE", "UseWindowFrame=False");
    expected = replaced(expected, "ScreenFlashes=1", "ScreenFlashes=False");
    EXPECT_EQ(ReadBytes(path), bytesOf(expected));
}

TEST_P(GameFileLayouts, EditedValuesChangeOnlyTheirLines)
{
    WriteBytes(path, bytesOf(GameFile));
    FakeControls controls;
    ReadDecodedSettings(controls, path);
    setControls(controls, {
        {"LabeledEdit1", "256", false},
        {"LabeledEdit3", "", false},
        {"ComboBox4", "UltraHigh", false},
        {"ComboBox6", QString::fromUtf8("Высокое"), false},
        {"CheckBox5", "", true},
        {"CheckBox6", "", false},
        {"CheckBox4", "", true},
    });
    WriteDecodedSettings(controls, path);

    QString expected = GameFile;
    expected = replaced(expected, "CacheSizeMegs=32", "CacheSizeMegs=256");
    expected = replaced(expected, "DefaultTexMipBias=-0.5", "DefaultTexMipBias=");
    expected = replaced(expected, "TextureDetailWorld=Lower", "TextureDetailWorld=UltraHigh");
    expected = replaced(expected, "TextureDetailLightmap=Low", "TextureDetailLightmap=Высокое");
    expected = replaced(expected, "UseTrilinear=False", "UseTrilinear=True");
    expected = replaced(expected, "UseVSync=True", "UseVSync=False");
    expected = replaced(expected, "UseTripleBuffering=true", "UseTripleBuffering=True");
    expected = replaced(expected, "UseWindowFrame=TRUE", "UseWindowFrame=False");
    expected = replaced(expected, "ScreenFlashes=1", "ScreenFlashes=False");
    const QByteArray after = ReadBytes(path);
    EXPECT_EQ(after, bytesOf(expected)) << shown(after);

    FakeControls reread;
    ReadDecodedSettings(reread, path);
    expectControls(reread, {
        {"LabeledEdit1", "256", false}, {"LabeledEdit3", "", false}, {"ComboBox4", "UltraHigh", false},
        {"ComboBox6", QString::fromUtf8("Высокое"), false}, {"CheckBox5", "", true}, {"CheckBox6", "", false},
        {"CheckBox4", "", true}, {"CheckBox7", "", false},
    });
}

// Sections that lack catalogue keys: the keys go after the section's last
// line, in write order; the other sections stay as they were.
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

TEST_P(GameFileLayouts, MissingKeysAreAddedAtTheEndOfTheirSectionInWriteOrder)
{
    WriteBytes(path, bytesOf(FileLackingKeys));
    FakeControls controls;
    ReadDecodedSettings(controls, path);
    expectControls(controls, {
        {"LabeledEdit3", "none", false}, {"ComboBox1", "none", false}, {"ComboBox6", "none", false},
        {"CheckBox3", "", false}, {"CheckBox2", "", false},
    });
    WriteDecodedSettings(controls, path);

    QString expected = FileLackingKeys;
    expected = replaced(expected, "; renderer",
                        "; renderer\n"
                        "DetailTextures=False\n"
                        "UseTrilinear=False\n"
                        "UseTripleBuffering=False\n"
                        "UseVSync=False\n"
                        "DefaultTexMipBias=none");
    expected = replaced(expected, "Brightness=0.5",
                        "Brightness=0.5\n"
                        "TextureDetailTerrain=none\n"
                        "TextureDetailWeaponSkin=none\n"
                        "TextureDetailPlayerSkin=none\n"
                        "TextureDetailWorld=none\n"
                        "TextureDetailRenderMap=none\n"
                        "TextureDetailLightmap=none\n"
                        "StartupFullscreen=False\n"
                        "UseWindowFrame=False\n"
                        "ScreenFlashes=False");
    const QByteArray after = ReadBytes(path);
    EXPECT_EQ(after, bytesOf(expected)) << shown(after);
}

TEST_P(GameFileLayouts, MissingSectionsAreAddedAtTheEndInTheOrderFirstWritten)
{
    const QString only = QString::fromUtf8("; другие настройки\n[Engine.Player]\nConfiguredInternetSpeed=20000");
    WriteBytes(path, bytesOf(only));
    FakeControls controls;
    ReadDecodedSettings(controls, path);
    setControls(controls, {{"LabeledEdit1", "128", false}, {"CheckBox6", "", true}});
    WriteDecodedSettings(controls, path);

    const QString expected = only + QString::fromUtf8(
        "\n"   // the unterminated last line gets the file's line ending first
        "[Engine.GameEngine]\n"
        "CacheSizeMegs=128\n"
        "[ClippingRange]\n"
        "Terrain=none\n"
        "[D3DDrv.D3DRenderDevice]\n"
        "DetailTextures=False\n"
        "UseTrilinear=False\n"
        "UseTripleBuffering=False\n"
        "UseVSync=True\n"
        "DefaultTexMipBias=none\n"
        "[WinDrv.WindowsClient]\n"
        "TextureDetailTerrain=none\n"
        "TextureDetailWeaponSkin=none\n"
        "TextureDetailPlayerSkin=none\n"
        "TextureDetailWorld=none\n"
        "TextureDetailRenderMap=none\n"
        "TextureDetailLightmap=none\n"
        "StartupFullscreen=False\n"
        "UseWindowFrame=False\n"
        "ScreenFlashes=False\n");
    const QByteArray after = ReadBytes(path);
    EXPECT_EQ(after, bytesOf(expected)) << shown(after);
}

TEST_P(GameFileLayouts, SectionsAndKeysInOtherLetterCaseAreFoundAndReplacedInPlace)
{
    const QString file = QString::fromUtf8(
        "[d3ddrv.d3drenderdevice]\n"
        "usevsync=True\n"
        "[WINDRV.WINDOWSCLIENT]\n"
        "texturedetailworld=Normal\n");
    WriteBytes(path, bytesOf(file));
    FakeControls controls;
    ReadDecodedSettings(controls, path);
    expectControls(controls, {{"CheckBox6", "", true}, {"ComboBox4", "Normal", false}});
    setControls(controls, {{"CheckBox6", "", false}, {"ComboBox4", "Low", false}});
    WriteDecodedSettings(controls, path);

    const QString expected = QString::fromUtf8(
        "[d3ddrv.d3drenderdevice]\n"
        "usevsync=False\n"
        "DetailTextures=False\n"
        "UseTrilinear=False\n"
        "UseTripleBuffering=False\n"
        "DefaultTexMipBias=none\n"
        "[WINDRV.WINDOWSCLIENT]\n"
        "texturedetailworld=Low\n"
        "TextureDetailTerrain=none\n"
        "TextureDetailWeaponSkin=none\n"
        "TextureDetailPlayerSkin=none\n"
        "TextureDetailRenderMap=none\n"
        "TextureDetailLightmap=none\n"
        "StartupFullscreen=False\n"
        "UseWindowFrame=False\n"
        "ScreenFlashes=False\n"
        "[Engine.GameEngine]\n"
        "CacheSizeMegs=none\n"
        "[ClippingRange]\n"
        "Terrain=none\n");
    const QByteArray after = ReadBytes(path);
    EXPECT_EQ(after, bytesOf(expected)) << shown(after);
}

std::string layoutName(const ::testing::TestParamInfo<Layout>& info)
{
    const QByteArray ending = std::get<1>(info.param);
    return std::string(encodingName(std::get<0>(info.param))) + (ending == "\r\n" ? "CrLf" : ending == "\n" ? "Lf" : "Cr");
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, GameFileLayouts,
                         ::testing::Combine(::testing::Values(FileEncoding::Ansi1251, FileEncoding::Utf8Bom,
                                                              FileEncoding::Utf16LeBom),
                                            ::testing::Values("\r\n", "\n", "\r")),
                         layoutName);

// How a stored flag shows, and what a save without edits stores for it.
struct FlagCase {
    const char* name;
    QByteArray line;    // the UseVSync line, or empty for none
    bool checked;
    QByteArray saved;   // the UseVSync line after a save without edits
};

std::ostream& operator<<(std::ostream& os, const FlagCase& c) { return os << c.name; }

class FlagValues : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagValues, OnlyExactlyTrueChecksTheBox)
{
    const FlagCase& c = GetParam();
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    const QByteArray head = "[D3DDrv.D3DRenderDevice]\r\nDetailTextures=False\r\nUseTrilinear=False\r\nUseTripleBuffering=False\r\n";
    const QByteArray tail = "DefaultTexMipBias=0\r\n";
    const QByteArray rest = "[Engine.GameEngine]\r\nCacheSizeMegs=1\r\n[ClippingRange]\r\nTerrain=1\r\n"
                            "[WinDrv.WindowsClient]\r\nTextureDetailTerrain=Low\r\nTextureDetailWeaponSkin=Low\r\n"
                            "TextureDetailPlayerSkin=Low\r\nTextureDetailWorld=Low\r\nTextureDetailRenderMap=Low\r\n"
                            "TextureDetailLightmap=Low\r\nStartupFullscreen=False\r\nUseWindowFrame=False\r\n"
                            "ScreenFlashes=False\r\n";
    WriteBytes(path, head + c.line + tail + rest);

    FakeControls controls;
    controls.setChecked("CheckBox6", !c.checked);   // a read must set the box either way
    ReadDecodedSettings(controls, path);
    EXPECT_EQ(controls.isChecked("CheckBox6"), c.checked);

    WriteDecodedSettings(controls, path);
    const QByteArray expected = c.line.isEmpty()
        ? head + tail + "UseVSync=False\r\n" + rest   // a missing key goes after the section's last line
        : head + c.saved + tail + rest;
    EXPECT_EQ(ReadBytes(path), expected) << shown(ReadBytes(path));
}

INSTANTIATE_TEST_SUITE_P(Flags, FlagValues, ::testing::Values(
    FlagCase{"ExactlyTrue", "UseVSync=True\r\n", true, "UseVSync=True\r\n"},
    FlagCase{"TrueWithBlanksAroundIt", "UseVSync = True \r\n", true, "UseVSync = True \r\n"},
    FlagCase{"QuotedTrue", "UseVSync=\"True\"\r\n", true, "UseVSync=True\r\n"},
    FlagCase{"LowerCase", "UseVSync=true\r\n", false, "UseVSync=False\r\n"},
    FlagCase{"UpperCase", "UseVSync=TRUE\r\n", false, "UseVSync=False\r\n"},
    FlagCase{"One", "UseVSync=1\r\n", false, "UseVSync=False\r\n"},
    FlagCase{"Empty", "UseVSync=\r\n", false, "UseVSync=False\r\n"},
    FlagCase{"TrueWithMore", "UseVSync=Truee\r\n", false, "UseVSync=False\r\n"},
    FlagCase{"ExactlyFalse", "UseVSync=False\r\n", false, "UseVSync=False\r\n"},
    FlagCase{"Missing", "", false, ""}
));

TEST(DecodedSettings, MissingFileShowsDefaultsInEveryControl)
{
    ScratchFolder folder;
    FakeControls controls;
    setControls(controls, {{"LabeledEdit1", "typed", false}, {"ComboBox3", "Low", false}, {"CheckBox1", "", true}});
    controls.forgetTouches();
    ReadDecodedSettings(controls, folder.file("dec-l2.ini"));

    EXPECT_EQ(controls.touched().size(), 16);
    for (const SettingRow& row : SettingsCatalogue) {
        const QString control = QString::fromLatin1(row.control);
        if (row.kind == SettingKind::Flag)
            EXPECT_FALSE(controls.isChecked(control)) << row.control;
        else
            EXPECT_EQ(controls.text(control), QStringLiteral("none")) << row.control;
    }
    EXPECT_FALSE(QFile::exists(folder.file("dec-l2.ini")));
}

TEST(DecodedSettings, EmptiedFieldIsWrittenEmptyAndReadBackEmpty)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, "[D3DDrv.D3DRenderDevice]\r\nDefaultTexMipBias=-0.5\r\n");
    FakeControls controls;
    ReadDecodedSettings(controls, path);
    controls.setText("LabeledEdit3", "");
    WriteDecodedSettings(controls, path);
    EXPECT_TRUE(ReadBytes(path).contains("\r\nDefaultTexMipBias=\r\n")) << shown(ReadBytes(path));

    FakeControls reread;
    ReadDecodedSettings(reread, path);
    EXPECT_EQ(reread.text("LabeledEdit3"), QString(""));
}

TEST(DecodedSettings, WriteOnMissingFileCreatesItWithTheSixteenInWriteOrder)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    FakeControls controls;
    ReadDecodedSettings(controls, path);
    WriteDecodedSettings(controls, path);
    EXPECT_EQ(ReadBytes(path), QByteArray(
        "[Engine.GameEngine]\r\nCacheSizeMegs=none\r\n"
        "[ClippingRange]\r\nTerrain=none\r\n"
        "[D3DDrv.D3DRenderDevice]\r\nDetailTextures=False\r\nUseTrilinear=False\r\nUseTripleBuffering=False\r\n"
        "UseVSync=False\r\nDefaultTexMipBias=none\r\n"
        "[WinDrv.WindowsClient]\r\nTextureDetailTerrain=none\r\nTextureDetailWeaponSkin=none\r\n"
        "TextureDetailPlayerSkin=none\r\nTextureDetailWorld=none\r\nTextureDetailRenderMap=none\r\n"
        "TextureDetailLightmap=none\r\nStartupFullscreen=False\r\nUseWindowFrame=False\r\nScreenFlashes=False\r\n"));
}

TEST(DecodedSettings, LongValueShowsWholeAndSurvivesASave)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    const QByteArray longValue = QByteArray(4096, '7') + QByteArray(904, '3');
    WriteBytes(path, "[ClippingRange]\r\nTerrain=" + longValue + "\r\nStaticMesh=1\r\n");
    FakeControls controls;
    ReadDecodedSettings(controls, path);
    EXPECT_EQ(controls.text("LabeledEdit2").size(), 5000);
    EXPECT_EQ(controls.text("LabeledEdit2").toLatin1(), longValue);
    WriteDecodedSettings(controls, path);
    EXPECT_TRUE(ReadBytes(path).startsWith("[ClippingRange]\r\nTerrain=" + longValue + "\r\nStaticMesh=1\r\n"));
}

TEST(DecodedSettings, ValueWithLineBreaksIsSavedOnOneLine)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, "[ClippingRange]\r\nTerrain=1\r\nStaticMesh=1\r\n");
    FakeControls controls;
    ReadDecodedSettings(controls, path);
    controls.setText("LabeledEdit2", "12\r\n[Evil]\nX=1");
    WriteDecodedSettings(controls, path);
    EXPECT_TRUE(ReadBytes(path).startsWith("[ClippingRange]\r\nTerrain=12 [Evil] X=1\r\nStaticMesh=1\r\n"))
        << shown(ReadBytes(path));
    FakeControls reread;
    ReadDecodedSettings(reread, path);
    EXPECT_EQ(reread.text("LabeledEdit2"), QStringLiteral("12 [Evil] X=1"));
}

} // namespace
