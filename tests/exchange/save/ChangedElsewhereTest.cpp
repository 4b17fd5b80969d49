// SPDX-License-Identifier: GPL-3.0-or-later
// Another program (an updater, the game itself) writes the game's file
// between the load and the save: the save writes nothing over it, whether
// the file was changed before the save began, while the player answered its
// question, or after an earlier save of the same load; it reports no
// failure and leaves no encoded result behind. Loaded again, the same edit saves
// over the other program's file and keeps its change. A file rewritten with
// the same bytes is no change. For the player's codec tool, the own codec
// and a plain-text game file alike.

#include "ActionTest.h"
#include "DecodedGameFile.h"
#include "FakeCodec.h"
#include "SettingsCodec.h"

#include <QFile>

#include <functional>

namespace {

enum class GameKind { ToolEncoded, OwnCodec, PlainText };
enum class Moment { BeforeTheSave, WhileTheQuestionIsOpen, AfterAnEarlierSave, SameBytesWrittenAgain };

struct ChangedElsewhereCase {
    const char* name;
    GameKind kind;
    Moment moment;
};

void PrintTo(const ChangedElsewhereCase& row, std::ostream* out)
{
    *out << row.name;
}

const ChangedElsewhereCase kChangedElsewhereCases[] = {
    {"ToolBeforeTheSave", GameKind::ToolEncoded, Moment::BeforeTheSave},
    {"ToolWhileTheQuestionIsOpen", GameKind::ToolEncoded, Moment::WhileTheQuestionIsOpen},
    {"ToolAfterAnEarlierSave", GameKind::ToolEncoded, Moment::AfterAnEarlierSave},
    {"ToolSameBytesWrittenAgain", GameKind::ToolEncoded, Moment::SameBytesWrittenAgain},
    {"OwnCodecBeforeTheSave", GameKind::OwnCodec, Moment::BeforeTheSave},
    {"OwnCodecWhileTheQuestionIsOpen", GameKind::OwnCodec, Moment::WhileTheQuestionIsOpen},
    {"OwnCodecAfterAnEarlierSave", GameKind::OwnCodec, Moment::AfterAnEarlierSave},
    {"PlainBeforeTheSave", GameKind::PlainText, Moment::BeforeTheSave},
    {"PlainWhileTheQuestionIsOpen", GameKind::PlainText, Moment::WhileTheQuestionIsOpen},
    {"PlainAfterAnEarlierSave", GameKind::PlainText, Moment::AfterAnEarlierSave},
    {"PlainSameBytesWrittenAgain", GameKind::PlainText, Moment::SameBytesWrittenAgain},
};

// A number prompt that lets another program write the game's file while
// the player reads the question, then answers as the scripted prompt does.
class PromptDuringWhichTheFileChanges : public ScriptedNumberPrompt {
public:
    std::optional<QString> askNumber(const QString& defaultNumber) override
    {
        meanwhile();
        return ScriptedNumberPrompt::askNumber(defaultNumber);
    }
    bool confirmPlainSave(const ChangeList& changes) override
    {
        meanwhile();
        return ScriptedNumberPrompt::confirmPlainSave(changes);
    }
    std::function<void()> meanwhile = [] {};
};

// The line an updater adds, as a server's patch might.
QByteArray WithUpdatersLine(QByteArray text)
{
    const QByteArray header = "[URL]\r\n";
    const qsizetype at = text.indexOf(header);
    EXPECT_GE(at, 0);
    text.insert(at + header.size(), "UpdatedByPatch=1\r\n");
    return text;
}

class ChangedElsewhereTest : public ActionTest, public ::testing::WithParamInterface<ChangedElsewhereCase> {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        if (GetParam().kind != GameKind::ToolEncoded)
            ASSERT_TRUE(QFile::remove(programFile("l2encdec.exe")));
        gameEncoded = inGameForm(DecodedGameFile());
        ASSERT_TRUE(WriteBytes(gameIni, gameEncoded));
        ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded) << reporter.errors.join('\n').toStdString();
        numberPrompt.answer = QStringLiteral("413");
    }

    // text as the game keeps it in this case.
    QByteArray inGameForm(const QByteArray& text) const
    {
        switch (GetParam().kind) {
        case GameKind::ToolEncoded:
            return fakecodec::Encode(text, QStringLiteral("413"));
        case GameKind::OwnCodec:
            return EncodeSettingsFile(text, 413).file;
        case GameKind::PlainText:
            return text;
        }
        return {};
    }
    QByteArray gameText() const
    {
        const QByteArray bytes = ReadBytes(gameIni);
        switch (GetParam().kind) {
        case GameKind::ToolEncoded:
            return fakecodec::Decode(bytes).value_or("(not encoded)");
        case GameKind::OwnCodec:
            return DecodeSettingsFile(bytes).text;
        case GameKind::PlainText:
            return bytes;
        }
        return {};
    }

    SaveOutcome saveWith(NumberPrompt& prompt)
    {
        return RunSaveAction(workFolder, session, prompt, reporter, controls);
    }
};

TEST_P(ChangedElsewhereTest, NothingIsWrittenOverIt)
{
    const ChangedElsewhereCase& row = GetParam();
    QByteArray before = DecodedGameFile();
    if (row.moment == Moment::AfterAnEarlierSave) {
        controls.setText("cacheSizeEdit", "128");
        ASSERT_EQ(save("413"), SaveOutcome::Saved) << reporter.errors.join('\n').toStdString();
        before = WithValue(before, "Engine.GameEngine", "CacheSizeMegs", "128");
        ASSERT_EQ(gameText().toStdString(), before.toStdString());
    }
    const QByteArray backupBefore = ReadBytes(gameIni + ".bak");
    const QByteArray othersText =
        row.moment == Moment::SameBytesWrittenAgain ? ReadBytes(gameIni) : inGameForm(WithUpdatersLine(before));
    const auto otherProgramWrites = [&] {
        QFile::remove(gameIni);
        ASSERT_TRUE(WriteBytes(gameIni, othersText));
    };

    controls.setText("cacheSizeEdit", "256");
    PromptDuringWhichTheFileChanges prompt;
    prompt.answer = QStringLiteral("413");
    if (row.moment == Moment::WhileTheQuestionIsOpen)
        prompt.meanwhile = otherProgramWrites;
    else
        otherProgramWrites();
    const SaveOutcome outcome = saveWith(prompt);

    if (row.moment == Moment::SameBytesWrittenAgain) {
        EXPECT_EQ(outcome, SaveOutcome::Saved) << reporter.errors.join('\n').toStdString();
        EXPECT_EQ(gameText().toStdString(),
                  WithValue(before, "Engine.GameEngine", "CacheSizeMegs", "256").toStdString());
        return;
    }
    EXPECT_EQ(outcome, SaveOutcome::ChangedElsewhere);
    EXPECT_EQ(ReadBytes(gameIni), othersText);
    EXPECT_EQ(ReadBytes(gameIni + ".bak"), backupBefore);
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join('\n').toStdString();
    EXPECT_FALSE(Exists(programFile("enc-dec-l2.ini")));  // no result that could pass for a fresh one
    // Asked again, the save still refuses: the window loads the file anew first.
    EXPECT_EQ(save("413"), SaveOutcome::ChangedElsewhere);
    EXPECT_EQ(ReadBytes(gameIni), othersText);

    // Loaded again and edited again, the save keeps the other program's line.
    ASSERT_EQ(load(gameFolder), LoadOutcome::Loaded) << reporter.errors.join('\n').toStdString();
    controls.setText("cacheSizeEdit", "256");
    ASSERT_EQ(save("413"), SaveOutcome::Saved) << reporter.errors.join('\n').toStdString();
    EXPECT_EQ(gameText().toStdString(),
              WithValue(WithUpdatersLine(before), "Engine.GameEngine", "CacheSizeMegs", "256").toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangedElsewhereTest, ::testing::ValuesIn(kChangedElsewhereCases),
                         [](const ::testing::TestParamInfo<ChangedElsewhereCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
