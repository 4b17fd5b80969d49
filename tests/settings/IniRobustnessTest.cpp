// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not what the game writes: junk, NUL bytes, huge lines,
// huge files. Reading and saving must neither crash nor hang, and a save
// must still change only the lines of the settings that were changed.

#include "DecodedSettings.h"
#include "IniFile.h"
#include "PreservedLines.h"
#include "SettingsCatalogue.h"
#include "SettingsTestSupport.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Runs the settings load and save over malformed and oversized files: random bytes, unusual line
// ends, a 10 MB line and a file of over 50 MB. The tests with junk and odd line ends share one
// helper, which loads into fake controls, sets new values, saves, compares the bytes before and
// after, and loads again. The two size tests change only one or two settings, so they can state
// the exact bytes expected. In both routes the save is given the settings that the load of the
// same path returned.
QStringList sixteenKeys()
{
    QStringList keys;
    // The list follows the catalogue, so a row added there also joins the lines that may change.
    for (const SettingRow& row : SettingsCatalogue)
        keys << QString::fromLatin1(row.key);
    return keys;
}

// Sections a save may append when the file lacks them. They are written out by hand, so a setting
// in a fifth section needs its name added here.
QStringList fourSections()
{
    return {"Engine.GameEngine", "ClippingRange", "D3DDrv.D3DRenderDevice", "WinDrv.WindowsClient"};
}

// Values unlike anything in the inputs, representable in every encoding.
const std::vector<Shown> NewValues = {
    {"cacheSizeEdit", QString::fromUtf8("Кеш-77"), false}, {"terrainRangeEdit", "T-5", false},
    {"mipBiasEdit", "M-3", false},                       {"detailTexturesBox", "", true},
    {"trilinearBox", "", false},                             {"tripleBufferingBox", "", true},
    {"vsyncBox", "", false},                             {"terrainDetailBox", "C1", false},
    {"weaponSkinDetailBox", "C2", false},                           {"playerSkinDetailBox", QString::fromUtf8("Ц3"), false},
    {"worldDetailBox", "C4", false},                           {"renderMapDetailBox", "C5", false},
    {"lightmapDetailBox", "C6", false},                           {"fullscreenBox", "", true},
    {"windowFrameBox", "", false},                             {"screenFlashesBox", "", true},
};

// Loads, saves new values, and checks the two properties: only the sixteen
// keys' lines (and appended sections) differ, and reading again gives what
// was saved.
void expectSaveChangesOnlyTheSixteen(const QByteArray& original)
{
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, original);

    FakeControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    // Junk must still fill every control: a setting whose key is not found may not be skipped.
    EXPECT_EQ(controls.touched().size(), kSettingCount);
    setControls(controls, NewValues);
    WriteDecodedSettings(controls, path, asLoaded);

    const QByteArray after = ReadBytes(path);
    // An empty result means no other line changed; any other text is shown by the failure.
    EXPECT_EQ(preserved::onlyTheseLinesChanged(original, after, sixteenKeys(), fourSections()), "");

    // Fresh controls, so the values can come only from the saved file and not from what was set
    // above.
    FakeControls reread;
    ReadDecodedSettings(reread, path);
    expectControls(reread, NewValues);
}

QByteArray randomBytes(size_t size, unsigned seed)
{
    // The standard fixes this generator's output for a given seed, so a failing input is the same
    // on every platform. A distribution would not give that, hence the plain mask below.
    std::mt19937 random(seed);
    // Left unfilled because the loop writes every byte.
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random() & 0xFF);
    return bytes;
}

TEST(IniRobustness, BinaryJunkWithNulBytes)
{
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        // In 65536 random bytes each byte value turns up about 256 times, so NUL, CR and LF are
        // all well represented.
        expectSaveChangesOnlyTheSixteen(randomBytes(64 * 1024, seed));
    }
}

TEST(IniRobustness, JunkAroundRealSectionsAndKeys)
{
    const QByteArray junk = randomBytes(4096, 7);
    // The line end before each section puts its bracket at the start of a line, whatever byte the
    // junk ends with. CRLF, LF and a lone CR are mixed on purpose, and the explicit length 3 keeps
    // the NUL inside the value.
    const QByteArray file = junk + "\r\n[D3DDrv.D3DRenderDevice]\r\n" + junk + "\r\nUseVSync=True\r\n" + junk
                            + "\n[WinDrv.WindowsClient]\rTextureDetailWorld=" + QByteArray("a\0b", 3) + "\r" + junk;
    expectSaveChangesOnlyTheSixteen(file);
}

TEST(IniRobustness, JunkInEachEncoding)
{
    // The leading bytes select the encoding: EF BB BF for UTF-8, FF FE for UTF-16 LE. The last
    // input is 2 + 16385 bytes long, so its final byte has no partner to form a code unit.
    expectSaveChangesOnlyTheSixteen("\xEF\xBB\xBF" + randomBytes(16 * 1024, 11));
    expectSaveChangesOnlyTheSixteen("\xFF\xFE" + randomBytes(16 * 1024, 12));
    expectSaveChangesOnlyTheSixteen("\xFF\xFE" + randomBytes(16 * 1024 + 1, 13));   // odd length
}

TEST(IniRobustness, CrOnlyLineEndsThroughout)
{
    // A reader that looked only for LF would take all of this as one line. The doubled CR makes a
    // blank line.
    expectSaveChangesOnlyTheSixteen("[Engine.GameEngine]\rCacheSizeMegs=1\rOther=2\r\r[WinDrv.WindowsClient]\rA=1\r");
}

TEST(IniRobustness, OnlyLineEndsAndOnlySectionLines)
{
    // No time is measured: work that grows with the square of the line count would show only as a
    // very slow test. The repeated section line leaves three of the four sections for the save to
    // add.
    expectSaveChangesOnlyTheSixteen(QByteArray(200000, '\n'));
    expectSaveChangesOnlyTheSixteen(QByteArray(200000, '\r'));
    expectSaveChangesOnlyTheSixteen(QByteArray("[ClippingRange]\r\n").repeated(50000));
}

TEST(IniRobustness, TenMegabyteLine)
{
    const QByteArray big(10 * 1024 * 1024, 'x');
    const QByteArray head = "[Engine.GameEngine]\r\nServerPackages=" + big + "\r\nCacheSizeMegs=1\r\n[ClippingRange]\r\n";
    const QByteArray tailLine = "Terrain=" + big;   // one of the sixteen, huge, unterminated
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, head + tailLine);

    FakeControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    EXPECT_EQ(controls.text("terrainRangeEdit").size(), big.size());
    EXPECT_EQ(controls.text("cacheSizeEdit"), QStringLiteral("1"));
    // Only this setting changes, so the Terrain line must not be rewritten although it is one of
    // the sixteen.
    controls.setText("cacheSizeEdit", "2");
    WriteDecodedSettings(controls, path, asLoaded);

    // The huge line stays as it was, unterminated: nothing was added after it.
    const QByteArray after = ReadBytes(path);
    const QByteArray expected = "[Engine.GameEngine]\r\nServerPackages=" + big + "\r\nCacheSizeMegs=2\r\n[ClippingRange]\r\n"
                                + tailLine;
    // A plain comparison, so a failure prints the size and not two arrays of about 20 MB each.
    EXPECT_TRUE(after == expected) << "size " << after.size();
}

TEST(IniRobustness, FiftyMegabyteFileWithManySectionsAndRepeatedKeys)
{
    QByteArray block;
    // These sections reuse real key names with other values: a search that ignored sections would
    // find CacheSizeMegs=9 instead of the 1 further down.
    for (int i = 0; i < 20; ++i)
        block += "[Section" + QByteArray::number(i) + "]\r\nPaths=../System/*.u\r\nPaths=../Maps/*.unr\r\n"
                 "; comment\r\nUseVSync=True\r\nCacheSizeMegs=9\r\n\r\n";
    QByteArray prefix;
    // The loop stops at the first whole block that reaches 50 MB, so it overshoots by less than
    // one block.
    prefix.reserve(50 * 1024 * 1024 + block.size());
    while (prefix.size() < 50 * 1024 * 1024)
        prefix += block;
    // Placed last, so every lookup has to get past the whole prefix.
    const QByteArray four = "[Engine.GameEngine]\r\nCacheSizeMegs=1\r\n[ClippingRange]\r\nTerrain=1\r\n"
                            "[D3DDrv.D3DRenderDevice]\r\nUseVSync=True\r\n[WinDrv.WindowsClient]\r\nUseWindowFrame=True\r\n";
    ScratchFolder folder;
    const QString path = folder.file("dec-l2.ini");
    WriteBytes(path, prefix + four);

    FakeControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);
    EXPECT_TRUE(controls.isChecked("vsyncBox"));
    EXPECT_EQ(controls.text("cacheSizeEdit"), QStringLiteral("1"));
    controls.setText("cacheSizeEdit", "2");
    controls.setChecked("vsyncBox", false);
    WriteDecodedSettings(controls, path, asLoaded);

    const QByteArray after = ReadBytes(path);
    // Stops the test here on a mismatch, since cutting at the prefix's length below makes sense
    // only if the prefix is intact.
    ASSERT_TRUE(after.startsWith(prefix)) << "the other sections' lines must stay as they were";
    const QByteArray expectedRest =
        "[Engine.GameEngine]\r\nCacheSizeMegs=2\r\n[ClippingRange]\r\nTerrain=1\r\n"
        "[D3DDrv.D3DRenderDevice]\r\nUseVSync=False\r\n[WinDrv.WindowsClient]\r\nUseWindowFrame=True\r\n";
    EXPECT_EQ(after.mid(prefix.size()), expectedRest) << shown(after.mid(prefix.size()));
}

} // namespace
