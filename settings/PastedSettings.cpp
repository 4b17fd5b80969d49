// SPDX-License-Identifier: GPL-3.0-or-later
#include "PastedSettings.h"

#include "AllSettingsModel.h"
#include "ChangeList.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace {

// Turns pasted text into edits of the all-settings model in three stages. ReadPastedSettings
// splits and checks the lines, PlanPaste compares the resulting keys with the model without
// touching it, and ApplyPaste carries the plan out. The first two stages stop at the first problem
// and drop what they had gathered, so the next stage gets all of the lines or none. PasteStepLine
// words a single planned step for the player.
bool IsPasteBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

// Takes off only the blanks IsPasteBlank names. QString::trimmed would also remove other Unicode
// spaces, such as a no-break space, which here stay part of the name or value. Text of blanks
// alone gives an empty string.
QString TrimmedBlanks(QStringView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && IsPasteBlank(text[from]))
        ++from;
    while (to > from && IsPasteBlank(text[to - 1]))
        --to;
    return text.mid(from, to - from).toString();
}

bool HasControlCharacter(QStringView line)
{
    for (const QChar c : line) {
        // Tab, vertical tab and form feed are in the control category too, so they need the
        // exception to pass as blanks.
        if (c.category() == QChar::Other_Control && !IsPasteBlank(c))
            return true;
    }
    return false;
}

// The problem of one line, or nothing; a section line sets section.
QString ReadPastedLine(QStringView line, int number, QString& section, PastedSettings& read)
{
    const QString text = TrimmedBlanks(line);
    // Only a semicolon at the start makes a comment. In "Key=1 ; note" it stays in the value,
    // which becomes "1 ; note".
    if (text.isEmpty() || text.startsWith(u';'))
        return {};
    const qsizetype close = text.indexOf(u']');
    if (text.startsWith(u'[') && close > 0) {
        // For "[Video]" close is 6, so five characters from position 1 are the name. Text after
        // the bracket is ignored. A name that fails the check below is never used, because the
        // problem ends the caller's loop.
        section = TrimmedBlanks(QStringView(text).mid(1, close - 1));
        if (!IsSectionName(section))
            return QCoreApplication::translate("PastedSettings", "Line %1: a section needs a name without “[” or “]”.")
                .arg(number);
        return {};
    }
    // The first equals sign splits the line, so "A=b=c" gives the key "A" and the value "b=c".
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return QCoreApplication::translate("PastedSettings",
                                           "Line %1 is neither a [Section] line nor a Key=Value line.")
            .arg(number);
    const QString key = TrimmedBlanks(QStringView(text).left(equals));
    if (key.isEmpty())
        return QCoreApplication::translate("PastedSettings", "Line %1 has no key name before “=”.").arg(number);
    if (!IsKeyName(key))
        return QCoreApplication::translate("PastedSettings", "Line %1: “%2” cannot be a key name.")
            .arg(number)
            .arg(key);
    if (section.isEmpty())
        return QCoreApplication::translate("PastedSettings", "Line %1 is a key line before any [Section] line.")
            .arg(number);
    // The value may be empty: "Key=" is a valid line. The line number is stored so that the caller
    // can tell whether this line added a key, and so that PlanPaste can name it.
    read.keys.append({number, section, key, TrimmedBlanks(QStringView(text).mid(equals + 1))});
    return {};
}

}  // namespace

PastedSettings ReadPastedSettings(const QString& text)
{
    PastedSettings read;
    if (text.size() > kMaxPastedText) {
        read.problem = QCoreApplication::translate("PastedSettings",
                                                   "The text is longer than 100 KB: paste only the lines for l2.ini.");
        return read;
    }
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    QString section;
    QSet<QString> seen;  // "folded section / folded key"
    // The loop ends with the first problem, so the message names the first line at fault.
    for (int i = 0; i < int(lines.size()) && read.problem.isEmpty(); ++i) {
        if (HasControlCharacter(lines[i])) {
            read.problem =
                QCoreApplication::translate("PastedSettings",
                                            "Line %1 holds control characters: paste the text of l2.ini only.")
                    .arg(i + 1);
            break;
        }
        read.problem = ReadPastedLine(lines[i], i + 1, section, read);
        // Blank, comment and section lines add no key, so the last key is then from an earlier
        // line. Without the line number test, a blank line after "A=1" would look up A again and
        // report it as a duplicate.
        if (!read.problem.isEmpty() || read.keys.isEmpty() || read.keys.last().lineNumber != i + 1)
            continue;
        const PastedKey& key = read.keys.last();
        // Folding makes "Fog" under [Video] and "FOG" under [video] the same key. The set lasts
        // for the whole text, so a section opened a second time cannot hide a repeated key.
        const QString id = key.section.toCaseFolded() + u'/' + key.key.toCaseFolded();
        if (seen.contains(id)) {
            read.problem = QCoreApplication::translate(
                               "PastedSettings",
                               "Line %1 writes %2 in [%3] a second time: add the lines of a list one by one "
                               "with “Add a line” in the window.")
                               .arg(i + 1)
                               .arg(key.key, key.section);
        }
        seen.insert(id);
    }
    if (read.problem.isEmpty() && read.keys.isEmpty())
        read.problem = QCoreApplication::translate("PastedSettings",
                                                   "The text holds no Key=Value line under a [Section] line.");
    // The keys read before the faulty line are dropped, so a refused text cannot be applied in
    // part.
    if (!read.problem.isEmpty())
        read.keys.clear();
    return read;
}

bool PastePlan::changesSomething() const
{
    // A plan with a problem has no steps and therefore gives false, as does an empty one.
    for (const PasteStep& step : steps) {
        if (step.kind != PasteStep::Kind::Unchanged)
            return true;
    }
    return false;
}

namespace {

// The step of a key the model holds at row, or a problem.
QString PlanHeldKey(const AllSettingsModel& model, int row, PasteStep& step)
{
    const QModelIndex value = model.index(row, AllSettingsModel::ValueColumn);
    const PastedKey& key = step.key;
    if (value.data(AllSettingsModel::ListRole).toBool())
        return QCoreApplication::translate(
                   "PastedSettings",
                   "Line %1: l2.ini writes %2 in [%3] several times (a list): change its lines in the window.")
            .arg(key.lineNumber)
            .arg(key.key, key.section);
    const auto kind = AllSettingsModel::ValueKind(value.data(AllSettingsModel::ValueKindRole).toInt());
    if (!AllSettingsModel::Accepts(kind, key.value))
        return QCoreApplication::translate("PastedSettings", "Line %1: %2 in l2.ini takes %3, not “%4”.")
            .arg(key.lineNumber)
            .arg(key.key,
                 kind == AllSettingsModel::ValueKind::Flag
                     ? QCoreApplication::translate("PastedSettings", "True or False")
                     : QCoreApplication::translate("PastedSettings", "a number"),
                 key.value);
    // A key removed in the window can still have a row. It is planned as Changed even if the
    // pasted value equals its old one, because ApplyPaste has to put it back. Otherwise the texts
    // must match exactly to be Unchanged: "1.0" pasted over "1" is a change.
    const bool removed = value.data(AllSettingsModel::RemovedRole).toBool();
    step.before = removed ? MissingValueWord() : value.data(Qt::EditRole).toString();
    step.kind = !removed && step.before == key.value ? PasteStep::Kind::Unchanged : PasteStep::Kind::Changed;
    return {};
}

}  // namespace

PastePlan PlanPaste(const QList<PastedKey>& keys, const AllSettingsModel& model)
{
    PastePlan plan;
    // Taken once, before the loop, and the model is not changed here. Two keys pasted under the
    // same new section are therefore both planned as AddedWithSection.
    const QStringList sections = model.sectionNames();
    for (const PastedKey& key : keys) {
        // Added is the starting guess. It stands only for a key that has no row, is not one of the
        // main window's and names a section the model has.
        PasteStep step{PasteStep::Kind::Added, key, {}};
        const int row = model.rowHoldingKey(key.section, key.key);
        if (row >= 0) {
            plan.problem = PlanHeldKey(model, row, step);
        } else if (AllSettingsModel::IsMainWindowKey(key.section, key.key)) {
            plan.problem = QCoreApplication::translate("PastedSettings",
                                                       "Line %1: %2 is a setting of the main window: set it there.")
                               .arg(key.lineNumber)
                               .arg(key.key);
        } else if (!sections.contains(key.section, Qt::CaseInsensitive)) {
            step.kind = PasteStep::Kind::AddedWithSection;
        }
        if (!plan.problem.isEmpty()) {
            plan.steps.clear();
            return plan;
        }
        plan.steps.append(step);
    }
    return plan;
}

void ApplyPaste(const PastePlan& plan, AllSettingsModel& model)
{
    if (!plan.problem.isEmpty())
        return;
    for (const PasteStep& step : plan.steps) {
        const PastedKey& key = step.key;
        if (step.kind == PasteStep::Kind::Unchanged)
            continue;
        // The plan holds no row numbers, so the row is looked up for each step, after the edits of
        // the steps before it.
        const int row = model.rowHoldingKey(key.section, key.key);
        if (row < 0) {
            model.addKey(key.section, key.key, key.value);
            continue;
        }
        // A removed key is put back first, then given the pasted value.
        if (model.index(row, 0).data(AllSettingsModel::RemovedRole).toBool())
            model.putBack(row);
        model.setData(model.index(row, AllSettingsModel::ValueColumn), key.value, Qt::EditRole);
    }
}

QString PasteStepLine(const PasteStep& step)
{
    const PastedKey& key = step.key;
    // An empty value is shown as a word, since the line would otherwise end after the equals sign.
    const QString value = key.value.isEmpty() ? EmptyValueWord() : key.value;
    switch (step.kind) {
    case PasteStep::Kind::Changed:
        //: A line of the list of what pasted lines do: section, key, value now, value pasted.
        return QCoreApplication::translate("PastedSettings", "Changed: %1 / %2: %3 → %4")
            .arg(key.section, key.key, step.before.isEmpty() ? EmptyValueWord() : step.before, value);
    case PasteStep::Kind::Added:
        return QCoreApplication::translate("PastedSettings", "Added: %1 / %2 = %3").arg(key.section, key.key, value);
    case PasteStep::Kind::AddedWithSection:
        return QCoreApplication::translate("PastedSettings", "Added with a new section: %1 / %2 = %3")
            .arg(key.section, key.key, value);
    case PasteStep::Kind::Unchanged:
        return QCoreApplication::translate("PastedSettings", "Unchanged: %1 / %2 = %3")
            .arg(key.section, key.key, value);
    }
    return {};
}
