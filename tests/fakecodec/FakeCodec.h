// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test helpers around the codec double: its built path, its file format in
// process (to build encoded fixtures and check results), its side file and
// its argument log.

#include "FakeCodecFormat.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace fakecodec {

// The double's executable, as built.
inline QString DoublePath() { return QStringLiteral(FAKE_L2ENCDEC_PATH); }

inline constexpr char kConfigName[] = "fake-l2encdec.cfg";

// UTF-16LE "Lineage2Ver", the start of every encoded file.
inline QByteArray Magic()
{
    const std::string bytes = format::Utf16Le(format::kMagic);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline QByteArray ToBytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string ToStd(const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); }

// plain encoded with number (three digits, or the result is empty).
inline QByteArray Encode(const QByteArray& plain, const QString& number)
{
    const auto encoded = format::Encode(ToStd(plain), number.toStdString());
    return encoded ? ToBytes(*encoded) : QByteArray();
}

inline std::optional<QByteArray> Decode(const QByteArray& encoded)
{
    const auto decoded = format::Decode(ToStd(encoded));
    if (!decoded)
        return std::nullopt;
    return ToBytes(*decoded);
}

// The number in the header, or empty when there is no valid header.
inline QString HeaderNumber(const QByteArray& encoded)
{
    const auto number = format::HeaderNumber(ToStd(encoded));
    return number ? QString::fromStdString(*number) : QString();
}

// Writes "key=value" lines into folder/fake-l2encdec.cfg, replacing it.
inline bool WriteConfig(const QString& folder, const QMap<QString, QString>& knobs)
{
    QFile file(QDir(folder).filePath(QString::fromLatin1(kConfigName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (auto it = knobs.cbegin(); it != knobs.cend(); ++it)
        file.write((it.key() + QLatin1Char('=') + it.value() + QLatin1Char('\n')).toUtf8());
    return file.flush();
}

struct Run {
    qint64 pid = 0;
    QString workingFolder;
    QStringList arguments; // without argv[0]
};

// Every run recorded in the double's log file, oldest first.
inline QList<Run> ReadLog(const QString& logPath)
{
    QList<Run> runs;
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != "@@run")
            continue;
        Run run;
        qsizetype argc = 0;
        for (++i; i < lines.size() && lines[i].startsWith("@@") && lines[i] != "@@run"; ++i) {
            const QByteArray& line = lines[i];
            if (line.startsWith("@@pid "))
                run.pid = line.mid(6).toLongLong();
            else if (line.startsWith("@@cwd "))
                run.workingFolder = QString::fromUtf8(line.mid(6));
            else if (line.startsWith("@@argc ")) {
                argc = line.mid(7).toLongLong();
                ++i;
                break;
            }
        }
        for (qsizetype n = 0; n < argc && i < lines.size(); ++n, ++i)
            run.arguments << QString::fromUtf8(lines[i]);
        --i;
        runs << run;
    }
    return runs;
}

} // namespace fakecodec
