// SPDX-License-Identifier: GPL-3.0-or-later
// Every way the codec tool can let the program down, once while loading and
// once while saving, with the same checks after each.

#include "FaultScene.h"

#include "FakeCodec.h"
#include "WorkFolder.h"

#include <QDir>
#include <QFile>

namespace faults {
namespace {

struct ToolFault {
    const char* name;
    QMap<QString, QString> knobs;     // the double's side file
    enum Tool { Present, Missing, NotExecutable, AFolder } tool = Present;
    int timeLimitMs = 0;              // 0: the scene's generous limit
    bool succeeds = false;            // the action must still work
    QStringList keywords;             // what the message must say
    // A decoded file cut short looks like a whole one with fewer lines; the
    // load may not notice, but must still leave the game's file alone.
    bool loadMayNotNotice = false;
    SaveOutcome saveOutcome = SaveOutcome::Failed;   // when the save does not succeed
};

void PrintTo(const ToolFault& fault, std::ostream* out) { *out << fault.name; }

const ToolFault kToolFaults[] = {
    // Without the tool the own codec takes over. The scene's file is in the
    // double's form, which the own codec cannot read (as a server's own form
    // would be): the load fails, and a save of a file the tool loaded is
    // refused before anything runs; both say to put the tool back.
    {"Missing", {}, ToolFault::Missing, 0, false, {"l2encdec.exe", "кодировщик"}, false, SaveOutcome::Refused},
    {"AFolderInItsPlace", {}, ToolFault::AFolder, 0, false, {"l2encdec.exe", "кодировщик"}, false,
     SaveOutcome::Refused},
#ifndef _WIN32   // Windows has no execute bit: any .exe may be started
    {"NotExecutable", {}, ToolFault::NotExecutable, 0, false, {"l2encdec.exe", "нельзя запустить"}},
#endif
    {"ExitsWithOneAndNoFile", {{"mode", "no-output"}, {"exit_code", "1"}}, ToolFault::Present, 0, false,
     {"код выхода 1", "не создала"}},
    {"ExitsWithOneAfterWriting", {{"exit_code", "1"}}, ToolFault::Present, 0, false, {"код выхода 1"}},
    {"Aborts", {{"mode", "abort"}}, ToolFault::Present, 0, false, {"аварийно"}},
    {"Segfaults", {{"mode", "segfault"}}, ToolFault::Present, 0, false, {"аварийно"}},
    {"CrashesAfterWriting", {{"mode", "abort-after-write"}}, ToolFault::Present, 0, false, {"аварийно"}},
    {"HangsPastTheLimit", {{"mode", "hang"}}, ToolFault::Present, 1500, false, {"не закончила", "остановлена"}},
    {"WritesHalf", {{"mode", "half"}}, ToolFault::Present, 0, false, {"не полностью"}, true},
    {"WritesNothing", {{"mode", "no-output"}}, ToolFault::Present, 0, false, {"не создала"}},
    {"WritesAnEmptyFile", {{"mode", "empty"}}, ToolFault::Present, 0, false, {"пуст"}},
    {"WritesGarbage", {{"mode", "garbage"}}, ToolFault::Present, 0, false, {"l2encdec.exe"}},
    {"SlowerThanOneAndAHalfSeconds", {{"delay_ms", "1800"}}, ToolFault::Present, 0, true, {}},
    {"WaitsForAKey", {{"wait_stdin", "1"}}, ToolFault::Present, 0, true, {}},
    {"PrintsALot", {{"noise_lines", "200000"}}, ToolFault::Present, 0, true, {}},
};

using Param = std::tuple<ToolFault, Phase>;

class ToolFaultTest : public FaultScene, public ::testing::WithParamInterface<Param> {
protected:
    void inject(const ToolFault& fault)
    {
        const QString tool = QDir(programFolder).filePath(QString::fromLatin1(kCodecToolName));
        switch (fault.tool) {
        case ToolFault::Present:
            break;
        case ToolFault::Missing:
            ASSERT_TRUE(QFile::remove(tool));
            break;
        case ToolFault::NotExecutable:
            ASSERT_TRUE(QFile::setPermissions(tool, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ReadGroup | QFileDevice::ReadOther));
            break;
        case ToolFault::AFolder:
            ASSERT_TRUE(QFile::remove(tool));
            ASSERT_TRUE(QDir().mkpath(tool));
            break;
        }
        if (!fault.knobs.isEmpty())
            setTool(fault.knobs);
        if (fault.timeLimitMs > 0)
            session.codecTimeLimitMs = fault.timeLimitMs;
    }

    void mend()
    {
        mendTool();
        session.codecTimeLimitMs = kGenerousToolLimitMs;
    }
};

TEST_P(ToolFaultTest, GameFileSafePlayerToldNextActionsWork)
{
    const auto& [fault, phase] = GetParam();
    buildScene(DecodedGameFile());

    if (phase == Phase::Load) {
        const FolderState before = CaptureFolder(gameFolder);
        inject(fault);
        const LoadOutcome outcome = load();
        if (fault.succeeds) {
            EXPECT_EQ(outcome, LoadOutcome::Loaded);
            expectPlayerToldSuccess();
            EXPECT_EQ(controls.text(QStringLiteral("cacheSizeEdit")), QStringLiteral("64"));
        } else if (fault.loadMayNotNotice && outcome == LoadOutcome::Loaded) {
            expectPlayerToldSuccess();
        } else {
            EXPECT_EQ(outcome, LoadOutcome::Failed);
            expectPlayerToldFailure(fault.keywords);
        }
        EXPECT_EQ(ReadBytes(gameIni), originalGameFile) << "a load changed the game's file";
        expectGameFolderUnchangedBesideGameFile(before, originalGameFile);
    } else {
        ASSERT_EQ(load(), LoadOutcome::Loaded);
        editControls(QStringLiteral("512"));
        const QByteArray newContent = expectedSavedGameFile();
        const FolderState before = CaptureFolder(gameFolder);
        inject(fault);
        const SaveOutcome outcome = save();
        if (fault.succeeds) {
            EXPECT_EQ(outcome, SaveOutcome::Saved);
            expectPlayerToldSuccess();
            EXPECT_FALSE(reporter.successes.isEmpty()) << "a save that worked was not confirmed";
            EXPECT_EQ(ReadBytes(gameIni), newContent);
        } else {
            EXPECT_EQ(outcome, fault.saveOutcome);
            expectPlayerToldFailure(fault.keywords);
        }
        expectGameFileWholeOrNew(originalGameFile, newContent);
        expectGameFolderUnchangedBesideGameFile(before, originalGameFile);
    }

    mend();
    expectNextLoadAndSaveWork();
}

std::string Name(const ::testing::TestParamInfo<Param>& info)
{
    return std::string(std::get<0>(info.param).name)
        + (std::get<1>(info.param) == Phase::Load ? "_Load" : "_Save");
}

INSTANTIATE_TEST_SUITE_P(Faults, ToolFaultTest,
                         ::testing::Combine(::testing::ValuesIn(kToolFaults),
                                            ::testing::Values(Phase::Load, Phase::Save)),
                         Name);

} // namespace
} // namespace faults
