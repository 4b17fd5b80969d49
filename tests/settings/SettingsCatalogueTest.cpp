// The fixed table of the sixteen settings.

#include "SettingsCatalogue.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

struct ExpectedRow {
    int read;
    int write;
    std::string section;
    std::string key;
    SettingKind kind;
    std::string control;
    std::string caption;
    NumberFormat number = NumberFormat::None;
    std::string example;
};

const ExpectedRow expectedRows[] = {
    {1, 1, "Engine.GameEngine", "CacheSizeMegs", SettingKind::Text, "LabeledEdit1", "Размер кеша(МБ)", NumberFormat::WholeNumber, "256"},
    {2, 2, "ClippingRange", "Terrain", SettingKind::Text, "LabeledEdit2", "Terrain", NumberFormat::DecimalNumber, "6.0"},
    {3, 3, "D3DDrv.D3DRenderDevice", "DetailTextures", SettingKind::Flag, "CheckBox3", "DetailTextures"},
    {4, 5, "WinDrv.WindowsClient", "TextureDetailTerrain", SettingKind::Detail, "ComboBox1", "Terrain"},
    {5, 6, "WinDrv.WindowsClient", "TextureDetailWeaponSkin", SettingKind::Detail, "ComboBox2", "WeaponSkin"},
    {6, 4, "D3DDrv.D3DRenderDevice", "UseTrilinear", SettingKind::Flag, "CheckBox5", "UseTrilinear"},
    {7, 7, "WinDrv.WindowsClient", "TextureDetailPlayerSkin", SettingKind::Detail, "ComboBox3", "PlayerSkin"},
    {8, 11, "D3DDrv.D3DRenderDevice", "UseTripleBuffering", SettingKind::Flag, "CheckBox4", "TripleBuffering"},
    {9, 8, "WinDrv.WindowsClient", "TextureDetailWorld", SettingKind::Detail, "ComboBox4", "World"},
    {10, 9, "WinDrv.WindowsClient", "TextureDetailRenderMap", SettingKind::Detail, "ComboBox5", "RenderMap"},
    {11, 10, "WinDrv.WindowsClient", "TextureDetailLightmap", SettingKind::Detail, "ComboBox6", "Lightmap"},
    {12, 12, "D3DDrv.D3DRenderDevice", "UseVSync", SettingKind::Flag, "CheckBox6", "UseVSync"},
    {13, 13, "D3DDrv.D3DRenderDevice", "DefaultTexMipBias", SettingKind::Text, "LabeledEdit3", "DefaultTexMipBias", NumberFormat::DecimalNumber, "-0.5"},
    {14, 14, "WinDrv.WindowsClient", "StartupFullscreen", SettingKind::Flag, "CheckBox1", "Запускать в полный экран"},
    {15, 15, "WinDrv.WindowsClient", "UseWindowFrame", SettingKind::Flag, "CheckBox7", "Использовать рамку"},
    {16, 16, "WinDrv.WindowsClient", "ScreenFlashes", SettingKind::Flag, "CheckBox2", "Включить флеш окно"},
};

TEST(SettingsCatalogue, RowsStandInReadOrderWithTheirPlaceSectionKeyKindControlAndCaption)
{
    ASSERT_EQ(SettingsCatalogue.size(), std::size(expectedRows));
    for (size_t i = 0; i < SettingsCatalogue.size(); ++i) {
        const SettingRow& row = SettingsCatalogue[i];
        const ExpectedRow& want = expectedRows[i];
        SCOPED_TRACE(want.key);
        EXPECT_EQ(row.readOrder, want.read);
        EXPECT_EQ(row.writeOrder, want.write);
        EXPECT_EQ(std::string(row.section), want.section);
        EXPECT_EQ(std::string(row.key), want.key);
        EXPECT_EQ(row.kind, want.kind);
        EXPECT_EQ(std::string(row.control), want.control);
        EXPECT_EQ(std::string(row.caption), want.caption);
        EXPECT_EQ(row.number, want.number);
        EXPECT_EQ(std::string(row.example), want.example);
        EXPECT_EQ(&SettingOfControl(row.control), &row);
        EXPECT_EQ(SettingCaption(row.control).toStdString(), want.caption);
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

TEST(SettingsCatalogue, KindsMatchTheirControls)
{
    for (const SettingRow& row : SettingsCatalogue) {
        const std::string control = row.control;
        switch (row.kind) {
        case SettingKind::Text: EXPECT_EQ(control.rfind("LabeledEdit", 0), 0u) << control; break;
        case SettingKind::Detail: EXPECT_EQ(control.rfind("ComboBox", 0), 0u) << control; break;
        case SettingKind::Flag: EXPECT_EQ(control.rfind("CheckBox", 0), 0u) << control; break;
        }
    }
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
