#include "SettingsCatalogue.h"

#include "IniFile.h"

#include <algorithm>

namespace {
constexpr auto Text = SettingKind::Text;
constexpr auto Detail = SettingKind::Detail;
constexpr auto Flag = SettingKind::Flag;

constexpr const char* GameEngine = "Engine.GameEngine";
constexpr const char* Clipping = "ClippingRange";
constexpr const char* RenderDevice = "D3DDrv.D3DRenderDevice";
constexpr const char* WindowsClient = "WinDrv.WindowsClient";

QString flagOn() { return QStringLiteral("True"); }
QString flagOff() { return QStringLiteral("False"); }
} // namespace

const std::array<SettingRow, 16> SettingsCatalogue = {{
    {1, 1, GameEngine, "CacheSizeMegs", Text, "LabeledEdit1"},
    {2, 2, Clipping, "Terrain", Text, "LabeledEdit2"},
    {3, 3, RenderDevice, "DetailTextures", Flag, "CheckBox3"},
    {4, 5, WindowsClient, "TextureDetailTerrain", Detail, "ComboBox1"},
    {5, 6, WindowsClient, "TextureDetailWeaponSkin", Detail, "ComboBox2"},
    {6, 4, RenderDevice, "UseTrilinear", Flag, "CheckBox5"},
    {7, 7, WindowsClient, "TextureDetailPlayerSkin", Detail, "ComboBox3"},
    {8, 11, RenderDevice, "UseTripleBuffering", Flag, "CheckBox4"},
    {9, 8, WindowsClient, "TextureDetailWorld", Detail, "ComboBox4"},
    {10, 9, WindowsClient, "TextureDetailRenderMap", Detail, "ComboBox5"},
    {11, 10, WindowsClient, "TextureDetailLightmap", Detail, "ComboBox6"},
    {12, 12, RenderDevice, "UseVSync", Flag, "CheckBox6"},
    {13, 13, RenderDevice, "DefaultTexMipBias", Text, "LabeledEdit3"},
    {14, 14, WindowsClient, "StartupFullscreen", Flag, "CheckBox1"},
    {15, 15, WindowsClient, "UseWindowFrame", Flag, "CheckBox7"},
    {16, 16, WindowsClient, "ScreenFlashes", Flag, "CheckBox2"},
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
            controls.setChecked(control, value == flagOn());   // exactly "True", nothing else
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
            ? (controls.isChecked(control) ? flagOn() : flagOff())
            : controls.text(control);
        ini.writeString(QString::fromLatin1(row.section), QString::fromLatin1(row.key), value);
    }
    ini.release();
}
