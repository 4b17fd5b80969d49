// SPDX-License-Identifier: GPL-3.0-or-later
#include "RememberedValues.h"

#include "AllSettingsModel.h"
#include "IniDocument.h"
#include "IniText.h"
#include "NumberFields.h"

namespace {

// Maintains the list of saved values and compares it with what a load shows, along two parallel
// paths. Catalogue settings go through SettingControls (WithSavedValues, LostChanges, SetAgain),
// the other keys through AllSettingsModel (WithSavedKeys, LostKeys, SetKeysAgain). The row pointer
// of a SettingChange tells the paths apart, and each function that sets values again skips the
// other path's changes. No state is kept here: the updated list is returned to the caller.
const RememberedValue* RememberedFor(const SettingRow& row, const RememberedValues& remembered)
{
    for (const RememberedValue& value : remembered) {
        if (RowOfRemembered(value) == &row)
            return &value;
    }
    return nullptr;
}

// Ignores letter case, while RowOfRemembered compares exactly. An entry that spells a catalogue
// key in another case therefore counts as the main window's but has no row, and IsRememberable
// refuses it.
bool IsMainWindowKey(const RememberedValue& remembered)
{
    for (const SettingRow& row : SettingsCatalogue) {
        if (remembered.section.compare(QLatin1String(row.section), Qt::CaseInsensitive) == 0
            && remembered.key.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

const RememberedValue* RememberedKey(const SettingChange& change, const RememberedValues& remembered)
{
    for (const RememberedValue& value : remembered) {
        // An exact comparison is enough, since LostKeys copies section and key unaltered from the
        // remembered value into the change.
        if (value.section == change.section && value.key == change.key)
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
        // The address of the catalogue's own row is returned, which lets RememberedFor find an
        // entry by comparing pointers.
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
        // The old entry goes before the new one is appended, so a setting saved twice is listed
        // once, with its latest value.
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
        // Number fields are compared by value: a remembered "-0.5" is not lost when the control
        // would write "-0.500000".
        if (!value || SameSettingText(row, WrittenValue(row, controls), value->value))
            continue;
        // Read from the file itself rather than from the control, so a key the file lacks reaches
        // ListedValue as an empty optional.
        const std::optional<QString> inFile = document.value(QString::fromLatin1(row.section),
                                                             QString::fromLatin1(row.key));
        lost.append({&row, ListedValue(row, inFile), ListedValue(row, value->value)});
    }
    return lost;
}

void SetAgain(const ChangeList& lost, const RememberedValues& remembered, SettingControls& controls)
{
    for (const SettingChange& change : lost) {
        if (!change.row)
            continue;  // a key of the all-settings window (SetKeysAgain)
        // The value is fetched from the remembered list because the change holds only text made
        // for display.
        const RememberedValue* value = RememberedFor(*change.row, remembered);
        if (!value)
            continue;
        ShowFileValue(*change.row, controls, value->value);
    }
}

bool IsRememberable(const RememberedValue& remembered)
{
    // A main window key is judged by its row alone. A flag remembered as "TRUE" is refused here
    // and does not fall through to the looser rule below.
    if (IsMainWindowKey(remembered))
        return RowOfRemembered(remembered) != nullptr;
    return !remembered.section.isEmpty() && !remembered.key.isEmpty() && IsOneLineValue(remembered.value);
}

RememberedValues WithSavedKeys(RememberedValues remembered, const RememberedValues& saved,
                               const RememberedValues& removed)
{
    // Removals come before the saved values, so a key in both lists ends up remembered with its
    // saved value.
    for (const RememberedValue& gone : removed) {
        remembered.removeIf(
            [&gone](const RememberedValue& old) { return old.section == gone.section && old.key == gone.key; });
    }
    for (const RememberedValue& value : saved) {
        remembered.removeIf(
            [&value](const RememberedValue& old) { return old.section == value.section && old.key == value.key; });
        remembered.append(value);
    }
    return remembered;
}

ChangeList LostKeys(const RememberedValues& remembered, const AllSettingsModel& model)
{
    ChangeList lost;
    for (const RememberedValue& value : remembered) {
        if (IsMainWindowKey(value))
            continue;
        const auto shown = [](const QString& text) { return text.isEmpty() ? EmptyValueWord() : text; };
        // No row here can mean that the file lacks the key or writes it as a list. rowHoldingKey
        // below tells the two apart, and holdsFile keeps every key from looking missing when no
        // file is loaded.
        const int row = model.rowOfKey(value.section, value.key);
        if (row < 0) {
            // A key the loaded file lacks is offered to be added again.
            if (model.holdsFile() && model.rowHoldingKey(value.section, value.key) < 0)
                lost.append({nullptr, MissingValueWord(), shown(value.value), value.section, value.key});
            continue;
        }
        const QModelIndex index = model.index(row, AllSettingsModel::ValueColumn);
        // The test uses the value the model shows now, while the listed one comes from
        // FileValueRole. The texts must match exactly, so "1" and "1.0" differ here, unlike in the
        // main window's number fields.
        if (index.data(Qt::EditRole).toString() == value.value)
            continue;
        SettingChange change;
        change.section = value.section;
        change.key = value.key;
        change.before = ListedText(index.data(AllSettingsModel::FileValueRole).toString());
        change.after = ListedText(value.value);
        lost.append(change);
    }
    return lost;
}

void SetKeysAgain(const ChangeList& lost, const RememberedValues& remembered, AllSettingsModel& model)
{
    for (const SettingChange& change : lost) {
        if (change.row)
            continue;
        const RememberedValue* value = RememberedKey(change, remembered);
        // The row is -1 both for a key the model lacks and for a change without a remembered
        // value. The last branch adds only the former; the latter is passed over.
        const int row = value ? model.rowOfKey(value->section, value->key) : -1;
        if (row >= 0)
            model.setData(model.index(row, AllSettingsModel::ValueColumn), value->value, Qt::EditRole);
        else if (value)
            model.addKey(value->section, value->key, value->value);
    }
}
