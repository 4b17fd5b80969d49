// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the game's file that the program edits, in one table:
// where each lives in the decoded file, which control shows it and with which
// caption, and whether the game reads it as a number. Everything else about
// the settings (the window's captions, the number checks, the reads and
// writes) is derived from these rows.

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

enum class SettingKind { Text, Detail, Flag };

// How the game reads a text setting: not as a number, as a whole number, or
// as a decimal number with a point.
enum class NumberFormat { None, WholeNumber, DecimalNumber };

struct SettingRow {
    int readOrder;   // 1..kSettingCount
    int writeOrder;  // 1..kSettingCount
    const char* section;
    const char* key;
    SettingKind kind;
    const char* control;  // object name of the control on the main window
    const char* caption;  // what the player reads beside or above the control (UTF-8)
    NumberFormat number = NumberFormat::None;
    const char* example = "";  // for a number: a value written as the game reads it
};

namespace catalogue_rows {
inline constexpr auto kText = SettingKind::Text;
inline constexpr auto kDetail = SettingKind::Detail;
inline constexpr auto kFlag = SettingKind::Flag;
inline constexpr auto kWhole = NumberFormat::WholeNumber;
inline constexpr auto kDecimal = NumberFormat::DecimalNumber;
inline constexpr const char* kGameEngine = "Engine.GameEngine";
inline constexpr const char* kClipping = "ClippingRange";
inline constexpr const char* kRenderDevice = "D3DDrv.D3DRenderDevice";
inline constexpr const char* kWindowsClient = "WinDrv.WindowsClient";
}  // namespace catalogue_rows

// In read order.
inline constexpr auto SettingsCatalogue = [] {
    using namespace catalogue_rows;
    return std::to_array<SettingRow>({
        {1, 1, kGameEngine, "CacheSizeMegs", kText, "cacheSizeEdit", "Размер кеша(МБ)", kWhole, "256"},
        {2, 2, kClipping, "Terrain", kText, "terrainRangeEdit", "Terrain", kDecimal, "6.0"},
        {3, 3, kRenderDevice, "DetailTextures", kFlag, "detailTexturesBox", "DetailTextures"},
        {4, 5, kWindowsClient, "TextureDetailTerrain", kDetail, "terrainDetailBox", "Terrain"},
        {5, 6, kWindowsClient, "TextureDetailWeaponSkin", kDetail, "weaponSkinDetailBox", "WeaponSkin"},
        {6, 4, kRenderDevice, "UseTrilinear", kFlag, "trilinearBox", "UseTrilinear"},
        {7, 7, kWindowsClient, "TextureDetailPlayerSkin", kDetail, "playerSkinDetailBox", "PlayerSkin"},
        {8, 11, kRenderDevice, "UseTripleBuffering", kFlag, "tripleBufferingBox", "TripleBuffering"},
        {9, 8, kWindowsClient, "TextureDetailWorld", kDetail, "worldDetailBox", "World"},
        {10, 9, kWindowsClient, "TextureDetailRenderMap", kDetail, "renderMapDetailBox", "RenderMap"},
        {11, 10, kWindowsClient, "TextureDetailLightmap", kDetail, "lightmapDetailBox", "Lightmap"},
        {12, 12, kRenderDevice, "UseVSync", kFlag, "vsyncBox", "UseVSync"},
        {13, 13, kRenderDevice, "DefaultTexMipBias", kText, "mipBiasEdit", "DefaultTexMipBias", kDecimal, "-0.5"},
        {14, 14, kWindowsClient, "StartupFullscreen", kFlag, "fullscreenBox", "Запускать в полный экран"},
        {15, 15, kWindowsClient, "UseWindowFrame", kFlag, "windowFrameBox", "Использовать рамку"},
        {16, 16, kWindowsClient, "ScreenFlashes", kFlag, "screenFlashesBox", "Включить флеш окно"},
    });
}();

inline constexpr std::size_t kSettingCount = SettingsCatalogue.size();

// The same rows sorted by writeOrder.
const std::array<SettingRow, kSettingCount>& SettingsInWriteOrder();

// The row of the control with this object name; the program stops when
// there is none, since that is a fault of the program itself.
const SettingRow& SettingOfControl(const char* control);

// The caption of the control with this object name, as the player reads it.
QString SettingCaption(const char* control);

// "Higher", "Hight", "Normal", "Low", "Lower", in this order.
const QStringList& DetailItems();

// What a control shows for a missing key: "none" for text and detail
// settings; for flags the box stays unchecked, read as "false".
QString DefaultValueFor(SettingKind kind);

// True when the game takes a flag's stored value as on (see the .cpp for
// which spellings those are).
bool IsFlagOn(const QString& value);

// What the controls need to offer, found by object name.
class SettingControls {
public:
    virtual ~SettingControls() = default;
    virtual QString text(const QString& control) const = 0;
    virtual void setText(const QString& control, const QString& text) = 0;
    virtual bool isChecked(const QString& control) const = 0;
    virtual void setChecked(const QString& control, bool checked) = 0;
};
