// SPDX-License-Identifier: GPL-3.0-or-later
#include "AllSettingsModel.h"

#include "IniDocument.h"
#include "KeyDescriptions.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

bool IsFlagText(const QString& value)
{
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
}

// The catalogue row the line a read gives is, if it is one of the main window's.
const SettingRow* BoundRow(const QString& section, const IniLines::Line& line)
{
    // A second line of a catalogue key that a read does not take gets no catalogue row, so it is
    // listed and edited here like any other line.
    if (!line.readByGame || line.kind != IniLines::Kind::Key)
        return nullptr;
    for (const SettingRow& row : SettingsCatalogue) {
        if (section.compare(QLatin1String(row.section), Qt::CaseInsensitive) == 0
            && line.key.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

// Not empty, one line, no blank or control character at either end, none of forbidden.
bool IsPlainName(const QString& name, const QString& forbidden)
{
    // The empty test comes first because front() and back() need at least one character.
    if (name.isEmpty() || name.front().isSpace() || name.back().isSpace())
        return false;
    for (const QChar c : name) {
        // Line feed and carriage return are control characters, so this test is also what keeps a
        // name to one line.
        if (c.category() == QChar::Other_Control || forbidden.contains(c))
            return false;
    }
    return true;
}

// The first of names that is name in any letter case; -1: none.
int IndexOfName(const QStringList& names, const QString& name)
{
    for (int i = 0; i < int(names.size()); ++i) {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

}  // namespace

bool IsKeyName(const QString& name)
{
    return IsPlainName(name, QStringLiteral("=[];"));
}

bool IsSectionName(const QString& name)
{
    return IsPlainName(name, QStringLiteral("[]"));
}

// The kind comes from the spelling alone: "-5" is Whole, "0.5", "5." and ".5" are Decimal, while
// ".", "1e3" and an empty value are Text.
AllSettingsModel::ValueKind KindOfValue(const QString& value)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+\\.[0-9]*|\\.[0-9]+)$"));
    if (IsFlagText(value))
        return AllSettingsModel::ValueKind::Flag;
    if (whole.match(value).hasMatch())
        return AllSettingsModel::ValueKind::Whole;
    if (decimal.match(value).hasMatch())
        return AllSettingsModel::ValueKind::Decimal;
    return AllSettingsModel::ValueKind::Text;
}

// Copies the letter case, not the word: "true" with on false gives "false", and "TRUE" gives
// "FALSE". A mixed spelling such as "tRUE", or an empty one, gives the capitalised word.
QString FlagSpelledLike(bool on, const QString& spelledLike)
{
    const QString word = on ? QStringLiteral("True") : QStringLiteral("False");
    if (!spelledLike.isEmpty() && spelledLike == spelledLike.toLower())
        return word.toLower();
    // One capital letter alone cannot tell "T" as in "True" from all capitals, so it falls through
    // to the capitalised word.
    if (spelledLike.size() > 1 && spelledLike == spelledLike.toUpper())
        return word.toUpper();
    return word;
}

// Starts with the lines of an empty text, so the methods can use m_lines without a null check
// before the first load.
AllSettingsModel::AllSettingsModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_lines(std::make_unique<IniLines>(QByteArray()))
{
}

AllSettingsModel::~AllSettingsModel() = default;

// Rebuilds the rows from the new text, which drops the edits with the old ones. The bound settings
// and the two lists of the last save are left as they were.
void AllSettingsModel::load(const QByteArray& decoded)
{
    beginResetModel();
    m_lines = std::make_unique<IniLines>(decoded);
    m_holdsFile = !decoded.isEmpty();
    m_rows.clear();
    m_rows.reserve(size_t(m_lines->lines().size()));
    for (int i = 0; i < m_lines->lines().size(); ++i) {
        const IniLines::Line& line = m_lines->lines()[i];
        Row row;
        row.line = i;
        // The kind is fixed here from the file's value and does not follow later edits: a row
        // loaded as "5" stays Whole whatever is typed.
        row.kind = line.kind == IniLines::Kind::Comment ? ValueKind::Comment : KindOfValue(line.value);
        // A negative section index marks a line outside any section; it is looked up under an
        // empty section name.
        row.bound = BoundRow(line.section >= 0 ? m_lines->sections()[line.section] : QString(), line);
        // Right after a load the game's file and the loaded text agree, so changes() starts out
        // empty.
        row.inGameFile = line.value;
        m_rows.push_back(row);
    }
    endResetModel();
}

// The pointer is kept, not owned, so it must outlive its use here. Null is allowed: the rows of
// the main window then show the file's value.
void AllSettingsModel::bind(BoundSettings* bound)
{
    m_bound = bound;
    boundSettingsChanged();
}

void AllSettingsModel::boundSettingsChanged()
{
    for (int i = 0; i < int(m_rows.size()); ++i) {
        if (m_rows[size_t(i)].bound)
            rowChanged(i);
    }
}

// newLine must be tested first, since a new key has line -1 and no entry in m_lines. An added list
// line returns the file line it was copied after: key and section are right for it, but its own
// text is in row.value.
const IniLines::Line& AllSettingsModel::lineOf(const Row& row) const
{
    return row.newLine ? *row.newLine : m_lines->lines()[row.line];
}

QString AllSettingsModel::sectionOf(const Row& row) const
{
    if (row.newLine)
        return row.newSection;
    const int section = lineOf(row).section;
    return section >= 0 ? m_lines->sections()[section] : QString();
}

// An added row has no value in the loaded file, so it gives an empty string rather than the value
// of the line it follows.
QString AllSettingsModel::fileValue(const Row& row) const
{
    return row.added ? QString() : lineOf(row).value;
}

// The main window's changed value wins, then the edit kept in the row, then the loaded text. When
// changedValue() gives nothing, the control still shows what was loaded and the last two apply.
QString AllSettingsModel::currentValue(const Row& row) const
{
    if (row.bound && m_bound) {
        if (const std::optional<QString> changed = m_bound->changedValue(*row.bound))
            return *changed;
    }
    return row.value.value_or(fileValue(row));
}

// An added row counts as changed even when its value is empty, which a comparison with its empty
// file value would miss.
bool AllSettingsModel::isChanged(const Row& row) const
{
    if (row.added || row.removed)
        return true;
    return currentValue(row) != fileValue(row);
}

// Counts the loaded lines with the same key in the same section, by section index, so a second
// section of the same name is counted apart. Edits do not alter the answer: with two lines and one
// removed, the other is still a list line. Each call walks the whole file.
bool AllSettingsModel::isList(const Row& row) const
{
    const IniLines::Line& line = lineOf(row);
    if (line.kind != IniLines::Kind::Key || row.bound || row.newLine)
        return false;
    int count = 0;
    for (const IniLines::Line& other : m_lines->lines()) {
        if (other.section == line.section && other.kind == IniLines::Kind::Key
            && other.key.compare(line.key, Qt::CaseInsensitive) == 0)
            ++count;
    }
    return count > 1;
}

bool AllSettingsModel::isRemovable(const Row& row) const
{
    return lineOf(row).kind == IniLines::Kind::Key && !row.bound && !row.removed;
}

int AllSettingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AllSettingsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AllSettingsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= int(m_rows.size()))
        return {};
    const Row& row = m_rows[size_t(index.row())];
    const IniLines::Line& line = lineOf(row);
    switch (role) {
    case ValueKindRole:
        return int(row.kind);
    case ChangedRole:
        return isChanged(row);
    case RemovedRole:
        return row.removed;
    case ListRole:
        return isList(row);
    case RemovableRole:
        return isRemovable(row);
    case FileValueRole:
        return fileValue(row);
    case Qt::CheckStateRole:
        if (index.column() == ValueColumn && row.kind == ValueKind::Flag)
            return IsFlagOn(currentValue(row)) ? Qt::Checked : Qt::Unchecked;
        // An invalid value, unlike Unchecked, makes the view draw no check box.
        return {};
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case SectionColumn:
            return sectionOf(row);
        case KeyColumn:
            return line.key;
        case ValueColumn:
            return currentValue(row);
        case DescriptionColumn:
            return row.kind == ValueKind::Comment ? QString() : KeyDescription(sectionOf(row), line.key);
        }
        return {};
    default:
        return {};
    }
}

QVariant AllSettingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case SectionColumn:
        return QCoreApplication::translate("AllSettings", "Section");
    case KeyColumn:
        return QCoreApplication::translate("AllSettings", "Key");
    case ValueColumn:
        return QCoreApplication::translate("AllSettings", "Value");
    case DescriptionColumn:
        return QCoreApplication::translate("AllSettings", "Description");
    }
    return {};
}

Qt::ItemFlags AllSettingsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= int(m_rows.size()))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    const Row& row = m_rows[size_t(index.row())];
    // A removed row takes no edit until putBack() restores it; setData() relies on these flags to
    // refuse one.
    if (index.column() != ValueColumn || row.kind == ValueKind::Comment || row.removed)
        return result;
    // A flag is offered as a check box only, with no text editor.
    if (row.kind == ValueKind::Flag)
        return result | Qt::ItemIsUserCheckable;
    return result | Qt::ItemIsEditable;
}

// Decides by the kind the row got when it was made: a Whole row holding "5" refuses "5.5", a
// Decimal row holding "0.5" takes "1", and a Text row takes any single line.
bool AllSettingsModel::Accepts(ValueKind kind, const QString& value)
{
    // Has to come before the kinds, because "$" in the patterns of KindOfValue() also matches just
    // before a final line feed.
    if (!IsOneLineValue(value))
        return false;
    switch (kind) {
    case ValueKind::Flag:
        return IsFlagText(value);
    case ValueKind::Whole:
        return KindOfValue(value) == ValueKind::Whole;
    case ValueKind::Decimal:
        return KindOfValue(value) == ValueKind::Whole || KindOfValue(value) == ValueKind::Decimal;
    case ValueKind::Text:
        return true;
    case ValueKind::Comment:
        return false;
    }
    return false;
}

bool AllSettingsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.model() != this || index.row() >= int(m_rows.size()) || index.column() != ValueColumn)
        return false;
    if (!(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    Row& row = m_rows[size_t(index.row())];
    QString text;
    if (role == Qt::CheckStateRole && row.kind == ValueKind::Flag) {
        // fileValue() is empty for an added row, which would lose the spelling; its line still has
        // one to copy, so a list of "true" lines goes on with "false".
        const QString spelling = row.added ? lineOf(row).value : fileValue(row);
        text = FlagSpelledLike(value.value<Qt::CheckState>() == Qt::Checked, spelling);
    } else if (role == Qt::EditRole) {
        text = value.toString();
    } else {
        return false;
    }
    // Tested before anything is stored, so a refused value leaves the row as it was.
    if (!Accepts(row.kind, text))
        return false;
    if (row.bound && m_bound) {
        m_bound->setValue(*row.bound, text);  // the main window tells every row through boundSettingsChanged
    } else {
        // Typing the file's own value back drops the edit, and the row no longer counts as
        // changed. An added row keeps its value in any case, because editedText() reads it without
        // a check.
        if (!row.added && text == fileValue(row))
            row.value.reset();
        else
            row.value = text;
    }
    rowChanged(index.row());
    return true;
}

void AllSettingsModel::rowChanged(int row)
{
    // The whole row is announced, not just the value cell, since ChangedRole and RemovedRole
    // answer for every column.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void AllSettingsModel::putBack(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    Row& r = m_rows[size_t(row)];
    // An added row has nothing in the loaded file to return to, so it is erased. References into
    // m_rows are no longer valid after that, hence the return.
    if (r.added) {
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
        return;
    }
    r.removed = false;
    // Goes back to the loaded value, not the last saved one. Loaded "1", saved "2" and put back,
    // the row shows "1" and changes() lists 2 to 1.
    r.value.reset();
    if (r.bound && m_bound)
        m_bound->setValue(*r.bound, fileValue(r));
    rowChanged(row);
}

int AllSettingsModel::addListLine(int row, const QString& value)
{
    if (row < 0 || row >= int(m_rows.size()) || !isList(m_rows[size_t(row)]) || !IsOneLineValue(value))
        return -1;
    // A copy of the row brings along the line index, which ties the new row to its file line, and
    // the kind. It also stays valid while the insert below moves the rows.
    Row added = m_rows[size_t(row)];
    added.added = true;
    added.removed = false;
    added.value = value;
    // The game's file lacks this line until a save, so changes() shows it as going from missing to
    // its value.
    added.inGameFile.reset();
    // After the row and the lines already added after it.
    int at = row + 1;
    // With file row 4 and added rows 5 and 6, the new line lands at 7, whether row is 4, 5 or 6.
    // Rows sharing a line index thus stay together, as editedText() needs.
    while (at < int(m_rows.size()) && m_rows[size_t(at)].added && m_rows[size_t(at)].line == added.line)
        ++at;
    beginInsertRows({}, at, at);
    m_rows.insert(m_rows.begin() + at, added);
    endInsertRows();
    return at;
}

bool AllSettingsModel::removeLine(int row)
{
    if (row < 0 || row >= int(m_rows.size()) || !isRemovable(m_rows[size_t(row)]))
        return false;
    Row& r = m_rows[size_t(row)];
    // An added line that a save has already written is not erased but marked below, so that
    // changes() can still list its removal.
    if (r.added && !r.inGameFile) {
        putBack(row);  // never saved: it simply goes
        return true;
    }
    r.removed = true;
    rowChanged(row);
    return true;
}

// Builds the text anew from the loaded lines at each call, in two steps: edits tied to a loaded
// line first, then the new keys. The order matters because the edits hold line numbers of the
// loaded text, which inserted keys would shift.
QByteArray AllSettingsModel::editedText() const
{
    QList<IniLines::Edit> edits;
    for (const Row& row : m_rows) {
        if (row.bound || row.newLine)
            continue;  // the save writes the main window's keys; new keys follow
        // A file row opens an edit, and the added rows behind it share its line index and join
        // that edit: row 4 with added rows 5 and 6 gives one edit with two values in addedAfter.
        if (edits.isEmpty() || edits.last().line != row.line)
            edits.append({row.line, std::nullopt, false, {}});
        IniLines::Edit& edit = edits.last();
        if (row.added) {
            // An added line that was saved and later removed is still listed but must not be
            // written again.
            if (!row.removed)
                edit.addedAfter << *row.value;
            continue;
        }
        edit.removed = row.removed;
        if (row.value)
            edit.value = row.value;
    }
    const QByteArray text = m_lines->withEdits(edits);
    // Keys the file lacks go where the INI rules put a missing key.
    IniDocument document{IniText(text)};
    for (const Row& row : m_rows) {
        if (row.newLine && !row.removed)
            document.setValue(row.newSection, row.newLine->key, currentValue(row));
    }
    // Without a new key the text goes out just as withEdits() made it, not through the document.
    return document.hasChanges() ? document.toBytes() : text;
}

// Measured against the loaded text, not the game's file: after a save of "2" over a loaded "1"
// this stays true while changes() is empty.
bool AllSettingsModel::hasEdits() const
{
    for (const Row& row : m_rows) {
        if (!row.bound && isChanged(row))
            return true;
    }
    return false;
}

ChangeList AllSettingsModel::changes() const
{
    ChangeList list;
    for (const Row& row : m_rows) {
        if (row.bound || row.kind == ValueKind::Comment)
            continue;
        // Nothing stands for no line at all, which differs from a line with an empty value. A new
        // key with an empty value is therefore listed, and a removal already saved, nothing on
        // both sides, is not.
        const std::optional<QString> now = row.removed ? std::nullopt : std::optional<QString>(currentValue(row));
        if (now == row.inGameFile)
            continue;
        const IniLines::Line& line = lineOf(row);
        const auto shown = [](const std::optional<QString>& value) {
            if (!value)
                return MissingValueWord();
            return value->isEmpty() ? EmptyValueWord() : *value;
        };
        SettingChange change;
        change.section = sectionOf(row);
        change.key = line.key;
        change.before = shown(row.inGameFile);
        change.after = shown(now);
        list.append(change);
    }
    return list;
}

// Takes only keys that a section and key name identify: list lines, and lines outside any section,
// are left out. A removed key has no value to remember.
RememberedValues AllSettingsModel::unsavedKeys() const
{
    RememberedValues keys;
    for (const Row& row : m_rows) {
        if (row.bound || (row.added && !row.newLine) || row.removed || row.kind == ValueKind::Comment)
            continue;
        const QString now = currentValue(row);
        // isList() stands last because it walks the whole file; the cheap tests spare most
        // unedited rows that walk.
        if (std::optional<QString>(now) == row.inGameFile || (!row.newLine && lineOf(row).section < 0) || isList(row))
            continue;
        keys.append({sectionOf(row), lineOf(row).key, now});
    }
    return keys;
}

// To be called once a save has written the edits. Both lists are gathered while inGameFile still
// describes the state before that save; updating it first would leave both empty.
void AllSettingsModel::markSaved()
{
    m_removedByLastSave.clear();
    for (const Row& row : m_rows) {
        const IniLines::Line& line = lineOf(row);
        // True for a key that its section and name alone identify: a new key, or a file line that
        // is in a section and not part of a list.
        const bool once = row.newLine || (!row.added && line.section >= 0 && !isList(row));
        if (row.removed && !row.bound && row.inGameFile && once)
            m_removedByLastSave.append({sectionOf(row), line.key, *row.inGameFile});
    }
    m_savedByLastSave = unsavedKeys();
    for (Row& row : m_rows) {
        // A removed row now holds nothing, so the next save does not report it again; putting it
        // back makes it a change from missing to its value.
        if (!row.bound)
            row.inGameFile = row.removed ? std::nullopt : std::optional<QString>(currentValue(row));
    }
}

int AllSettingsModel::rowOfKey(const QString& section, const QString& key) const
{
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const Row& row = m_rows[size_t(i)];
        const IniLines::Line& line = lineOf(row);
        // Added list lines are skipped because they answer with the key of the line they follow.
        // New keys pass, as addKey() marks them as read by the game.
        if ((row.added && !row.newLine) || row.bound || !line.readByGame || line.kind != IniLines::Kind::Key
            || (!row.newLine && line.section < 0))
            continue;
        if (sectionOf(row).compare(section, Qt::CaseInsensitive) == 0
            && line.key.compare(key, Qt::CaseInsensitive) == 0)
            return isList(row) ? -1 : i;
    }
    return -1;
}

// Wider than rowOfKey(): list lines, the main window's keys and removed rows count too. A removed
// key therefore still blocks addKey(), and putBack() is the way to get it again.
int AllSettingsModel::rowHoldingKey(const QString& section, const QString& key) const
{
    const int first = IndexOfName(m_lines->sections(), section);  // the one a read uses
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const Row& row = m_rows[size_t(i)];
        const IniLines::Line& line = lineOf(row);
        // The test of first keeps an unknown section, index -1, from matching lines outside any
        // section, whose index is negative too.
        const bool inSection = row.newLine ? row.newSection.compare(section, Qt::CaseInsensitive) == 0
                                           : first >= 0 && line.section == first;
        if (line.kind == IniLines::Kind::Key && inSection && line.key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QStringList AllSettingsModel::sectionNames() const
{
    QStringList names;
    const auto addOnce = [&names](const QString& name) {
        // The first spelling met is kept, and a section header repeated in the file gives one
        // name.
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    };
    for (const QString& name : m_lines->sections())
        addOnce(name);
    for (const Row& row : m_rows) {
        if (row.newLine)
            addOnce(row.newSection);
    }
    return names;
}

// After the rows of the section's first occurrence and the keys added to it
// before; a section the file lacks after every row.
int AllSettingsModel::rowForNewKey(const QString& section) const
{
    const int first = IndexOfName(m_lines->sections(), section);
    // A section the file lacks skips the loop below and keeps this end position.
    int at = first < 0 ? int(m_rows.size()) : 0;
    for (int i = 0; first >= 0 && i < int(m_rows.size()); ++i) {
        const Row& row = m_rows[size_t(i)];
        // "Up to" rather than "equal" also places a key in a section without rows: for section 1
        // and rows of sections 0, 0, 2 the result is 2, between its neighbours. For rows of 0, 1,
        // 1, 2 it is 3.
        if (row.newLine ? row.newSection.compare(section, Qt::CaseInsensitive) == 0 : lineOf(row).section <= first)
            at = i + 1;
    }
    return at;
}

int AllSettingsModel::addKey(const QString& section, const QString& key, const QString& value)
{
    // Every refusal comes before the model is touched, so -1 means that nothing changed.
    if (!m_holdsFile || !IsSectionName(section) || !IsKeyName(key) || !IsOneLineValue(value)
        || IsMainWindowKey(section, key) || rowHoldingKey(section, key) >= 0)
        return -1;
    Row row;
    row.added = true;
    // The first value sets the kind for later edits: a key added with "5" then takes whole numbers
    // only.
    row.kind = KindOfValue(value);
    row.value = value;
    IniLines::Line line;
    line.key = key;
    // Kept beside row.value, which later edits replace, as the spelling that setData() copies for
    // a flag.
    line.value = value;
    line.readByGame = true;
    row.newLine = line;
    // The section as the file, or a key added before, spells it.
    const QStringList known = sectionNames();
    const int spelled = IndexOfName(known, section);
    row.newSection = spelled >= 0 ? known[spelled] : section;
    const int at = rowForNewKey(row.newSection);
    beginInsertRows({}, at, at);
    m_rows.insert(m_rows.begin() + at, row);
    endInsertRows();
    return at;
}

bool AllSettingsModel::IsMainWindowKey(const QString& section, const QString& key)
{
    // BoundRow() wants a line that a read gives, so one is made up from the key; what then decides
    // is the catalogue's names.
    IniLines::Line line;
    line.key = key;
    line.readByGame = true;
    return BoundRow(section, line) != nullptr;
}
