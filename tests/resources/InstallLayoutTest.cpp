// SPDX-License-Identifier: GPL-3.0-or-later
// What `cmake --install` puts into a prefix: the program, its desktop entry
// and icons, and never the codec test double.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

#if defined(Q_OS_LINUX)

class InstallLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_prefix = new QTemporaryDir;
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(QUELLMARK_CMAKE_COMMAND),
                      {"--install", QUELLMARK_BINARY_DIR, "--prefix", s_prefix->path()});
        install.closeWriteChannel();
        const bool finished = install.waitForFinished(120000);
        s_output = QString::fromLocal8Bit(install.readAll());
        s_installed = finished && install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
    }
    static void TearDownTestSuite()
    {
        delete s_prefix;
        s_prefix = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_installed) << s_output.toStdString(); }

    static QString Path(const QString& relative) { return QDir(s_prefix->path()).filePath(relative); }

    static QTemporaryDir* s_prefix;
    static QString s_output;
    static bool s_installed;
};

QTemporaryDir* InstallLayout::s_prefix = nullptr;
QString InstallLayout::s_output;
bool InstallLayout::s_installed = false;

// The installed desktop entry's lines, and its keys with their values (a
// translated key keeps its "[ru]" in the name).
struct DesktopEntry {
    QStringList lines;
    std::map<QString, QString> keys;
};

DesktopEntry ReadDesktopEntry(const QString& path)
{
    DesktopEntry entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    entry.lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : entry.lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            entry.keys[line.left(equals)] = line.mid(equals + 1);
    }
    return entry;
}

bool HasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

TEST_F(InstallLayout, DesktopEntryStartsQuellmarkWithItsIcon)
{
    const QString path = Path(QStringLiteral("share/applications/quellmark.desktop"));
    ASSERT_TRUE(QFile::exists(path));
    const DesktopEntry entry = ReadDesktopEntry(path);
    ASSERT_FALSE(entry.lines.isEmpty());
    EXPECT_EQ(entry.lines.first(), "[Desktop Entry]");
    std::map<std::string, std::string> keys;
    for (const auto& [key, value] : entry.keys)
        keys[key.toStdString()] = value.toStdString();
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "Quellmark");
    EXPECT_EQ(keys["Exec"], "quellmark");
    EXPECT_EQ(keys["Icon"], "quellmark");
    EXPECT_EQ(keys["Categories"], "Game;Settings;");
}

// What the desktop's menu shows and searches comes in English, and in
// Russian on a Russian desktop. The program's name is the same in both.
TEST_F(InstallLayout, DesktopEntrySpeaksEnglishAndRussian)
{
    const DesktopEntry entry = ReadDesktopEntry(Path(QStringLiteral("share/applications/quellmark.desktop")));
    ASSERT_FALSE(entry.lines.isEmpty());
    struct Case {
        const char* key;
        bool russianWords;  // false: the [ru] value is the English one
    };
    for (const Case& c :
         {Case{"Name", false}, Case{"GenericName", true}, Case{"Comment", true}, Case{"Keywords", true}}) {
        const QString key = QLatin1String(c.key);
        const QString russianKey = key + QStringLiteral("[ru]");
        SCOPED_TRACE(c.key);
        ASSERT_EQ(entry.keys.count(key), 1u);
        ASSERT_EQ(entry.keys.count(russianKey), 1u);
        const QString english = entry.keys.at(key);
        const QString russian = entry.keys.at(russianKey);
        EXPECT_FALSE(english.trimmed().isEmpty());
        EXPECT_FALSE(HasCyrillic(english)) << english.toStdString();
        if (c.russianWords) {
            EXPECT_TRUE(HasCyrillic(russian)) << russian.toStdString();
        } else {
            EXPECT_EQ(russian, english);
        }
    }
}

TEST_F(InstallLayout, IconThemeHasEverySize)
{
    for (int size : {16, 24, 32, 48, 64, 96, 128}) {
        const QString path = Path(QStringLiteral("share/icons/hicolor/%1x%1/apps/quellmark.png").arg(size));
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}

TEST_F(InstallLayout, ProgramIsInstalledButNeverTheCodecDouble)
{
    if (QUELLMARK_PROGRAM_BUILT)
        EXPECT_TRUE(QFileInfo(Path(QStringLiteral("quellmark"))).isExecutable()) << s_output.toStdString();
    QDirIterator it(s_prefix->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).fileName();
        EXPECT_FALSE(name.contains(QStringLiteral("l2encdec"), Qt::CaseInsensitive))
            << "installed " << it.filePath().toStdString();
    }
}

// The build is configured as a portable copy (QUELLMARK_PORTABLE, ON by
// default): the marker that makes the program keep its working files beside
// itself lies next to the program, at the top of the prefix.
TEST_F(InstallLayout, PortableCopyCarriesTheMarkerBesideTheProgram)
{
    if (!QUELLMARK_PORTABLE_INSTALL)
        GTEST_SKIP() << "configured with -DQUELLMARK_PORTABLE=OFF: the installed layout";
    const QString marker = Path(QStringLiteral("quellmark-portable.txt"));
    ASSERT_TRUE(QFileInfo(marker).isFile()) << s_output.toStdString();
    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("Quellmark: portable copy."));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("bin/quellmark-portable.txt"))));
}

#endif

}  // namespace
