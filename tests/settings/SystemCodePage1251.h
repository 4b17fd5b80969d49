// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's own code page 1251 converter, as a reference the INI engine's
// table is checked against and the tests' fixtures are encoded with: ICU's
// windows-1251 through Qt on Linux, Windows' own conversion on Windows
// (whose Qt has no windows-1251 converter).

#include <QByteArray>
#include <QString>

#ifdef _WIN32
#include <windows.h>
#else
#include <QStringDecoder>
#include <QStringEncoder>
#endif

inline QString DecodeWithSystemCp1251(const QByteArray& bytes)
{
#ifdef _WIN32
    if (bytes.isEmpty())
        return {};
    const int n = MultiByteToWideChar(1251, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    QString text(n, Qt::Uninitialized);
    MultiByteToWideChar(1251, 0, bytes.constData(), int(bytes.size()), reinterpret_cast<wchar_t*>(text.data()), n);
    return text;
#else
    QStringDecoder decoder("windows-1251");
    return decoder.isValid() ? decoder.decode(bytes) : QString();
#endif
}

inline QByteArray EncodeWithSystemCp1251(const QString& text)
{
#ifdef _WIN32
    if (text.isEmpty())
        return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int n = WideCharToMultiByte(1251, 0, wide, int(text.size()), nullptr, 0, nullptr, nullptr);
    QByteArray bytes(n, Qt::Uninitialized);
    WideCharToMultiByte(1251, 0, wide, int(text.size()), bytes.data(), n, nullptr, nullptr);
    return bytes;
#else
    QStringEncoder encoder("windows-1251");
    return encoder.isValid() ? QByteArray(encoder.encode(text)) : QByteArray();
#endif
}
