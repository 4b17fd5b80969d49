// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include "AtomicFile.h"
#include "IniDocument.h"
#include "ReadOnlyFile.h"

#include <QFileInfo>

namespace {

QString UnableToWrite(const QString& fileName)
{
    return QStringLiteral("Unable to write to ") + fileName;
}

void SaveAtomically(const QString& fileName, const IniDocument& document)
{
    const QFileInfo info(fileName);
    // A file that could not be read must not be replaced by one holding only
    // what was written.
    if (!document.isReadable())
        throw EIniFileException(fileName);
    if (info.exists() && (!info.isFile() || IsReadOnly(info)))
        throw EIniFileException(fileName);

    if (!WriteFileAtomically(fileName, document.toBytes()))
        throw EIniFileException(fileName);
}

}  // namespace

EIniFileException::EIniFileException(const QString& fileName)
    : std::runtime_error(UnableToWrite(fileName).toStdString())
{
}

QString EIniFileException::message() const
{
    return QString::fromStdString(what());
}

IniFile::IniFile(QString fileName)
    : m_fileName(std::move(fileName))
{
}

IniFile::~IniFile() = default;

IniDocument& IniFile::document()
{
    if (!m_document)
        m_document = IniDocument::fromFile(m_fileName);
    return *m_document;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue)
{
    return document().value(section, key).value_or(defaultValue);
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    document().setValue(section, key, value);
}

void IniFile::release()
{
    // Forget the parsed file whatever happens, so the next use reads it afresh.
    const std::unique_ptr<IniDocument> document = std::move(m_document);
    if (document && document->hasChanges())
        SaveAtomically(m_fileName, *document);
}
