// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the game's file that the program edits, in one table:
// where each lives in the decoded file, which control shows it, with which
// caption and help text, and whether the game reads it as a number.
// Everything else about the settings (the window's captions, the number
// checks, the reads and writes) is derived from these rows. The captions and
// help texts are English and translated in context "SettingsCatalogue"
// (CaptionOf, HelpOf); the help texts of the window's load and save links
// are kept here too (ActionLinkHelp).

#include <QCoreApplication>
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
    const char* control;         // object name of the control on the main window
    const char* caption;         // what the player reads beside or above the control (English, UTF-8)
    const char* help = nullptr;  // what the help panel shows for the setting's "?" mark, if it has one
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

// The help texts, too long for the rows.
inline constexpr const char* kCacheSizeHelp = QT_TRANSLATE_NOOP(
    "SettingsCatalogue",
    "A bigger cache makes zones you have already visited load faster, but a cache of more than half your "
    "RAM makes the game crash with an error. Recommended: half your RAM.");
inline constexpr const char* kTerrainHelp = QT_TRANSLATE_NOOP(
    "SettingsCatalogue",
    "Lowering Terrain from 8.0 to 6.0 cuts the lag when you turn the camera to the horizon, and unlike "
    "the game's own menu options it leaves the view distance looking the same. Recommended: 6.0.");
inline constexpr const char* kDetailTexturesHelp = QT_TRANSLATE_NOOP(
    "SettingsCatalogue",
    "Nothing in Lineage II looks better with detail textures, and they eat resources. Recommended: off.");
inline constexpr const char* kTrilinearHelp =
    QT_TRANSLATE_NOOP("SettingsCatalogue",
                      "Trilinear filtering takes speed that a slow graphics card cannot spare. Recommended for a slow "
                      "graphics card: off.");
inline constexpr const char* kTripleBufferingHelp = QT_TRANSLATE_NOOP(
    "SettingsCatalogue",
    "Triple buffering makes the game much faster on a graphics card with 128 MB of video memory or more. "
    "Recommended: on.");
inline constexpr const char* kVSyncHelp = QT_TRANSLATE_NOOP(
    "SettingsCatalogue",
    "Vertical sync makes each frame wait for the screen. At 30 fps or less it makes the game look "
    "smoother; above that it only slows the game down. Recommended: off, unless the game runs at 30 fps "
    "or less.");
inline constexpr const char* kMipBiasHelp =
    QT_TRANSLATE_NOOP("SettingsCatalogue",
                      "Mainly for slow graphics cards. A negative value makes distant textures sharper and adds lag; a "
                      "positive value does the opposite. Below -1.5 (the old default) gains nothing, and above 1.0 "
                      "everything blurs. Recommended: from -1.5 to 1.0.");
}  // namespace catalogue_rows

// In read order.
inline constexpr auto SettingsCatalogue = [] {
    using namespace catalogue_rows;
    return std::to_array<SettingRow>({
        {1, 1, kGameEngine, "CacheSizeMegs", kText, "cacheSizeEdit",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "Cache size (MB)"), kCacheSizeHelp, kWhole, "256"},
        {2, 2, kClipping, "Terrain", kText, "terrainRangeEdit", QT_TRANSLATE_NOOP("SettingsCatalogue", "Terrain"),
         kTerrainHelp, kDecimal, "6.0"},
        {3, 3, kRenderDevice, "DetailTextures", kFlag, "detailTexturesBox",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "DetailTextures"), kDetailTexturesHelp},
        {4, 5, kWindowsClient, "TextureDetailTerrain", kDetail, "terrainDetailBox",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "Terrain")},
        {5, 6, kWindowsClient, "TextureDetailWeaponSkin", kDetail, "weaponSkinDetailBox",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "WeaponSkin")},
        {6, 4, kRenderDevice, "UseTrilinear", kFlag, "trilinearBox",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "UseTrilinear"), kTrilinearHelp},
        {7, 7, kWindowsClient, "TextureDetailPlayerSkin", kDetail, "playerSkinDetailBox",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "PlayerSkin")},
        {8, 11, kRenderDevice, "UseTripleBuffering", kFlag, "tripleBufferingBox",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "TripleBuffering"), kTripleBufferingHelp},
        {9, 8, kWindowsClient, "TextureDetailWorld", kDetail, "worldDetailBox",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "World")},
        {10, 9, kWindowsClient, "TextureDetailRenderMap", kDetail, "renderMapDetailBox",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "RenderMap")},
        {11, 10, kWindowsClient, "TextureDetailLightmap", kDetail, "lightmapDetailBox",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "Lightmap")},
        {12, 12, kRenderDevice, "UseVSync", kFlag, "vsyncBox", QT_TRANSLATE_NOOP("SettingsCatalogue", "UseVSync"),
         kVSyncHelp},
        {13, 13, kRenderDevice, "DefaultTexMipBias", kText, "mipBiasEdit",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "DefaultTexMipBias"), kMipBiasHelp, kDecimal, "-0.5"},
        {14, 14, kWindowsClient, "StartupFullscreen", kFlag, "fullscreenBox",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "Start in full screen")},
        {15, 15, kWindowsClient, "UseWindowFrame", kFlag, "windowFrameBox",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "Use window frame")},
        {16, 16, kWindowsClient, "ScreenFlashes", kFlag, "screenFlashesBox",
         QT_TRANSLATE_NOOP("SettingsCatalogue", "Screen flashes")},
    });
}();

inline constexpr std::size_t kSettingCount = SettingsCatalogue.size();

// The same rows sorted by writeOrder.
const std::array<SettingRow, kSettingCount>& SettingsInWriteOrder();

// The row of the control with this object name; the program stops when
// there is none, since that is a fault of the program itself.
const SettingRow& SettingOfControl(const char* control);

// A row's caption and help text in the player's language (the help text is
// empty for a row without one).
QString CaptionOf(const SettingRow& row);
QString HelpOf(const SettingRow& row);

// The caption and the help text of the control with this object name, as the
// player reads them.
QString SettingCaption(const char* control);
QString SettingHelp(const char* control);

// The help texts of the window's load and save links, by the link's object
// name ("loadLink", "saveLink"), in English.
struct ActionLinkHelpRow {
    const char* link;
    const char* help;
};
inline constexpr ActionLinkHelpRow kActionLinkHelp[] = {
    {"loadLink", QT_TRANSLATE_NOOP("SettingsCatalogue", "Pick the game's root folder.")},
    {"saveLink",
     QT_TRANSLATE_NOOP("SettingsCatalogue", "Before saving, you are asked for the format number. To find it, open the "
                                            "original ini file: it is the 3 digits at the end of its first line.")},
};

// The help text of the action link with this object name, in the player's
// language; the program stops when there is none.
QString ActionLinkHelp(const char* link);

// "Higher", "High", "Normal", "Low", "Lower", in this order: detail levels
// the game reads.
const QStringList& DetailItems();

// What a control shows for a missing key: "none" for text and detail
// settings; for flags the box stays unchecked, read as "false".
QString DefaultValueFor(SettingKind kind);

// The text a save writes for a flag: "True" or "False".
QString FlagValue(bool on);

// True when the game takes a flag's stored value as on: FlagValue(true) in
// any letter case, or "1" (see the .cpp for why).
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
