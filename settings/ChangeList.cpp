// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeList.h"

#include "IniDocument.h"
#include "IniText.h"

#include <QCoreApplication>

QString ListedValue(const SettingRow& row, const std::optional<QString>& value)
{
    if (value && row.kind == SettingKind::Flag)
        return FlagWord(IsFlagOn(*value));
    return ListedText(value);
}

QString ListedText(const std::optional<QString>& value)
{
    if (!value)
        return MissingValueWord();
    // An empty value is named: a blank after the arrow would read as a
    // missing word.
    return value->isEmpty() ? EmptyValueWord() : *value;
}

QString FlagWord(bool on)
{
    return on ? QCoreApplication::translate("ChangeList", "on") : QCoreApplication::translate("ChangeList", "off");
}

QString MissingValueWord()
{
    return QCoreApplication::translate("ChangeList", "(not in the file)");
}

QString EmptyValueWord()
{
    return QCoreApplication::translate("ChangeList", "(empty)");
}

ChangeList ListChanges(const SettingControls& controls, const ShownSettings& asLoaded, const QByteArray& decodedFile)
{
    IniDocument document{IniText(decodedFile)};
    ChangeList changes;
    for (const SettingRow& row : SettingsCatalogue) {
        if (!SettingChanged(row, controls, asLoaded))
            continue;
        const std::optional<QString> inFile = document.value(QString::fromLatin1(row.section),
                                                             QString::fromLatin1(row.key));
        changes.append({&row, ListedValue(row, inFile), ListedValue(row, WrittenValue(row, controls))});
    }
    return changes;
}

QString ChangeLine(const SettingChange& change)
{
    if (!change.row) {
        //: One line of the list of changes a save will make, for a key the main window does not show: its
        //: section, its key, its value in the file and the value the save writes.
        return QCoreApplication::translate("ChangeList", "%1 / %2: %3 → %4")
            .arg(change.section, change.key, change.before, change.after);
    }
    //: One line of the list of changes a save will make: the setting's caption, its value in the file
    //: and the value the save writes.
    return QCoreApplication::translate("ChangeList", "%1: %2 → %3")
        .arg(SettingCaption(change.row->control), change.before, change.after);
}

QString ChangeListText(const ChangeList& changes)
{
    if (changes.isEmpty())
        return {};
    QStringList lines{QCoreApplication::translate("ChangeList", "This save changes:")};
    for (const SettingChange& change : changes)
        lines << ChangeLine(change);
    return lines.join(QLatin1Char('\n'));
}
