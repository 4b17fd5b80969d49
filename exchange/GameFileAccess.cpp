// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFileAccess.h"

#include "ReadOnlyFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

constexpr int kBusyStepMs = 100;

// Waits in a nested event loop, so timers and window events still run and their handlers may be
// entered before this returns. With no application object it just sleeps.
void Pause(int ms)
{
    if (!QCoreApplication::instance()) {
        QThread::msleep(ms);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

WriteAccess GameFileWriteAccess(const QString& path)
{
    const QFileInfo info(path);
    if (IsReadOnly(info))
        return WriteAccess::ReadOnly;
#ifdef Q_OS_WIN
    const std::wstring native = path.toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a failed query would
    // read as read-only.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return WriteAccess::ReadOnly;
    // Qt reads only the attribute; the file's security settings answer here.
    // Sharing every way, so that a program merely reading the file does not
    // make it look unwritable (the replace waits for that one).
    HANDLE handle = CreateFileW(native.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Only a denied access counts as Denied. Another failure, such as a sharing violation, passes
    // as Allowed and is left for the replace to meet.
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED ? WriteAccess::Denied : WriteAccess::Allowed;
    CloseHandle(handle);
#endif
    return WriteAccess::Allowed;
}

// Tries at least once, even with a limit of 0. Only NotReplaced is retried, and only on Windows.
AtomicWriteResult ReplaceWhenFree(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions,
                                  int busyLimitMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const AtomicWriteResult result = WriteFileAtomicallyOrSayWhy(path, bytes, permissions);
#ifdef Q_OS_WIN
        // The coming pause is counted in advance: with a limit of 250, a refusal at 100 ms is
        // retried, one at 200 ms is returned.
        if (result == AtomicWriteResult::NotReplaced && waited.elapsed() + kBusyStepMs <= busyLimitMs) {
            Pause(kBusyStepMs);
            continue;
        }
#else
        Q_UNUSED(busyLimitMs);
#endif
        return result;
    }
}
