// SPDX-License-Identifier: GPL-3.0-or-later
// Starting Wine's server early: only for a Windows tool, only with wine on
// PATH, only for a prefix that exists (never creating one), with the
// player's WINEPREFIX and in the right order (server, then one trivial
// program). Stand-in wine and wineserver scripts note how they were started.

#include "WineServer.h"

#include "ScopedGuards.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32  // wine is how Windows programs run elsewhere
namespace {

// A program folder with a Windows tool, stand-ins on PATH and a made prefix.
struct WineScene {
    void make()
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(path("bin")));
        ASSERT_TRUE(QDir().mkpath(path("prefix")));
        ASSERT_TRUE(WriteBytes(path("prefix/system.reg"), "WINE REGISTRY Version 2\n"));
        for (const char* name : {"wine", "wineserver"}) {
            const QByteArray script = "#!/bin/sh\necho \"" + QByteArray(name) + " $* WINEPREFIX=$WINEPREFIX "
                                      "WINEDEBUG=$WINEDEBUG\" >> '" + QFile::encodeName(log()) + "'\n";
            ASSERT_TRUE(WriteBytes(path("bin/") + name, script));
            ASSERT_TRUE(QFile::setPermissions(path("bin/") + name, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        // A 64-bit Windows program, as far as its header goes.
        QByteArray tool(0x80 + 24, '\0');
        tool[0] = 'M';
        tool[1] = 'Z';
        tool[0x3C] = char(0x80);
        tool.replace(0x80, 6, QByteArray("PE\0\0\x64\x86", 6));
        ASSERT_TRUE(WriteBytes(path("l2encdec.exe"), tool));
        environment.insert("PATH", path("bin"));
        environment.insert("HOME", path("home"));
        environment.insert("WINEPREFIX", path("prefix"));
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    QString log() const { return path("started.log"); }

    // What the stand-ins noted, once the background start has finished.
    QStringList started(int expectedLines) const
    {
        QElapsedTimer clock;
        clock.start();
        QStringList lines;
        while (clock.elapsed() < 10000) {
            lines = QString::fromLocal8Bit(ReadBytes(log())).split('\n', Qt::SkipEmptyParts);
            if (lines.size() >= expectedLines)
                break;
            QThread::msleep(20);
        }
        return lines;
    }

    QTemporaryDir dir;
    QProcessEnvironment environment;
};

class WineServerTest : public ::testing::Test, protected WineScene {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(make()); }
};

TEST_F(WineServerTest, StartsTheServerThenOneTrivialProgramInThePlayersPrefix)
{
    ASSERT_TRUE(StartWineServerEarly(path("l2encdec.exe"), environment));
    const QString prefix = path("prefix");
    EXPECT_EQ(started(2), QStringList({"wineserver -p180 WINEPREFIX=" + prefix + " WINEDEBUG=-all",
                                       "wine cmd.exe /c exit 0 WINEPREFIX=" + prefix + " WINEDEBUG=-all"}));
}

TEST_F(WineServerTest, PrefixDefaultsToWineInHome)
{
    environment.remove("WINEPREFIX");
    EXPECT_FALSE(StartWineServerEarly(path("l2encdec.exe"), environment));  // no ~/.wine yet
    EXPECT_FALSE(QFileInfo::exists(path("home/.wine")));

    ASSERT_TRUE(QDir().mkpath(path("home/.wine")));
    ASSERT_TRUE(WriteBytes(path("home/.wine/system.reg"), "WINE REGISTRY Version 2\n"));
    ASSERT_TRUE(StartWineServerEarly(path("l2encdec.exe"), environment));
    EXPECT_TRUE(started(2).value(0).contains("WINEPREFIX=" + path("home/.wine")));
}

TEST_F(WineServerTest, StartsNothingWhereItCannotHelp)
{
    const struct {
        const char* name;
        std::function<void(WineScene&)> arrange;
    } cases[] = {
        {"native tool", [](WineScene& t) { WriteBytes(t.path("l2encdec.exe"), "#!/bin/sh\n"); }},
        {"no tool", [](WineScene& t) { QFile::remove(t.path("l2encdec.exe")); }},
        {"no wine on PATH", [](WineScene& t) { QFile::remove(t.path("bin/wine")); }},
        {"no wineserver on PATH", [](WineScene& t) { QFile::remove(t.path("bin/wineserver")); }},
        {"prefix not made yet", [](WineScene& t) { t.environment.insert("WINEPREFIX", t.path("new-prefix")); }},
        {"prefix folder without registry",
         [](WineScene& t) { QFile::remove(t.path("prefix/system.reg")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WineScene fresh;
        ASSERT_NO_FATAL_FAILURE(fresh.make());
        c.arrange(fresh);
        EXPECT_FALSE(StartWineServerEarly(fresh.path("l2encdec.exe"), fresh.environment));
        QThread::msleep(100);
        EXPECT_FALSE(QFileInfo::exists(fresh.log()));
        EXPECT_FALSE(QFileInfo::exists(fresh.path("new-prefix")));
    }
}

TEST_F(WineServerTest, PlayersWineDebugIsKept)
{
    environment.insert("WINEDEBUG", "+timestamp");
    ASSERT_TRUE(StartWineServerEarly(path("l2encdec.exe"), environment));
    for (const QString& line : started(2))
        EXPECT_TRUE(line.endsWith("WINEDEBUG=+timestamp")) << line.toStdString();
}

} // namespace
#endif
