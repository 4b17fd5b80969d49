// SPDX-License-Identifier: GPL-3.0-or-later
// The messages a player reads when a run of the codec tool goes wrong, each
// checked word for word against the Russian text players have been reading,
// with the failure code callers tell it by; in English, each outcome has its
// own message too (every English message word for word:
// messages/ExchangeMessagesTest.cpp).

#include "ScopedLanguage.h"
#include "ToolMessages.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

namespace {

ToolRunFacts SampleFacts()
{
    ToolRunFacts facts;
    facts.toolName = "l2encdec.exe";
    facts.toolFolder = "/games/Quellmark";
    facts.workFolder = "/games/work";
    facts.outputFile = "/games/work/enc-dec-l2.ini";
    facts.timeLimitMs = 2500;
    facts.exitCode = 7;
    facts.startError = "Permission denied";
    return facts;
}

QString Native(const char* path)
{
    return QDir::toNativeSeparators(QString::fromLatin1(path));
}

struct Expected {
    ToolOutcome outcome;
    CodecFailure failure;
    QString message;
};

std::vector<Expected> ExpectedMessages()
{
    return {
        {ToolOutcome::ToolMissing, CodecFailure::ToolMissing,
         QString::fromUtf8("Программа кодирования l2encdec.exe не найдена в рабочей папке Quellmark:\n")
             + Native("/games/Quellmark")
             + QString::fromUtf8("\n\nПоложите l2encdec.exe в эту папку и повторите.")},
        {ToolOutcome::NoOutputNamed, CodecFailure::FailedToStart,
         QString::fromUtf8("Программа l2encdec.exe не запущена: не задан файл, который она должна создать.")},
        {ToolOutcome::StaleOutput, CodecFailure::StaleOutput,
         QString::fromUtf8("Не удалось удалить старый файл ") + Native("/games/work/enc-dec-l2.ini")
             + QString::fromUtf8(" перед запуском l2encdec.exe. Удалите его вручную и повторите.")},
        {ToolOutcome::Stopped, CodecFailure::Stopped,
         QString::fromUtf8("Работа программы l2encdec.exe остановлена по вашей просьбе; то, что она успела "
                           "записать, удалено.")},
        {ToolOutcome::TimedOut, CodecFailure::TimedOut,
         QString::fromUtf8("Программа l2encdec.exe не закончила работу за 2,5 с и была остановлена. Запустите её "
                           "вручную в папке\n")
             + Native("/games/work") + QString::fromUtf8("\nчтобы увидеть, что ей мешает, и повторите.")},
        {ToolOutcome::FailedToStart, CodecFailure::FailedToStart,
         QString::fromUtf8("Не удалось запустить программу l2encdec.exe (Permission denied). Проверьте, что это "
                           "рабочая программа и что папка\n")
             + Native("/games/work") + QString::fromUtf8("\nсуществует, и повторите.")},
        {ToolOutcome::Crashed, CodecFailure::Crashed,
         QString::fromUtf8("Программа l2encdec.exe завершилась аварийно и не доделала работу. Проверьте, что это "
                           "рабочая программа кодирования, и повторите.")},
        {ToolOutcome::Wine32Missing, CodecFailure::Wine32Missing,
         QString::fromUtf8("Программа l2encdec.exe — 32-битная программа для Windows. Она завершилась через wine "
                           "(код выхода 7), но не создала файл enc-dec-l2.ini: похоже, wine в этой системе не умеет "
                           "запускать 32-битные программы. Установите 32-битную часть wine; в Debian и Ubuntu это "
                           "делают командами\nsudo dpkg --add-architecture i386\nsudo apt update\n"
                           "sudo apt install wine32:i386\nи повторите.")},
        {ToolOutcome::NoOutput, CodecFailure::NoOutput,
         QString::fromUtf8("Программа l2encdec.exe завершилась (код выхода 7), но не создала файл enc-dec-l2.ini. "
                           "Проверьте, что она подходит для этого файла, и повторите.")},
        {ToolOutcome::EmptyOutput, CodecFailure::EmptyOutput,
         QString::fromUtf8("Программа l2encdec.exe завершилась (код выхода 7), но файл enc-dec-l2.ini пуст. "
                           "Проверьте, что она подходит для этого файла, и повторите.")},
        {ToolOutcome::NotEncoded, CodecFailure::NotEncoded,
         QString::fromUtf8("Программа l2encdec.exe завершилась (код выхода 7), но файл enc-dec-l2.ini не "
                           "закодирован: в его начале нет заголовка Lineage2Ver. Проверьте номер ключа и "
                           "повторите.")},
        {ToolOutcome::ReportedError, CodecFailure::ReportedError,
         QString::fromUtf8("Программа l2encdec.exe сообщила об ошибке (код выхода 7), поэтому то, что она записала, "
                           "не используется.")},
        {ToolOutcome::InternalError, CodecFailure::FailedToStart,
         QString::fromUtf8("Не удалось выполнить программу кодирования: внутренняя ошибка. Повторите.")},
    };
}

TEST(ToolMessagesTest, EachOutcomeSaysWhatPlayersHaveAlwaysRead)
{
    const ScopedLanguage russian(Language::Russian);
    const ToolRunFacts facts = SampleFacts();
    for (const Expected& expected : ExpectedMessages()) {
        SCOPED_TRACE(static_cast<int>(expected.outcome));
        EXPECT_EQ(ToolOutcomeMessage(expected.outcome, facts).toStdString(), expected.message.toStdString());
        EXPECT_EQ(FailureOf(expected.outcome), expected.failure);
    }
}

// In each language: a message of its own for every outcome.
void ExpectOwnMessageForEachOutcome()
{
    const ToolRunFacts facts = SampleFacts();
    QSet<QString> seen;
    for (const ToolOutcome outcome : kToolOutcomes) {
        const QString message = ToolOutcomeMessage(outcome, facts);
        EXPECT_FALSE(message.trimmed().isEmpty()) << static_cast<int>(outcome);
        EXPECT_FALSE(seen.contains(message)) << static_cast<int>(outcome);
        seen.insert(message);
        EXPECT_NE(FailureOf(outcome), CodecFailure::None) << static_cast<int>(outcome);
    }
    EXPECT_EQ(seen.size(), qsizetype(ExpectedMessages().size())); // no outcome left out of the table above
}

TEST(ToolMessagesTest, EveryOutcomeHasItsOwnMessage)
{
    ExpectOwnMessageForEachOutcome();
    const ScopedLanguage russian(Language::Russian);
    ExpectOwnMessageForEachOutcome();
}

TEST(ToolMessagesTest, WholeSecondsHaveNoFraction)
{
    ToolRunFacts facts = SampleFacts();
    facts.timeLimitMs = 180000;
    EXPECT_TRUE(ToolOutcomeMessage(ToolOutcome::TimedOut, facts).contains(" within 180 s "));
    const ScopedLanguage russian(Language::Russian);
    EXPECT_TRUE(ToolOutcomeMessage(ToolOutcome::TimedOut, facts).contains(QString::fromUtf8(" за 180 с ")));
}

TEST(ToolMessagesTest, TheToolsLastLinesFollowTheMessage)
{
    EXPECT_EQ(WithToolOutput("Failed.", "l2encdec.exe", "line 1\nline 2").toStdString(),
              "Failed.\n\nThe last lines l2encdec.exe printed:\nline 1\nline 2");
    EXPECT_EQ(WithToolOutput("Failed.", "l2encdec.exe", {}), QStringLiteral("Failed."));
    const ScopedLanguage russian(Language::Russian);
    EXPECT_EQ(WithToolOutput("Failed.", "l2encdec.exe", "line 1\nline 2").toStdString(),
              QString::fromUtf8("Failed.\n\nПоследние строки вывода l2encdec.exe:\nline 1\nline 2").toStdString());
    EXPECT_EQ(WithToolOutput("Failed.", "l2encdec.exe", {}), QStringLiteral("Failed."));
}

} // namespace
