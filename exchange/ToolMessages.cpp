// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolMessages.h"

#include "NativePath.h"

#include <QFileInfo>

namespace {

// Whole seconds where they are whole, else tenths ("1,5").
QString Seconds(int ms)
{
    if (ms % 1000 == 0)
        return QString::number(ms / 1000);
    return QString::number(ms / 1000.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The messages that name no exit code and no output file.
QString RunMessage(ToolOutcome outcome, const ToolRunFacts& facts)
{
    const QString& tool = facts.toolName;
    switch (outcome) {
    case ToolOutcome::ToolMissing:
        return QStringLiteral("Программа кодирования %1 не найдена в рабочей папке Quellmark:\n%2\n\n"
                              "Положите %1 в эту папку и повторите.")
            .arg(tool, NativePath(facts.toolFolder));
    case ToolOutcome::NoOutputNamed:
        return QStringLiteral("Программа %1 не запущена: не задан файл, который она должна создать.").arg(tool);
    case ToolOutcome::StaleOutput:
        return QStringLiteral("Не удалось удалить старый файл %1 перед запуском %2. "
                              "Удалите его вручную и повторите.")
            .arg(NativePath(facts.outputFile), tool);
    case ToolOutcome::Stopped:
        return QStringLiteral("Работа программы %1 остановлена по вашей просьбе; то, что она успела записать, удалено.")
            .arg(tool);
    case ToolOutcome::TimedOut:
        return QStringLiteral("Программа %1 не закончила работу за %2 с и была остановлена. "
                              "Запустите её вручную в папке\n%3\nчтобы увидеть, что ей мешает, и повторите.")
            .arg(tool, Seconds(facts.timeLimitMs), NativePath(facts.workFolder));
    case ToolOutcome::FailedToStart:
        return QStringLiteral("Не удалось запустить программу %1 (%2). "
                              "Проверьте, что это рабочая программа и что папка\n%3\nсуществует, и повторите.")
            .arg(tool, facts.startError, NativePath(facts.workFolder));
    case ToolOutcome::Crashed:
        return QStringLiteral("Программа %1 завершилась аварийно и не доделала работу. "
                              "Проверьте, что это рабочая программа кодирования, и повторите.")
            .arg(tool);
    case ToolOutcome::InternalError:
        return QStringLiteral("Не удалось выполнить программу кодирования: внутренняя ошибка. Повторите.");
    default:
        return {};
    }
}

// The messages of a tool that ended by itself: its exit code, and what is
// wrong with the file it left.
QString EndedMessage(ToolOutcome outcome, const ToolRunFacts& facts)
{
    const QString exitCode = QString::number(facts.exitCode);
    const QString output = QFileInfo(facts.outputFile).fileName();
    switch (outcome) {
    case ToolOutcome::Wine32Missing:
        return QStringLiteral("Программа %1 — 32-битная программа для Windows. Она завершилась через wine "
                              "(код выхода %2), но не создала файл %3: похоже, wine в этой системе не "
                              "умеет запускать 32-битные программы. Установите 32-битную часть wine; "
                              "в Debian и Ubuntu это делают командами\n"
                              "sudo dpkg --add-architecture i386\n"
                              "sudo apt update\n"
                              "sudo apt install wine32:i386\n"
                              "и повторите.")
            .arg(facts.toolName, exitCode, output);
    case ToolOutcome::NoOutput:
        return QStringLiteral("Программа %1 завершилась (код выхода %2), но не создала файл %3. "
                              "Проверьте, что она подходит для этого файла, и повторите.")
            .arg(facts.toolName, exitCode, output);
    case ToolOutcome::EmptyOutput:
        return QStringLiteral("Программа %1 завершилась (код выхода %2), но файл %3 пуст. "
                              "Проверьте, что она подходит для этого файла, и повторите.")
            .arg(facts.toolName, exitCode, output);
    case ToolOutcome::NotEncoded:
        return QStringLiteral("Программа %1 завершилась (код выхода %2), но файл %3 не закодирован: "
                              "в его начале нет заголовка Lineage2Ver. Проверьте номер ключа и повторите.")
            .arg(facts.toolName, exitCode, output);
    case ToolOutcome::ReportedError:
        return QStringLiteral("Программа %1 сообщила об ошибке (код выхода %2), поэтому то, что она "
                              "записала, не используется.")
            .arg(facts.toolName, exitCode);
    default:
        return {};
    }
}

}  // namespace

CodecFailure FailureOf(ToolOutcome outcome)
{
    switch (outcome) {
    case ToolOutcome::ToolMissing:
        return CodecFailure::ToolMissing;
    case ToolOutcome::NoOutputNamed:
        return CodecFailure::FailedToStart;
    case ToolOutcome::StaleOutput:
        return CodecFailure::StaleOutput;
    case ToolOutcome::Stopped:
        return CodecFailure::Stopped;
    case ToolOutcome::TimedOut:
        return CodecFailure::TimedOut;
    case ToolOutcome::FailedToStart:
        return CodecFailure::FailedToStart;
    case ToolOutcome::Crashed:
        return CodecFailure::Crashed;
    case ToolOutcome::Wine32Missing:
        return CodecFailure::Wine32Missing;
    case ToolOutcome::NoOutput:
        return CodecFailure::NoOutput;
    case ToolOutcome::EmptyOutput:
        return CodecFailure::EmptyOutput;
    case ToolOutcome::NotEncoded:
        return CodecFailure::NotEncoded;
    case ToolOutcome::ReportedError:
        return CodecFailure::ReportedError;
    case ToolOutcome::InternalError:
        return CodecFailure::FailedToStart;
    }
    return CodecFailure::FailedToStart;
}

QString ToolOutcomeMessage(ToolOutcome outcome, const ToolRunFacts& facts)
{
    const QString message = RunMessage(outcome, facts);
    return message.isEmpty() ? EndedMessage(outcome, facts) : message;
}

QString WithToolOutput(const QString& message, const QString& toolName, const QString& output)
{
    if (output.isEmpty())
        return message;
    return message + QStringLiteral("\n\nПоследние строки вывода %1:\n%2").arg(toolName, output);
}
