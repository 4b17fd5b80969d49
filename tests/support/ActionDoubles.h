// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins for what the load and save actions ask of the window: prompts
// that answer as the test says and note what they were offered, and a
// reporter that records what the player would read. The prompts' interfaces
// come from the exchange library, so a user links quellmark_exchange too.

#include "ActionPrompts.h"
#include "Codec.h"
#include "MapControls.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

class ScriptedFolderPrompt : public FolderPrompt {
public:
    ScriptedFolderPrompt() = default;
    explicit ScriptedFolderPrompt(std::optional<QString> answer) : answer(std::move(answer)) {}

    std::optional<QString> askFolder(const QString& startFolder) override
    {
        asked << startFolder;
        return answer;
    }

    std::optional<QString> answer;  // nothing: the player cancelled
    QStringList asked;              // the start folder of each question
};

class ScriptedNumberPrompt : public NumberPrompt {
public:
    ScriptedNumberPrompt() = default;
    explicit ScriptedNumberPrompt(std::optional<QString> answer) : answer(std::move(answer)) {}

    std::optional<QString> askNumber(const QString& defaultNumber) override
    {
        asked << defaultNumber;
        if (!script.isEmpty())
            return script.takeFirst();
        return confirmOffered ? std::optional<QString>(defaultNumber) : answer;
    }
    std::optional<QString> askNumberShowingChanges(const QString& defaultNumber, const ChangeList& changes) override
    {
        shownChanges << changes;
        return askNumber(defaultNumber);
    }
    // The plain-text file's question: answered yes as a number would be
    // confirmed (an answer, or OK on the offer), no as it would be cancelled.
    bool confirmPlainSave(const ChangeList& changes) override
    {
        plainChanges << changes;
        if (!script.isEmpty())
            return script.takeFirst().has_value();
        return confirmOffered || answer.has_value();
    }

    // Notes the question and answers as otherNumberAnswer says: by default
    // the player confirms the number typed.
    OtherNumberAnswer confirmOtherNumber(const QString& filesOwn, const QString& typed) override
    {
        otherNumberAsked << QStringList{filesOwn, typed};
        return otherNumberAnswer;
    }

    QList<std::optional<QString>> script;  // answers given first, one a question
    std::optional<QString> answer;  // nothing: the player cancelled
    bool confirmOffered = false;    // true: OK on the number offered, whatever answer says
    QStringList asked;              // the number offered each time
    QList<ChangeList> shownChanges; // the list of changes shown with each question
    QList<ChangeList> plainChanges; // the list each plain-text save asked to confirm
    OtherNumberAnswer otherNumberAnswer = OtherNumberAnswer::UseTyped;
    QList<QStringList> otherNumberAsked;  // {the file's own number, the number typed} of each question
};

class RecordingReporter : public ActionReporter {
public:
    void showError(const QString& message) override { errors << message; }
    void showHint(const QString& message) override { hints << message; }
    void showSuccess(const QString& message) override { successes << message; }
    void showStopped(const QString& message) override { stops << message; }
    void clear()
    {
        errors.clear();
        hints.clear();
        successes.clear();
        stops.clear();
    }

    QStringList errors;
    QStringList hints;
    QStringList successes;
    QStringList stops;
};

// Stops the tool a moment after each run of watch starts, as the player's
// Escape does.
struct StopSoonAfterStart {
    explicit StopSoonAfterStart(CodecRunWatch& watch)
    {
        QObject::connect(&watch, &CodecRunWatch::runStarted, &watch,
                         [&watch] { QTimer::singleShot(200, &watch, [&watch] { watch.requestStop(); }); });
    }
};
