// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for the Windows private-profile INI functions, on one file.
//
// The object only records the file name when it is made. The first read or
// write loads and parses the file once; writes are collected in memory and
// reach the disk together in release(), which replaces the file atomically
// (temporary file beside it, then rename), so a failed write leaves the old
// file whole.

#include <QString>
#include <memory>
#include <stdexcept>

class IniDocument;

// Raised when the file cannot be written. what() is
// "Unable to write to <full file name>" (no full stop: whoever shows it adds one).
class EIniFileException : public std::runtime_error {
public:
    explicit EIniFileException(const QString& fileName);
    QString message() const;  // the same text as what(), as a QString
};

class IniFile {
public:
    explicit IniFile(QString fileName);
    ~IniFile();  // never throws; drops unwritten changes
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const QString& fileName() const { return m_fileName; }

    // The key's value, whole; defaultValue when the file, the section or the
    // key is missing; an empty text for "Key=" with nothing after it.
    QString readString(const QString& section, const QString& key, const QString& defaultValue);

    // Replaces the first matching key's value in its line, or adds the key at
    // the end of its section, or the section at the end of the file.
    void writeString(const QString& section, const QString& key, const QString& value);

    // Writes collected changes to disk (atomically) and forgets the parsed
    // file. Throws EIniFileException when the file cannot be written.
    void release();

private:
    IniDocument& document();
    QString m_fileName;
    std::unique_ptr<IniDocument> m_document;
};
