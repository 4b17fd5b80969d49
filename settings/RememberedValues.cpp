// SPDX-License-Identifier: GPL-3.0-or-later
#include "RememberedValues.h"

#include "IniDocument.h"
#include "IniText.h"
#include "NumberFields.h"

namespace {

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
        if (row.kind == SettingKind::Flag && remembered.value != FlagValue(true)
            && remembered.value != FlagValue(false))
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
        if (!value || SameSettingText(row, WrittenValue(row, controls), value->value))
            continue;
        const std::optional<QString> inFile = document.value(QString::fromLatin1(row.section),
                                                             QString::fromLatin1(row.key));
        lost.append({&row, ListedValue(row, inFile), ListedValue(row, value->value)});
    }
    return lost;
}

void SetAgain(const ChangeList& lost, const RememberedValues& remembered, SettingControls& controls)
{
    for (const SettingChange& change : lost) {
        const RememberedValue* value = RememberedFor(*change.row, remembered);
        if (!value)
            continue;
        ShowFileValue(*change.row, controls, value->value);
    }
}
