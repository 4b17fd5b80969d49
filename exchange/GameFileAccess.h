// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the game's file may be replaced, asked the way each system answers
// it, and the replace itself, which on Windows waits a moment for another
// program (the game, an antivirus) to let go of the file.

#include "AtomicFile.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

enum class WriteAccess {
    Allowed,
    ReadOnly,  // no write permission bits (on Windows: the read-only
               // attribute), or the system refuses writing (elsewhere: access())
    Denied,    // Windows: not marked read-only, yet opening it for writing
               // is refused (the file's security settings)
};

WriteAccess GameFileWriteAccess(const QString& path);

// How long the replace keeps trying while the file is held by another program.
constexpr int kGameFileBusyLimitMs = 2000;

// WriteFileAtomicallyOrSayWhy, and on Windows, while the final rename is
// refused, again every 100 ms up to busyLimitMs, with the event loop running
// in between (nothing freezes). Elsewhere a refused rename is not retried:
// no program can hold a file against a rename there.
AtomicWriteResult ReplaceWhenFree(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions,
                                  int busyLimitMs = kGameFileBusyLimitMs);
