// SPDX-License-Identifier: GPL-3.0-or-later
// The list of changes a save shows before it writes: which settings, with
// the value in the file and the value to be written, for each kind of
// setting; and the remembered changes that a load finds missing from the
// file, set again in the controls.

#include "ChangeList.h"
#include "DecodedSettings.h"
#include "MapControls.h"
#include "RememberedValues.h"
#include "SettingsCatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// A decoded file as a client keeps it, without TextureDetailLightmap,
// ScreenFlashes and DefaultTexMipBias, and with a flag spelled "true".
const QByteArray kDecodedFile = "[Engine.GameEngine]\r\n"
                                "CacheSizeMegs=32\r\n"
                                "[ClippingRange]\r\n"
                                "Terrain=12000\r\n"
                                "[D3DDrv.D3DRenderDevice]\r\n"
                                "DetailTextures=True\r\n"
                                "UseTrilinear=False\r\n"
                                "UseTripleBuffering=true\r\n"
                                "UseVSync=True\r\n"
                                "[WinDrv.WindowsClient]\r\n"
                                "TextureDetailTerrain=High\r\n"
                                "TextureDetailWeaponSkin=Normal\r\n"
                                "TextureDetailPlayerSkin=Higher\r\n"
                                "TextureDetailWorld=Lower\r\n"
                                "TextureDetailRenderMap=Hight\r\n"
                                "StartupFullscreen=False\r\n"
                                "UseWindowFrame=1\r\n";

// The controls as a load of kDecodedFile fills them, and what they showed.
struct Loaded {
    MapControls controls;
    // What the load put into the controls. It is the baseline of every later comparison here, so a
    // test edits controls and leaves this as it was.
    ShownSettings asLoaded;
};

// Goes through a real file because this overload of the read takes a path. The temporary folder is
// deleted when the function returns, so tests that need the file's text afterwards pass
// kDecodedFile itself, the same bytes.
Loaded LoadDecodedFile()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("dec-l2.ini"));
    QFile file(path);
    // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile in a
    // function that returns Loaded.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kDecodedFile);
    // Closing flushes what QFile still buffers. Without it the read below could find a short or
    // empty file.
    file.close();
    Loaded loaded;
    loaded.asLoaded = ReadDecodedSettings(loaded.controls, path);
    return loaded;
}

// Takes the caption from the catalogue, so a reworded caption does not break the expected lines.
QString Caption(const char* control)
{
    return SettingCaption(control);
}

// One thing the player does, and the one line the list then holds (none
// when before is empty).
struct ChangeCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Runs after the load, on the loaded controls. It may set the same control more than once; the
    // list is made from where the control ends up.
    std::function<void(MapControls&)> edit;
    const char* control;  // the setting listed; nullptr: nothing listed
    QString before;
    QString after;
};

// GoogleTest finds this by argument lookup and prints the name when a case fails, in place of the
// raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChangeListCase : public ::testing::TestWithParam<ChangeCase> {};

// Load, edit, list: the list is made from three things, the controls now, what they showed after
// the load, and the file's bytes. No save is made, so the list has to be right before anything is
// written.
TEST_P(ChangeListCase, NamesTheSettingWithBothValues)
{
    const ChangeCase& c = GetParam();
    Loaded loaded = LoadDecodedFile();
    c.edit(loaded.controls);
    const ChangeList changes = ListChanges(loaded.controls, loaded.asLoaded, kDecodedFile);
    // A case with no control expects silence: no entry, and no text either, so not even the
    // heading may appear over an empty list.
    if (!c.control) {
        EXPECT_TRUE(changes.isEmpty()) << ChangeListText(changes).toStdString();
        EXPECT_TRUE(ChangeListText(changes).isEmpty());
        return;
    }
    // ASSERT, because the lines below index the first entry and would read past the end of an
    // empty list.
    ASSERT_EQ(changes.size(), 1) << ChangeListText(changes).toStdString();
    // Compares the characters. The two names are separate C strings, and comparing the pointers
    // could fail for equal names.
    EXPECT_STREQ(changes[0].row->control, c.control);
    EXPECT_EQ(changes[0].before, c.before);
    EXPECT_EQ(changes[0].after, c.after);
    // The player reads the caption the window shows, then both values.
    EXPECT_EQ(ChangeLine(changes[0]), Caption(c.control) + QStringLiteral(": ") + c.before + QStringLiteral(" → ") + c.after);
}

// Flags are listed as "on" and "off" whatever their spelling, so "UseTripleBuffering=true" and
// "UseWindowFrame=1" both have "on" as the value before. Number fields are compared by value:
// "032" against 32 and "12000.0" against 12000 list nothing, while "12000.5" does. A key that the
// file lacks has "(not in the file)" as its value before, and a field that was cleared has
// "(empty)" after.
INSTANTIATE_TEST_SUITE_P(
    EachKind, ChangeListCase,
    ::testing::Values(
        ChangeCase{"TextNumber", [](MapControls& c) { c.setText("cacheSizeEdit", "128"); }, "cacheSizeEdit", "32", "128"},
        ChangeCase{"TextEmptied", [](MapControls& c) { c.setText("terrainRangeEdit", ""); }, "terrainRangeEdit",
                   "12000", "(empty)"},
        ChangeCase{"DetailList", [](MapControls& c) { c.setText("terrainDetailBox", "Low"); }, "terrainDetailBox",
                   "High", "Low"},
        ChangeCase{"FlagOnToOff", [](MapControls& c) { c.setChecked("vsyncBox", false); }, "vsyncBox", "on", "off"},
        ChangeCase{"FlagOffToOn", [](MapControls& c) { c.setChecked("trilinearBox", true); }, "trilinearBox", "off",
                   "on"},
        ChangeCase{"FlagSpelledLowerCase", [](MapControls& c) { c.setChecked("tripleBufferingBox", false); },
                   "tripleBufferingBox", "on", "off"},
        ChangeCase{"FlagSpelledOne", [](MapControls& c) { c.setChecked("windowFrameBox", false); }, "windowFrameBox",
                   "on", "off"},
        ChangeCase{"MissingFlagSet", [](MapControls& c) { c.setChecked("screenFlashesBox", true); },
                   "screenFlashesBox", "(not in the file)", "on"},
        ChangeCase{"MissingDetailSet", [](MapControls& c) { c.setText("lightmapDetailBox", "Low"); },
                   "lightmapDetailBox", "(not in the file)", "Low"},
        ChangeCase{"MissingTextSet", [](MapControls& c) { c.setText("mipBiasEdit", "-0.5"); }, "mipBiasEdit",
                   "(not in the file)", "-0.5"},
        ChangeCase{"TextChangedBack",
                   [](MapControls& c) {
                       // Passes through 64 and ends at the loaded 32. A list built from edit
                       // events would show an entry here; one built from the final state shows
                       // none.
                       c.setText("cacheSizeEdit", "64");
                       c.setText("cacheSizeEdit", "32");
                   },
                   nullptr, "", ""},
        ChangeCase{"FlagChangedBack",
                   [](MapControls& c) {
                       c.setChecked("vsyncBox", false);
                       c.setChecked("vsyncBox", true);
                   },
                   nullptr, "", ""},
        ChangeCase{"DetailHightToHigh", [](MapControls& c) { c.setText("renderMapDetailBox", "High"); },
                   "renderMapDetailBox", "Hight", "High"},
        ChangeCase{"WholeNumberOfTheSameValue", [](MapControls& c) { c.setText("cacheSizeEdit", "032"); }, nullptr,
                   "", ""},
        ChangeCase{"DecimalNumberOfTheSameValue", [](MapControls& c) { c.setText("terrainRangeEdit", "12000.0"); },
                   nullptr, "", ""},
        ChangeCase{"DecimalNumberOfAnotherValue", [](MapControls& c) { c.setText("terrainRangeEdit", "12000.5"); },
                   "terrainRangeEdit", "12000", "12000.5"},
        ChangeCase{"NothingTouched", [](MapControls&) {}, nullptr, "", ""}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// The three edits are made in an order unlike the read order, so a list that kept the order of the
// edits would fail. Cache size comes out first and screen flashes last, with the world detail
// between them.
TEST(ChangeList, ListsEveryChangeInTheWindowsReadOrderUnderAHeading)
{
    Loaded loaded = LoadDecodedFile();
    loaded.controls.setChecked("screenFlashesBox", true);  // read last
    loaded.controls.setText("cacheSizeEdit", "256");       // read first
    loaded.controls.setText("worldDetailBox", "Normal");
    const ChangeList changes = ListChanges(loaded.controls, loaded.asLoaded, kDecodedFile);
    ASSERT_EQ(changes.size(), 3);
    EXPECT_STREQ(changes[0].row->control, "cacheSizeEdit");
    EXPECT_STREQ(changes[1].row->control, "worldDetailBox");
    EXPECT_STREQ(changes[2].row->control, "screenFlashesBox");
    // One heading and three changes make four pieces. A line break after the last change would
    // give a fifth, empty piece, so the count also checks that the text does not end in one.
    const QStringList lines = ChangeListText(changes).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "This save changes:");
    EXPECT_EQ(lines[1], ChangeLine(changes[0]));
    EXPECT_EQ(lines[3], ChangeLine(changes[2]));
}

// --- Remembered changes ---

TEST(RememberedValues, ASaveAddsWhatItWroteAndKeepsTheRest)
{
    Loaded loaded = LoadDecodedFile();
    // One entry the save below replaces and one it must leave alone. UseVSync is remembered as
    // "False" while the file holds "True"; the player does not touch that box, so the remembered
    // value has to stay "False".
    const RememberedValues before{{"Engine.GameEngine", "CacheSizeMegs", "256"},
                                  {"D3DDrv.D3DRenderDevice", "UseVSync", "False"}};
    loaded.controls.setText("cacheSizeEdit", "512");
    loaded.controls.setChecked("screenFlashesBox", true);
    const RememberedValues after = WithSavedValues(before, loaded.controls, loaded.asLoaded);
    // Two entries before and three after: 512 takes the place of 256 under the same section and
    // key, and ScreenFlashes is added. A count of four would mean that the old cache size was kept
    // beside the new one.
    ASSERT_EQ(after.size(), 3);
    EXPECT_TRUE(after.contains(RememberedValue{"Engine.GameEngine", "CacheSizeMegs", "512"}));
    EXPECT_TRUE(after.contains(RememberedValue{"D3DDrv.D3DRenderDevice", "UseVSync", "False"}));
    EXPECT_TRUE(after.contains(RememberedValue{"WinDrv.WindowsClient", "ScreenFlashes", "True"}));
}

TEST(RememberedValues, OnlyWhatTheFileNoLongerHoldsIsOffered)
{
    Loaded loaded = LoadDecodedFile();
    const RememberedValues remembered{
        {"Engine.GameEngine", "CacheSizeMegs", "512"},       // the file holds 32
        {"D3DDrv.D3DRenderDevice", "UseVSync", "True"},      // the file holds it
        {"WinDrv.WindowsClient", "TextureDetailTerrain", "High"},  // the file holds it
        {"WinDrv.WindowsClient", "ScreenFlashes", "True"},   // missing from the file
        {"D3DDrv.D3DRenderDevice", "UseTripleBuffering", "True"},  // "true" in the file: on as well
        {"ClippingRange", "Terrain", "12000.0"},             // the file holds the same number, spelt 12000
    };
    // Remembered and stored values are compared by meaning, as in the list of changes: "True"
    // equals "true" for a flag and "12000.0" equals 12000 for a number. Of the six entries that
    // leaves two, the cache size, where the file holds another number, and ScreenFlashes, which it
    // lacks.
    const ChangeList lost = LostChanges(remembered, loaded.controls, kDecodedFile);
    ASSERT_EQ(lost.size(), 2) << ChangeListText(lost).toStdString();
    EXPECT_STREQ(lost[0].row->control, "cacheSizeEdit");
    EXPECT_EQ(lost[0].before, "32");
    EXPECT_EQ(lost[0].after, "512");
    EXPECT_STREQ(lost[1].row->control, "screenFlashesBox");
    EXPECT_EQ(lost[1].before, "(not in the file)");
    EXPECT_EQ(lost[1].after, "on");

    // Set again, they show in the controls and the next save lists them.
    SetAgain(lost, remembered, loaded.controls);
    EXPECT_EQ(loaded.controls.text("cacheSizeEdit"), "512");
    // The remembered text "True" has to end up as a ticked box, not as text.
    EXPECT_TRUE(loaded.controls.isChecked("screenFlashesBox"));
    // Compared with the same baseline as before, so values set again count as changes just like
    // typed ones, and their lines match those of the lost changes.
    const ChangeList toSave = ListChanges(loaded.controls, loaded.asLoaded, kDecodedFile);
    ASSERT_EQ(toSave.size(), 2);
    EXPECT_EQ(ChangeLine(toSave[0]), ChangeLine(lost[0]));
    EXPECT_EQ(ChangeLine(toSave[1]), ChangeLine(lost[1]));
    // The file's bytes still hold 32 and no ScreenFlashes, yet nothing is lost any more: the
    // controls are looked at too, and they now show the remembered values.
    EXPECT_TRUE(LostChanges(remembered, loaded.controls, kDecodedFile).isEmpty());
}

// RowOfRemembered returns null unless section and key match the catalogue exactly and the value is
// one that a save could have written. Letter case counts, so "engine.gameengine" finds no row,
// although reading a file does accept other letter case. An empty value is accepted for a text
// setting, because a cleared field is saved that way.
TEST(RememberedValues, AnEntryNoSettingHasIsNotTrusted)
{
    struct Entry {
        RememberedValue value;
        bool known;
    };
    const Entry entries[] = {
        {{"Engine.GameEngine", "CacheSizeMegs", "256"}, true},
        {{"Engine.GameEngine", "CacheSizeMegs", ""}, true},
        {{"D3DDrv.D3DRenderDevice", "UseVSync", "False"}, true},
        {{"D3DDrv.D3DRenderDevice", "UseVSync", "yes"}, false},
        {{"D3DDrv.D3DRenderDevice", "UseVSync", "true"}, false},  // a save writes "True"
        {{"Engine.GameEngine", "NoSuchKey", "1"}, false},
        {{"engine.gameengine", "CacheSizeMegs", "256"}, false},
        {{"", "", ""}, false},
    };
    for (const Entry& entry : entries) {
        // EXPECT lets the loop go on after a failure, and the streamed section, key and value tell
        // which entry it was.
        EXPECT_EQ(RowOfRemembered(entry.value) != nullptr, entry.known)
            << entry.value.section.toStdString() << "/" << entry.value.key.toStdString() << "="
            << entry.value.value.toStdString();
    }
}

}  // namespace
