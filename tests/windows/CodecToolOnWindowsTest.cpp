// SPDX-License-Identifier: GPL-3.0-or-later
// The codec tool as Windows starts it, run under Wine: directly (no wine in
// between), from a program folder whose path has Cyrillic letters and spaces,
// and that folder being the folder of the running exe.

#include "CodecRequests.h"
#include "CodecTool.h"
#include "FakeCodec.h"
#include "ProgramFolder.h"
#include "WorkFolderRule.h"
#include "WorkFolder.h"
#include "ScopedLanguage.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray kPlain = "[Engine.GameEngine]\r\nCacheSizeMegs=64\r\n";

TEST(CodecToolOnWindows, RunsTheToolDirectlyInAFolderWithCyrillicLettersAndSpaces)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("Программа Quellmark 1.5"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString tool = folder + QStringLiteral("/l2encdec.exe");
    ASSERT_TRUE(QFile::copy(fakecodec::DoublePath(), tool));
    ASSERT_TRUE(WriteBytes(folder + QStringLiteral("/l2.ini"), fakecodec::Encode(kPlain, QStringLiteral("413"))));

    CodecRequest decode;
    decode.program = tool;
    decode.arguments = DecodeArguments();
    decode.workingFolder = folder;
    decode.outputFile = folder + QStringLiteral("/dec-l2.ini");
    const CodecResult decoded = RunCodecTool(decode);
    ASSERT_TRUE(decoded.ok) << decoded.message.toStdString();
    EXPECT_EQ(decoded.exitCode, 0);
    EXPECT_EQ(ReadBytes(decode.outputFile), kPlain);

    CodecRequest encode = decode;
    encode.arguments = EncodeArguments(QStringLiteral("121"));
    encode.outputFile = folder + QStringLiteral("/enc-dec-l2.ini");
    encode.job = CodecJob::Encode;
    encode.inputFile = decode.outputFile;
    encode.number = QStringLiteral("121");
    const CodecResult encoded = RunCodecTool(encode);
    ASSERT_TRUE(encoded.ok) << encoded.message.toStdString();
    EXPECT_EQ(fakecodec::Decode(ReadBytes(encode.outputFile)).value_or("<not encoded>"), kPlain);
}

// Native Windows programs never go through wine, so the limit is the native one.
TEST(CodecToolOnWindows, HangingToolIsStoppedAtTheNativeLimit)
{
    const ScopedLanguage russian(Language::Russian);  // the words players have always read
    EXPECT_EQ(DefaultCodecTimeLimitMs(false), 30 * 1000);

    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.path();
    const QString tool = folder + QStringLiteral("/l2encdec.exe");
    ASSERT_TRUE(QFile::copy(fakecodec::DoublePath(), tool));
    ASSERT_TRUE(WriteBytes(folder + QStringLiteral("/l2.ini"), fakecodec::Encode(kPlain, QStringLiteral("413"))));
    ASSERT_TRUE(fakecodec::WriteConfig(folder, {{QStringLiteral("mode"), QStringLiteral("hang")}}));

    CodecRequest decode;
    decode.program = tool;
    decode.arguments = DecodeArguments();
    decode.workingFolder = folder;
    decode.outputFile = folder + QStringLiteral("/dec-l2.ini");
    decode.timeLimitMs = 1500;
    const CodecResult result = RunCodecTool(decode);
    EXPECT_EQ(result.failure, CodecFailure::TimedOut) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(QStringLiteral("1,5 с"))) << result.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(decode.outputFile));
}

TEST(ProgramFolderOnWindows, IsTheFolderOfTheRunningExe)
{
    const QString exe = QCoreApplication::applicationFilePath();
    ASSERT_FALSE(exe.isEmpty());
    EXPECT_EQ(ProgramFolder(), QFileInfo(exe).absolutePath());
    EXPECT_TRUE(ProgramFolder().at(1) == QLatin1Char(':')) << "a drive-letter path: " << ProgramFolder().toStdString();
    EXPECT_EQ(WorkFolder(ProgramFolder()).codecTool(), QFileInfo(exe).absolutePath() + QStringLiteral("/l2encdec.exe"));
}

// The build folder carries the portable marker, as the zip does: the program
// works beside itself, where the player put l2encdec.exe.
TEST(ProgramFolderOnWindows, IsTheWorkFolderOfTheWindowsBuild)
{
    EXPECT_EQ(RunTimeWorkFolderRule(), WorkFolderRule::BesideProgram);
    EXPECT_EQ(WorkFolderFor(RunTimeWorkFolderRule()).path(), ProgramFolder());
}

} // namespace
