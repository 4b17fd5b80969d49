// SPDX-License-Identifier: GPL-3.0-or-later
// Decoded settings files that are odd in their bytes: NUL bytes, binary
// junk, other line ends, a very long line, a very large file, UTF-16. Each
// either loads, saves and keeps every line it did not edit byte for byte, or
// is refused with a message that says why, the game's file untouched.

#include "FaultScene.h"

#include "FakeCodec.h"
#include "GameFile.h"

#include <QDir>
#include <QRandomGenerator>

namespace faults {
namespace {

// The three keys editControls() changes: their lines may differ afterwards.
const QByteArrayList kEditedKeys = {"CacheSizeMegs", "TextureDetailWorld", "UseVSync"};

QByteArray Junk(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray junk(size, '\0');
    for (auto& c : junk) {
        c = static_cast<char>(random.bounded(256));
        // No section opens inside it and no line of it could be one of ours.
        if (c == '[' || c == '=')
            c = '#';
    }
    return junk;
}

QByteArray WithNulBytes()
{
    QByteArray text = DecodedGameFile();
    text.replace("Protocol=l2", QByteArray("Protocol=l\0\0" "2", 13));
    text.replace("Actor=8000", QByteArray("Actor=8000\0", 11));
    return text;
}

QByteArray JunkBetweenSections()
{
    QByteArray text = DecodedGameFile();
    text.replace("[Engine.GameEngine]", Junk(4096, 7) + "\r\n[Engine.GameEngine]");
    return text;
}

QByteArray WithLineEnds(const QByteArray& end)
{
    QByteArray text = DecodedGameFile();
    text.replace("\r\n", end);
    return text;
}

QByteArray WithLongLine()
{
    QByteArray text = DecodedGameFile();
    text.replace("UseSound=True", "UseSound=True\r\nMotd=" + QByteArray(10 * 1024 * 1024, 'x'));
    return text;
}

QByteArray FiftyMegabytes()
{
    QByteArray text = DecodedGameFile();
    const QByteArray block = "[Pad.Block]\r\nKey=0123456789abcdef0123456789abcdef0123456789abcdef\r\n";
    QByteArray pad;
    pad.reserve(50 * 1024 * 1024 + block.size());
    while (pad.size() < 50 * 1024 * 1024)
        pad += block;
    return text + pad;
}

QByteArray Utf16WithMark()
{
    const QString text = QString::fromLatin1(DecodedGameFile());
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

struct ContentFault {
    const char* name;
    QByteArray (*decoded)();
    QByteArray lineEnd;     // how to split the file into lines for the keep check
    bool loads;
    QStringList keywords;   // when refused
};

void PrintTo(const ContentFault& fault, std::ostream* out) { *out << fault.name; }

const ContentFault kContentFaults[] = {
    {"NulBytes", WithNulBytes, "\r\n", true, {}},
    {"BinaryJunkOnly", [] { return Junk(4096, 3); }, "\n", false, {"не похож"}},
    {"BinaryJunkBetweenSections", JunkBetweenSections, "\r\n", true, {}},
    {"CrOnlyLineEnds", [] { return WithLineEnds("\r"); }, "\r", true, {}},
    {"LfOnlyLineEnds", [] { return WithLineEnds("\n"); }, "\n", true, {}},
    {"TenMegabyteLine", WithLongLine, "\r\n", true, {}},
    {"FiftyMegabyteFile", FiftyMegabytes, "\r\n", true, {}},
    {"Utf16WithByteOrderMark", Utf16WithMark, QByteArray("\r\0\n\0", 4), true, {}},
    {"Empty", [] { return QByteArray(); }, "\n", false, {"пуст"}},
};

// Every line of `before` that is not one of the edited keys' appears in
// `after`, whole and in the same order.
void ExpectUneditedLinesKept(const QByteArray& before, const QByteArray& after, const QByteArray& lineEnd)
{
    qsizetype from = 0;
    int missing = 0;
    for (const QByteArray& line : before.split(lineEnd.at(0))) {
        QByteArray plain = line;
        plain.replace('\0', "");
        bool edited = false;
        for (const QByteArray& key : kEditedKeys)
            edited = edited || plain.trimmed().startsWith(key + '=');
        if (edited || line.isEmpty())
            continue;
        const qsizetype at = after.indexOf(line, from);
        if (at < 0) {
            if (++missing <= 3)
                ADD_FAILURE() << "a line the save did not edit is gone or changed: "
                              << line.left(80).toHex(' ').toStdString();
            continue;
        }
        from = at + line.size();
    }
    EXPECT_EQ(missing, 0);
}

class ContentFaultTest : public FaultScene, public ::testing::WithParamInterface<ContentFault> {};

TEST_P(ContentFaultTest, LoadsAndKeepsItOrRefusesClearly)
{
    const ContentFault& row = GetParam();
    const QByteArray decoded = row.decoded();
    buildScene(decoded);
    const FolderState before = CaptureFolder(gameFolder);

    const LoadOutcome loaded = load();
    if (!row.loads) {
        EXPECT_EQ(loaded, LoadOutcome::Failed);
        expectPlayerToldFailure(row.keywords);
        EXPECT_EQ(ReadBytes(gameIni), originalGameFile);
        expectGameFolderUnchangedBesideGameFile(before, originalGameFile);
        // The player puts a sound file in place; everything works again.
        originalGameFile = fakecodec::Encode(DecodedGameFile(), QString::fromLatin1(kNumber));
        ASSERT_TRUE(WriteBytes(gameIni, originalGameFile));
        expectNextLoadAndSaveWork();
        return;
    }

    ASSERT_EQ(loaded, LoadOutcome::Loaded) << reporter.errors.join(" | ").toStdString();
    expectPlayerToldSuccess();
    EXPECT_EQ(session.decodedBase, decoded) << "the load did not take the decoded file whole";
    EXPECT_EQ(controls.text(QStringLiteral("cacheSizeEdit")), QStringLiteral("64"));
    EXPECT_EQ(controls.text(QStringLiteral("weaponSkinDetailBox")), QStringLiteral("Higher"));
    EXPECT_TRUE(controls.isChecked(QStringLiteral("detailTexturesBox")));

    editControls(QStringLiteral("512"));
    const QByteArray newContent = expectedSavedGameFile();
    ASSERT_EQ(save(), SaveOutcome::Saved) << reporter.errors.join(" | ").toStdString();
    EXPECT_EQ(ReadBytes(gameIni), newContent) << "the saved game file is not the loaded file with the edits";
    const auto saved = fakecodec::Decode(ReadBytes(gameIni));
    ASSERT_TRUE(saved.has_value());
    ExpectUneditedLinesKept(decoded, *saved, row.lineEnd);
    expectGameFolderUnchangedBesideGameFile(before, originalGameFile);

    expectNextLoadAndSaveWork();
}

INSTANTIATE_TEST_SUITE_P(Faults, ContentFaultTest, ::testing::ValuesIn(kContentFaults),
                         [](const ::testing::TestParamInfo<ContentFault>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace faults
