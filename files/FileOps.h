// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small file operations the two actions and both codecs use. None
// throws; each reports by its result alone.

#include <QString>

namespace fileops {

// True when path names an existing file that is not a folder; false for "".
bool FileExists(const QString& path);

// True when anything is at path: a file, a folder, or a link, a dangling
// one included.
bool SomethingIsAt(const QString& path);

// Removes whatever file or link is at path (never a folder); true when
// nothing is there any more. For a leftover that must not pass for a new
// result.
bool RemoveLeftover(const QString& path);

// Removes the file; false when it could not (a missing file is no error for
// callers that ignore the result).
bool RemoveFile(const QString& path);

// Copies the whole file; fails, leaving target as it was, when target already
// exists, source is missing or unreadable, or either name is empty.
bool CopyFailIfExists(const QString& source, const QString& target);

}  // namespace fileops
