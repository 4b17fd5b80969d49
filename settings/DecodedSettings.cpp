// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecodedSettings.h"

#include "IniDocument.h"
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

namespace {

// Fills the controls through read(section, key, default), as a load does.
template <typename Read>
ShownSettings ShowSettingsRead(SettingControls& controls, Read read)
{
    for (const SettingRow& row : SettingsCatalogue) {
        ShowFileValue(row, controls,
                      read(QString::fromLatin1(row.section), QString::fromLatin1(row.key), DefaultValueFor(row.kind)));
    }
    // What the controls show, not what was read: a control may show a value
    // otherwise than the file spells it, and only the player's own changes
    // may reach the file.
    return TakeShownSettings(controls);
}

// Writes each setting changed since asLoaded through write(section, key,
// value), in write order; the others stay exactly as they were.
template <typename Write>
void WriteChangedSettings(const SettingControls& controls, const ShownSettings& asLoaded, Write write)
{
    for (const SettingRow& row : SettingsInWriteOrder()) {
        if (SettingChanged(row, controls, asLoaded))
            write(QString::fromLatin1(row.section), QString::fromLatin1(row.key), WrittenValue(row, controls));
    }
}

}  // namespace

ShownSettings ReadDecodedSettings(SettingControls& controls, const QString& decodedFile)
{
    IniFile ini(decodedFile);
    const ShownSettings shown = ShowSettingsRead(controls, [&ini](const QString& section, const QString& key,
                                                                  const QString& defaultValue) {
        return ini.readString(section, key, defaultValue);
    });
    ini.release();  // reading changes nothing, so this never writes
    return shown;
}

ShownSettings ReadDecodedSettings(SettingControls& controls, const QByteArray& decodedText)
{
    IniDocument document{IniText(decodedText)};
    return ShowSettingsRead(controls,
                            [&document](const QString& section, const QString& key, const QString& defaultValue) {
                                return document.value(section, key).value_or(defaultValue);
                            });
}

void WriteDecodedSettings(const SettingControls& controls, const QString& decodedFile, const ShownSettings& asLoaded)
{
    IniFile ini(decodedFile);
    WriteChangedSettings(controls, asLoaded, [&ini](const QString& section, const QString& key, const QString& value) {
        ini.writeString(section, key, value);
    });
    ini.release();
}

QByteArray WriteDecodedSettings(const SettingControls& controls, const QByteArray& decodedText,
                                const ShownSettings& asLoaded)
{
    IniDocument document{IniText(decodedText)};
    WriteChangedSettings(controls, asLoaded,
                         [&document](const QString& section, const QString& key, const QString& value) {
                             document.setValue(section, key, value);
                         });
    return document.hasChanges() ? document.toBytes() : decodedText;
}
