// SPDX-License-Identifier: GPL-3.0-or-later
// A server's lines pasted for l2.ini: what is read from them and what is
// refused (naming the line at fault), what they would do to the loaded
// file, line by line, and the text they give once made edits, byte for
// byte; putting each edit back gives the file again.

#include "AllSettingsModel.h"
#include "PastedSettings.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

// Takes pasted text through its whole course: ReadPastedSettings turns it into keys or a problem,
// PlanPaste compares the keys with the loaded model, and ApplyPaste turns the plan into edits of
// that model. One table of cases covers the reading alone; the other runs all three steps on the
// same small file and then undoes the edits. Either stage can refuse the text, and a refusal drops
// all of it, including lines that were good.
struct ReadCase {
    const char* name;
    QString text;
    QStringList keys;     // "Section/Key=Value" read; empty with a problem
    const char* problem;  // a part of the problem's text; nullptr: none
};

class PastedSettingsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PastedSettingsRead, ReadsTheLinesOrNamesTheFirstAtFault)
{
    const PastedSettings read = ReadPastedSettings(GetParam().text);
    // Flattened to plain strings so that one comparison covers names, values and order, and a
    // failure prints readable lines.
    QStringList keys;
    for (const PastedKey& key : read.keys)
        keys << key.section + u'/' + key.key + u'=' + key.value;
    EXPECT_EQ(keys, GetParam().keys);
    if (GetParam().problem)
        EXPECT_TRUE(read.problem.contains(QString::fromUtf8(GetParam().problem))) << read.problem.toStdString();
    else
        EXPECT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PastedSettingsRead,
    ::testing::Values(
        ReadCase{"SectionsKeysCommentsAndBlanks",
                 "; from the server's guide\r\n[URL]\r\n  ServerAddr = login.example.net \r\n\r\n[ Engine.GameEngine ]\n"
                 "CacheSizeMegs=64\nEmpty=\n",
                 {"URL/ServerAddr=login.example.net", "Engine.GameEngine/CacheSizeMegs=64", "Engine.GameEngine/Empty="},
                 nullptr},
        ReadCase{"KeyBeforeAnySection", "\nServerAddr=1.2.3.4\n[URL]\n", {}, "Line 2 "},
        ReadCase{"LineWithoutEquals", "[URL]\nServerAddr 1.2.3.4\n", {}, "Line 2 "},
        ReadCase{"EmptyKeyName", "[URL]\nPort=1\n = 7777\n", {}, "Line 3 "},
        ReadCase{"ForbiddenCharacterInKey", "[URL]\nServer[1]=x\n", {}, "Line 2:"},
        ReadCase{"EmptySectionName", "[ ]\nA=1\n", {}, "Line 1:"},
        ReadCase{"KeyTwiceInASection", "[Core.System]\nPaths=a\n[core.system]\npaths=b\n", {}, "Line 4 "},
        ReadCase{"ControlCharacters", QStringLiteral("[URL]\nA=1\nB=\x01\x02\n"), {}, "Line 3 "},
        ReadCase{"NothingToDo", "; only a comment\n[URL]\n", {}, "no Key=Value"},
        ReadCase{"TooLong", "[URL]\nA=" + QString(100 * 1024, u'x'), {}, "100 KB"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Paths occurs twice, which makes it a list that a single pasted value cannot replace. The blank
// line before [Core.System] shows where a key added to [URL] is put.
const QByteArray kPasteFile = "[URL]\r\n"
                              "ServerAddr=127.0.0.1\r\n"
                              "Port=7777\r\n"
                              "\r\n"
                              "[Core.System]\r\n"
                              "Paths=..\\System\\*.u\r\n"
                              "Paths=..\\Maps\\*.unr\r\n";

struct PasteCase {
    const char* name;
    const char* pasted;
    QStringList steps;   // as the player reads them; empty with a problem
    const char* problem;  // a part of the problem; nullptr: none
    QByteArray expected;  // the edited text once applied
};

class PastedSettingsApply : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedSettingsApply, ShowsEachStepThenMakesThemEdits)
{
    AllSettingsModel model;
    // Attached before the load so that it watches every change to the model, and stops the run at
    // the first breach of the rules for Qt models.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.load(kPasteFile);
    const PastedSettings read = ReadPastedSettings(QString::fromUtf8(GetParam().pasted));
    // The refusals in this table belong to PlanPaste, so the text must first be read without a
    // problem.
    ASSERT_TRUE(read.problem.isEmpty()) << read.problem.toStdString();
    const PastePlan plan = PlanPaste(read.keys, model);
    QStringList steps;
    for (const PasteStep& step : plan.steps)
        steps << PasteStepLine(step);
    EXPECT_EQ(steps, GetParam().steps);
    if (GetParam().problem)
        EXPECT_TRUE(plan.problem.contains(QString::fromUtf8(GetParam().problem))) << plan.problem.toStdString();
    // Refused plans are applied as well: they hold no steps, so the text must stay the same. In
    // ListInTheFile even the sound Port=2106 is not carried out.
    ApplyPaste(plan, model);
    EXPECT_EQ(model.editedText().toStdString(), GetParam().expected.toStdString());
    // Goes from the last row to the first, so that a row that disappears when its addition is put
    // back does not shift the rows still to be visited.
    for (int row = model.rowCount() - 1; row >= 0; --row)
        model.putBack(row);
    EXPECT_EQ(model.editedText(), kPasteFile);
}

// Names match in any case. The steps show the pasted spelling, while a changed line keeps the
// file's: serveraddr alters ServerAddr. Both keys of [Server] are reported as coming with a new
// section, although its header is written once.
INSTANTIATE_TEST_SUITE_P(
    Cases, PastedSettingsApply,
    ::testing::Values(
        PasteCase{"ChangedAddedUnchanged",
                  "[url]\nserveraddr=login.example.net\nPort=7777\nL2UseKeyCrypt=True\n",
                  {"Changed: url / serveraddr: 127.0.0.1 → login.example.net", "Unchanged: url / Port = 7777",
                   "Added: url / L2UseKeyCrypt = True"},
                  nullptr,
                  "[URL]\r\nServerAddr=login.example.net\r\nPort=7777\r\nL2UseKeyCrypt=True\r\n\r\n[Core.System]\r\n"
                  "Paths=..\\System\\*.u\r\nPaths=..\\Maps\\*.unr\r\n"},
        PasteCase{"NewSection", "[Server]\nName=Aden\nPort=2106\n",
                  {"Added with a new section: Server / Name = Aden", "Added with a new section: Server / Port = 2106"},
                  nullptr, kPasteFile + "[Server]\r\nName=Aden\r\nPort=2106\r\n"},
        PasteCase{"ListInTheFile", "[URL]\nPort=2106\n[Core.System]\nPaths=..\\Music\\*.umx\n", {}, "Line 4:",
                  kPasteFile},
        PasteCase{"NotANumber", "[URL]\nPort=fast\n", {}, "Line 2:", kPasteFile}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// A pasted key the player removed in the window comes back with the pasted value.
TEST(PastedSettings, ARemovedKeyComesBackChanged)
{
    AllSettingsModel model;
    model.load(kPasteFile);
    // Section headers are not rows, so ServerAddr is row 0 and Port row 1.
    ASSERT_TRUE(model.removeLine(1));  // Port
    const PastePlan plan = PlanPaste(ReadPastedSettings("[URL]\nPort=2106\n").keys, model);
    ASSERT_EQ(plan.steps.size(), 1);
    // Changed and not Added, because the loaded file still has a line for the key that can be
    // brought back.
    EXPECT_EQ(plan.steps[0].kind, PasteStep::Kind::Changed);
    ApplyPaste(plan, model);
    // The line must return to its old place with the new value, not be appended to the section.
    EXPECT_EQ(model.editedText(), QByteArray(kPasteFile).replace("Port=7777", "Port=2106"));
}

}  // namespace
