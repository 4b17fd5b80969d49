// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks share: a scratch program folder holding the codec
// double as l2encdec.exe (with an optional delay), a scratch game folder with
// an encoded system/l2.ini of a realistic size, a monotonic clock that means
// the same in every process, peak memory from /proc, and small statistics.

#include "BenchStats.h"
#include "FakeCodec.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// CLOCK_MONOTONIC is one clock for all processes of the machine, so a time
// taken by a parent before it starts a child compares with the child's.
inline std::int64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

inline double MsSince(std::int64_t startNs)
{
    return double(MonotonicNs() - startNs) / 1e6;
}

// A value in kB from /proc/self/status ("VmHWM", "VmRSS"), or -1.
inline long ProcStatusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

// A decoded settings file like a player's: the four sections of the sixteen
// keys among the others a game keeps, about 16 KB in all.
inline QByteArray RealisticDecodedIni()
{
    QByteArray text = "[URL]\r\nProtocol=l2\r\nMap=Entry.unr\r\nPort=7777\r\n\r\n"
                      "[Engine.GameEngine]\r\nCacheSizeMegs=64\r\nUseSound=True\r\n\r\n"
                      "[ClippingRange]\r\nTerrain=12000\r\nActor=8000\r\n\r\n"
                      "[WinDrv.WindowsClient]\r\nWindowedViewportX=1024\r\nStartupFullscreen=True\r\n"
                      "UseWindowFrame=False\r\nScreenFlashes=True\r\nTextureDetailTerrain=Normal\r\n"
                      "TextureDetailWeaponSkin=Higher\r\nTextureDetailPlayerSkin=Hight\r\nTextureDetailWorld=Low\r\n"
                      "TextureDetailRenderMap=Lower\r\nTextureDetailLightmap=Normal\r\n\r\n"
                      "[D3DDrv.D3DRenderDevice]\r\nDetailTextures=True\r\nUseTrilinear=False\r\n"
                      "UseTripleBuffering=True\r\nUseVSync=False\r\nDefaultTexMipBias=-0.500000\r\n\r\n";
    for (int section = 0; text.size() < 16 * 1024; ++section) {
        text += "[Game.Section" + QByteArray::number(section) + "]\r\n";
        for (int key = 0; key < 12; ++key)
            text += "Key" + QByteArray::number(key) + "=Value" + QByteArray::number(section * 100 + key) + "\r\n";
        text += "\r\n";
    }
    return text;
}

// Program folder "program" (double as l2encdec.exe) and game folder "game".
class Scene {
public:
    explicit Scene(int toolDelayMs = 0)
        : m_root(std::make_unique<QTemporaryDir>(QDir::tempPath() + "/quellmark-bench-XXXXXX"))
    {
        programFolder = m_root->filePath("program");
        gameFolder = m_root->filePath("game");
        QDir().mkpath(programFolder);
        QDir().mkpath(gameFolder + "/system");
        tool = programFolder + "/l2encdec.exe";
        QFile::copy(fakecodec::DoublePath(), tool);
        QFile::setPermissions(tool, QFileDevice::Permissions(0x7755));
        gameIni = gameFolder + "/system/l2.ini";
        writeGameFile(RealisticDecodedIni());
        setToolDelay(toolDelayMs);
    }

    bool valid() const { return m_root->isValid() && QFile::exists(tool) && QFile::exists(gameIni); }

    void writeGameFile(const QByteArray& decoded)
    {
        QFile file(gameIni);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(fakecodec::Encode(decoded, "413"));
    }

    void setToolDelay(int ms)
    {
        if (ms > 0)
            fakecodec::WriteConfig(programFolder, {{"delay_ms", QString::number(ms)}});
        else
            QFile::remove(programFolder + "/" + fakecodec::kConfigName);
    }

    QString programFolder;
    QString gameFolder;
    QString gameIni;
    QString tool;

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

}  // namespace bench
