// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines a server's guide gives to put into l2.ini, read in the file's own
// form: "[Section]" lines and "Key=Value" lines, comment lines (";...") and
// blank lines left out, names and values without blanks around them as a
// read of the file takes them (IniDocument.h). Text that is too long, holds
// control characters, a key line before any section, a line that is no
// section, comment or key line, a name the file cannot hold, or one key
// twice in a section (a list: its lines are added in the window one by
// one) is refused as a whole, naming the first line at fault.
//
// PlanPaste says what the lines do to the all-settings model (a key changed,
// added, added with a new section, or left as it is) before ApplyPaste makes
// them ordinary edits of the model.

#include <QList>
#include <QString>

class AllSettingsModel;

struct PastedKey {
    int lineNumber = 0;  // 1-based, in the pasted text
    QString section;
    QString key;
    QString value;
};

struct PastedSettings {
    QList<PastedKey> keys;
    QString problem;  // why the text is refused; empty: it is not
};

// The most pasted text read, in UTF-16 code units.
inline constexpr qsizetype kMaxPastedText = 100 * 1024;

PastedSettings ReadPastedSettings(const QString& text);

struct PasteStep {
    enum class Kind { Changed, Added, AddedWithSection, Unchanged };
    Kind kind = Kind::Unchanged;
    PastedKey key;
    QString before;  // the value the model shows now, for Changed and Unchanged
};

struct PastePlan {
    QList<PasteStep> steps;
    QString problem;  // why the lines cannot be made edits; empty: they can
    bool changesSomething() const;
};

// What the keys do to model; a key the file writes as a list, or a value
// not of its key's kind (a flag, a number), makes the plan a problem.
PastePlan PlanPaste(const QList<PastedKey>& keys, const AllSettingsModel& model);
// Makes a plan without problem edits of model.
void ApplyPaste(const PastePlan& plan, AllSettingsModel& model);

// One step as the player reads it before confirming.
QString PasteStepLine(const PasteStep& step);
