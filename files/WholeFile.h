// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file in one piece, and telling a file that could not be opened
// from one that was read only in part.

#include <QByteArray>
#include <QString>

struct WholeFile {
    bool opened = false;  // the file could be opened for reading
    bool whole = false;   // every byte was read, without a read error
    QByteArray bytes;     // what was read, possibly less than the file

    bool ok() const { return opened && whole; }
};

// The whole content of path. A file that is not a plain file (a pipe, a
// device) is whole when reading it to its end raised no error.
WholeFile ReadWholeFile(const QString& path);
