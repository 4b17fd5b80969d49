// SPDX-License-Identifier: GPL-3.0-or-later
// The invariants of the table of the sixteen settings. What each row means
// to the player (the control that shows a key's value, its caption, the help
// beside it) is checked on the window itself, with the sample game file, in
// tests/ui/SampleSettingsViewTest.cpp.

#include "SettingsCatalogue.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

// Read order and write order each number the rows 1..N without a gap or a
// repeat, and the table stands in read order.
TEST(SettingsCatalogue, OrdersNumberTheRowsWithoutGaps)
{
    std::set<int> writeOrders;
    for (size_t i = 0; i < SettingsCatalogue.size(); ++i) {
        const SettingRow& row = SettingsCatalogue[i];
        SCOPED_TRACE(row.key);
        EXPECT_EQ(row.readOrder, int(i) + 1);
        EXPECT_GE(row.writeOrder, 1);
        EXPECT_LE(row.writeOrder, int(kSettingCount));
        EXPECT_TRUE(writeOrders.insert(row.writeOrder).second) << "write order " << row.writeOrder << " twice";
    }
    EXPECT_EQ(writeOrders.size(), kSettingCount);
}

// A control's row and caption are found by the control's object name; the
// number examples read as numbers of their own format.
TEST(SettingsCatalogue, ControlsFindTheirOwnRowAndCaption)
{
    for (const SettingRow& row : SettingsCatalogue) {
        SCOPED_TRACE(row.control);
        EXPECT_EQ(&SettingOfControl(row.control), &row);
        EXPECT_EQ(SettingCaption(row.control), QString::fromUtf8(row.caption));
        EXPECT_FALSE(SettingCaption(row.control).isEmpty());
        if (row.number == NumberFormat::None) {
            EXPECT_STREQ(row.example, "");
            continue;
        }
        EXPECT_EQ(row.kind, SettingKind::Text) << "only a text setting is checked as a number";
        bool isNumber = false;
        const QString example = QString::fromLatin1(row.example);
        if (row.number == NumberFormat::WholeNumber) {
            example.toInt(&isNumber);
        } else {
            example.toDouble(&isNumber);
            isNumber = isNumber && example.contains(QLatin1Char('.'));
        }
        EXPECT_TRUE(isNumber) << row.example;
    }
}

TEST(SettingsCatalogue, WriteOrderListsTheKeysInTheirWriteOrder)
{
    const std::vector<std::string> writeOrder = {
        "CacheSizeMegs", "Terrain", "DetailTextures", "UseTrilinear", "TextureDetailTerrain",
        "TextureDetailWeaponSkin", "TextureDetailPlayerSkin", "TextureDetailWorld", "TextureDetailRenderMap",
        "TextureDetailLightmap", "UseTripleBuffering", "UseVSync", "DefaultTexMipBias", "StartupFullscreen",
        "UseWindowFrame", "ScreenFlashes",
    };
    const auto& rows = SettingsInWriteOrder();
    ASSERT_EQ(rows.size(), writeOrder.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(std::string(rows[i].key), writeOrder[i]) << "place " << i + 1;
        EXPECT_EQ(rows[i].writeOrder, int(i) + 1);
    }
}

TEST(SettingsCatalogue, EachControlAndEachKeyOccursOnce)
{
    std::set<std::string> controls;
    std::set<std::string> keys;
    for (const SettingRow& row : SettingsCatalogue) {
        EXPECT_TRUE(controls.insert(row.control).second) << row.control;
        EXPECT_TRUE(keys.insert(std::string(row.section) + "/" + row.key).second) << row.key;
    }
}

TEST(SettingsCatalogue, SectionsHoldOneOneFiveAndNineKeys)
{
    std::map<std::string, int> perSection;
    for (const SettingRow& row : SettingsCatalogue)
        ++perSection[row.section];
    const std::map<std::string, int> expected = {
        {"Engine.GameEngine", 1}, {"ClippingRange", 1}, {"D3DDrv.D3DRenderDevice", 5}, {"WinDrv.WindowsClient", 9}};
    EXPECT_EQ(perSection, expected);
}

TEST(SettingsCatalogue, DetailListOffersTheFiveEntriesInOrder)
{
    const QStringList expected = {"Higher", "Hight", "Normal", "Low", "Lower"};
    EXPECT_EQ(DetailItems(), expected);
}

TEST(SettingsCatalogue, DefaultsAreNoneForTextsAndListsAndFalseForFlags)
{
    EXPECT_EQ(DefaultValueFor(SettingKind::Text), QStringLiteral("none"));
    EXPECT_EQ(DefaultValueFor(SettingKind::Detail), QStringLiteral("none"));
    EXPECT_EQ(DefaultValueFor(SettingKind::Flag), QStringLiteral("false"));
}

} // namespace
