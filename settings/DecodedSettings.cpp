// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecodedSettings.h"

#include "IniFile.h"
#include "NumberFields.h"

namespace {

ShownValue ShownBy(const SettingRow& row, const SettingControls& controls)
{
    const QString control = QString::fromLatin1(row.control);
    if (row.kind == SettingKind::Flag)
        return {QString(), controls.isChecked(control)};
    return {controls.text(control), false};
}

std::size_t IndexOf(const SettingRow& row)
{
    return static_cast<std::size_t>(row.readOrder - 1);
}

}  // namespace

QString FlagValue(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

QString WrittenValue(const SettingRow& row, const SettingControls& controls)
{
    const QString control = QString::fromLatin1(row.control);
    return row.kind == SettingKind::Flag ? FlagValue(controls.isChecked(control)) : controls.text(control);
}

void ShowFileValue(const SettingRow& row, SettingControls& controls, const QString& value)
{
    const QString control = QString::fromLatin1(row.control);
    if (row.kind == SettingKind::Flag)
        controls.setChecked(control, IsFlagOn(value));
    else
        controls.setText(control, value);
}

ShownSettings TakeShownSettings(const SettingControls& controls)
{
    ShownSettings shown;
    for (const SettingRow& row : SettingsCatalogue)
        shown[IndexOf(row)] = ShownBy(row, controls);
    return shown;
}

bool SettingChanged(const SettingRow& row, const SettingControls& controls, const ShownSettings& asLoaded)
{
    const ShownValue now = ShownBy(row, controls);
    const ShownValue& loaded = asLoaded[IndexOf(row)];
    if (row.kind == SettingKind::Flag)
        return now.checked != loaded.checked;  // by meaning: "true", "TRUE" and "1" all check the box
    // A number spelt otherwise but of the same value ("-0.5" for the file's
    // "-0.500000") gives the game the same setting: no change to write.
    return !SameSettingText(row, now.text, loaded.text);
}

ShownSettings ReadDecodedSettings(SettingControls& controls, const QString& decodedFile)
{
    IniFile ini(decodedFile);
    for (const SettingRow& row : SettingsCatalogue) {
        ShowFileValue(row, controls,
                      ini.readString(QString::fromLatin1(row.section), QString::fromLatin1(row.key),
                                     DefaultValueFor(row.kind)));
    }
    ini.release();  // reading changes nothing, so this never writes
    // What the controls show, not what was read: a control may show a value
    // otherwise than the file spells it, and only the player's own changes
    // may reach the file.
    return TakeShownSettings(controls);
}

void WriteDecodedSettings(const SettingControls& controls, const QString& decodedFile, const ShownSettings& asLoaded)
{
    IniFile ini(decodedFile);
    for (const SettingRow& row : SettingsInWriteOrder()) {
        if (!SettingChanged(row, controls, asLoaded))
            continue;  // stays in the file exactly as it was
        ini.writeString(QString::fromLatin1(row.section), QString::fromLatin1(row.key), WrittenValue(row, controls));
    }
    ini.release();
}
