// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every key line and comment line of the loaded file, one row each in file
// order (section, key, value, description), for the all-settings window.
// It reads the loaded text itself (IniLines) and keeps only the player's
// edits beside it, so what it shows cannot drift from the file:
// - a key of the main window (the line a read of its section and key gives)
//   is shown and edited through that window's controls (BoundSettings), so
//   both windows edit one value;
// - any other key line's value, its removal, and lines of a key written
//   several times in one section (a list) added after one of them, are kept
//   here and written by editedText();
// - a key a section lacks, or a section the file lacks with its first key,
//   can be added (addKey); it is kept here as any other edit and written
//   where the INI rules put a missing key (IniDocument.h);
// - comment lines are listed, greyed by the view, and never change.
// Values are edited by kind, taken from the value the file holds: a flag
// (True/False in any case) as a check state, written back in the file's
// own spelling; a whole or a decimal number only as one; anything else as
// text. A value must be one line.

#include "ChangeList.h"
#include "IniLines.h"
#include "RememberedValues.h"
#include "SettingsCatalogue.h"

#include <QAbstractTableModel>

#include <memory>
#include <optional>
#include <vector>

// The main window's settings as it shows them now.
class BoundSettings {
public:
    virtual ~BoundSettings() = default;
    // The value a save would write, or nothing while it shows what the load put there.
    virtual std::optional<QString> changedValue(const SettingRow& row) const = 0;
    // Shows value, spelled as a file spells it.
    virtual void setValue(const SettingRow& row, const QString& value) = 0;
};

class AllSettingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { SectionColumn, KeyColumn, ValueColumn, DescriptionColumn, ColumnCount };
    enum Role {
        ValueKindRole = Qt::UserRole,  // a ValueKind
        ChangedRole,                   // bool: differs from the loaded file
        RemovedRole,                   // bool: a key line the save removes
        ListRole,                      // bool: a line of a key written several times in its section
        FileValueRole,                 // the loaded file's value
        RemovableRole,                 // bool: a key line removeLine() can take out now
    };
    enum class ValueKind { Flag, Whole, Decimal, Text, Comment };

    explicit AllSettingsModel(QObject* parent = nullptr);
    ~AllSettingsModel() override;

    // Lists a newly loaded decoded file; every edit is forgotten. An empty
    // one (no load yet, or a failed one) is no file.
    void load(const QByteArray& decoded);
    bool holdsFile() const { return m_holdsFile; }
    void bind(BoundSettings* bound);
    // The main window's controls changed: their rows show it.
    void boundSettingsChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Refuses a value that is not one line, or not of the row's kind.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The row's value as the loaded file has it (a list line added here goes).
    void putBack(int row);
    // A line of a list (ListRole): another line of the same key after it and
    // the lines added after it before (its row, or -1 when none was added);
    // the other lines stay where they are.
    int addListLine(int row, const QString& value);
    // Any key line but the main window's (RemovableRole) taken out by the
    // save; until then it is listed, struck out, and putBack() keeps it. A
    // line added here and never saved simply goes.
    bool removeLine(int row);

    // A key the file lacks added to section (added to the file's end when
    // the file lacks the section too) with value, as an edit; returns its
    // row, or -1 when no file is loaded, a name is not one a file can hold
    // (IsKeyName, IsSectionName), the value is not one line, the key is one
    // of the main window's (IsMainWindowKey), or the section already holds
    // the key (rowHoldingKey).
    int addKey(const QString& section, const QString& key, const QString& value);
    // The first row of key in section, the first section of that name as a
    // read takes it (letter case aside; a line added here or removed alike);
    // -1: none.
    int rowHoldingKey(const QString& section, const QString& key) const;
    // The sections of the file and those added here, each once, in file order.
    QStringList sectionNames() const;

    // Whether section and key name one of the main window's settings, which
    // addKey leaves to it.
    static bool IsMainWindowKey(const QString& section, const QString& key);

    // Whether value is acceptable for a row of kind.
    static bool Accepts(ValueKind kind, const QString& value);

    // The loaded text with the edits kept here made (the main window's keys
    // are not: the save writes them).
    QByteArray editedText() const;
    bool hasEdits() const;
    // The edits kept here that the game's file does not hold yet, as the
    // change list shows them; markSaved() says a save wrote them.
    ChangeList changes() const;
    void markSaved();
    // The keys the last save wrote from here, as it wrote them, to be
    // remembered for the next load (the main window's keys aside, and the
    // lines of a list, whose place cannot be told again after an update).
    const RememberedValues& savedByLastSave() const { return m_savedByLastSave; }
    // The same for the edits the game's file does not hold yet: what a save
    // now would remember.
    RememberedValues unsavedKeys() const;
    // The keys written once that the last save took out of the game's file
    // (with the value they had), whose remembered values are to be forgotten.
    const RememberedValues& removedByLastSave() const { return m_removedByLastSave; }
    // The row of the line a read of section and key gives (letter case aside),
    // when it is a key written once in its section and not one of the main
    // window's; -1 otherwise.
    int rowOfKey(const QString& section, const QString& key) const;

private:
    struct Row {
        int line = -1;  // into m_lines->lines(); for an added line, the line it follows; -1: a new key
        bool added = false;
        // A key the file lacks (added, line -1): its section and its line.
        QString newSection;
        std::optional<IniLines::Line> newLine;
        const SettingRow* bound = nullptr;
        ValueKind kind = ValueKind::Text;
        std::optional<QString> value;  // the player's value; nothing: the file's
        bool removed = false;
        std::optional<QString> inGameFile;  // what the game's file holds for it; nothing: no such line
    };
    const IniLines::Line& lineOf(const Row& row) const;
    QString sectionOf(const Row& row) const;
    int rowForNewKey(const QString& section) const;
    QString fileValue(const Row& row) const;
    QString currentValue(const Row& row) const;
    bool isChanged(const Row& row) const;
    bool isList(const Row& row) const;
    bool isRemovable(const Row& row) const;
    void rowChanged(int row);

    std::unique_ptr<IniLines> m_lines;
    std::vector<Row> m_rows;
    BoundSettings* m_bound = nullptr;
    bool m_holdsFile = false;
    RememberedValues m_savedByLastSave;
    RememberedValues m_removedByLastSave;
};

// Whether name can be a key of the file: not empty, one line, no blank at
// either end, no '=', '[', ']' or ';'.
bool IsKeyName(const QString& name);
// Whether name can be a section of the file: not empty, one line, no blank
// at either end, no '[' or ']'.
bool IsSectionName(const QString& name);

// The kind of a value as a file spells it.
AllSettingsModel::ValueKind KindOfValue(const QString& value);
// A flag written in the spelling of spelledLike ("true", "TRUE", "True").
QString FlagSpelledLike(bool on, const QString& spelledLike);
