// SPDX-License-Identifier: GPL-3.0-or-later
#include "RememberedValues.h"

#include "IniDocument.h"
#include "IniText.h"

namespace {

const QString kFlagOn = QStringLiteral("True");
const QString kFlagOff = QStringLiteral("False");

// What a save writes for the setting as its control shows it now.
QString WrittenValue(const SettingRow& row, const SettingControls& controls)
{
    const QString control = QString::fromLatin1(row.control);
    if (row.kind == SettingKind::Flag)
        return controls.isChecked(control) ? kFlagOn : kFlagOff;
    return controls.text(control);
}

bool ControlShows(const SettingRow& row, const SettingControls& controls, const QString& value)
{
    const QString control = QString::fromLatin1(row.control);
    if (row.kind == SettingKind::Flag)
        return controls.isChecked(control) == (value == kFlagOn);
    return controls.text(control) == value;
}

const RememberedValue* RememberedFor(const SettingRow& row, const RememberedValues& remembered)
{
    for (const RememberedValue& value : remembered) {
        if (RowOfRemembered(value) == &row)
            return &value;
    }
    return nullptr;
}

}  // namespace

const SettingRow* RowOfRemembered(const RememberedValue& remembered)
{
    for (const SettingRow& row : SettingsCatalogue) {
        if (remembered.section != QLatin1String(row.section) || remembered.key != QLatin1String(row.key))
            continue;
        if (row.kind == SettingKind::Flag && remembered.value != kFlagOn && remembered.value != kFlagOff)
            return nullptr;
        return &row;
    }
    return nullptr;
}

RememberedValues WithSavedValues(RememberedValues remembered, const SettingControls& controls,
                                 const ShownSettings& inFileBefore)
{
    for (const SettingRow& row : SettingsCatalogue) {
        if (!SettingChanged(row, controls, inFileBefore))
            continue;
        const RememberedValue saved{QString::fromLatin1(row.section), QString::fromLatin1(row.key),
                                    WrittenValue(row, controls)};
        auto same = [&saved](const RememberedValue& old) {
            return old.section == saved.section && old.key == saved.key;
        };
        remembered.removeIf(same);
        remembered.append(saved);
    }
    return remembered;
}

ChangeList LostChanges(const RememberedValues& remembered, const SettingControls& controls,
                       const QByteArray& decodedFile)
{
    IniDocument document{IniText(decodedFile)};
    ChangeList lost;
    for (const SettingRow& row : SettingsCatalogue) {
        const RememberedValue* value = RememberedFor(row, remembered);
        if (!value || ControlShows(row, controls, value->value))
            continue;
        const std::optional<QString> inFile = document.value(QString::fromLatin1(row.section),
                                                             QString::fromLatin1(row.key));
        QString before = !inFile                         ? MissingValueWord()
                         : row.kind == SettingKind::Flag ? FlagWord(IsFlagOn(*inFile))
                         : inFile->isEmpty()             ? EmptyValueWord()
                                                         : *inFile;
        QString after = row.kind == SettingKind::Flag ? FlagWord(value->value == kFlagOn)
                        : value->value.isEmpty()      ? EmptyValueWord()
                                                      : value->value;
        lost.append({&row, before, after});
    }
    return lost;
}

void SetAgain(const ChangeList& lost, const RememberedValues& remembered, SettingControls& controls)
{
    for (const SettingChange& change : lost) {
        const RememberedValue* value = RememberedFor(*change.row, remembered);
        if (!value)
            continue;
        const QString control = QString::fromLatin1(change.row->control);
        if (change.row->kind == SettingKind::Flag)
            controls.setChecked(control, value->value == kFlagOn);
        else
            controls.setText(control, value->value);
    }
}
