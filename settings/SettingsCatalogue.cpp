#include "SettingsCatalogue.h"

#include "IniFile.h"

#include <algorithm>

namespace {
constexpr auto kText = SettingKind::Text;
constexpr auto kDetail = SettingKind::Detail;
constexpr auto kFlag = SettingKind::Flag;

constexpr const char* kGameEngine = "Engine.GameEngine";
constexpr const char* kClipping = "ClippingRange";
constexpr const char* kRenderDevice = "D3DDrv.D3DRenderDevice";
constexpr const char* kWindowsClient = "WinDrv.WindowsClient";

QString FlagOn() { return QStringLiteral("True"); }
QString FlagOff() { return QStringLiteral("False"); }
} // namespace

const std::array<SettingRow, 16> SettingsCatalogue = {{
    {1, 1, kGameEngine, "CacheSizeMegs", kText, "LabeledEdit1"},
    {2, 2, kClipping, "Terrain", kText, "LabeledEdit2"},
    {3, 3, kRenderDevice, "DetailTextures", kFlag, "CheckBox3"},
    {4, 5, kWindowsClient, "TextureDetailTerrain", kDetail, "ComboBox1"},
    {5, 6, kWindowsClient, "TextureDetailWeaponSkin", kDetail, "ComboBox2"},
    {6, 4, kRenderDevice, "UseTrilinear", kFlag, "CheckBox5"},
    {7, 7, kWindowsClient, "TextureDetailPlayerSkin", kDetail, "ComboBox3"},
    {8, 11, kRenderDevice, "UseTripleBuffering", kFlag, "CheckBox4"},
    {9, 8, kWindowsClient, "TextureDetailWorld", kDetail, "ComboBox4"},
    {10, 9, kWindowsClient, "TextureDetailRenderMap", kDetail, "ComboBox5"},
    {11, 10, kWindowsClient, "TextureDetailLightmap", kDetail, "ComboBox6"},
    {12, 12, kRenderDevice, "UseVSync", kFlag, "CheckBox6"},
    {13, 13, kRenderDevice, "DefaultTexMipBias", kText, "LabeledEdit3"},
    {14, 14, kWindowsClient, "StartupFullscreen", kFlag, "CheckBox1"},
    {15, 15, kWindowsClient, "UseWindowFrame", kFlag, "CheckBox7"},
    {16, 16, kWindowsClient, "ScreenFlashes", kFlag, "CheckBox2"},
}};

const std::array<SettingRow, 16>& SettingsInWriteOrder()
{
    static const std::array<SettingRow, 16> rows = [] {
        std::array<SettingRow, 16> sorted = SettingsCatalogue;
        std::sort(sorted.begin(), sorted.end(),
                  [](const SettingRow& a, const SettingRow& b) { return a.writeOrder < b.writeOrder; });
        return sorted;
    }();
    return rows;
}

const QStringList& DetailItems()
{
    static const QStringList items = {
        QStringLiteral("Higher"), QStringLiteral("Hight"), QStringLiteral("Normal"),
        QStringLiteral("Low"), QStringLiteral("Lower"),
    };
    return items;
}

QString DefaultValueFor(SettingKind kind)
{
    return kind == SettingKind::Flag ? QStringLiteral("false") : QStringLiteral("none");
}

void ReadDecodedSettings(SettingControls& controls, const QString& decodedFile)
{
    IniFile ini(decodedFile);
    for (const SettingRow& row : SettingsCatalogue) {
        const QString control = QString::fromLatin1(row.control);
        const QString value = ini.readString(QString::fromLatin1(row.section), QString::fromLatin1(row.key),
                                             DefaultValueFor(row.kind));
        if (row.kind == SettingKind::Flag)
            controls.setChecked(control, value == FlagOn());   // exactly "True", nothing else
        else
            controls.setText(control, value);
    }
    ini.release();   // reading changes nothing, so this never writes
}

void WriteDecodedSettings(const SettingControls& controls, const QString& decodedFile)
{
    IniFile ini(decodedFile);
    for (const SettingRow& row : SettingsInWriteOrder()) {
        const QString control = QString::fromLatin1(row.control);
        const QString value = row.kind == SettingKind::Flag
            ? (controls.isChecked(control) ? FlagOn() : FlagOff())
            : controls.text(control);
        ini.writeString(QString::fromLatin1(row.section), QString::fromLatin1(row.key), value);
    }
    ini.release();
}
