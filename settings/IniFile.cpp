#include "IniFile.h"

#include "IniDocument.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

QString unableToWrite(const QString& fileName)
{
    return QStringLiteral("Unable to write to ") + fileName;
}

// A file without any write permission bit is read-only, even for a user
// (such as root) whom the bits would not stop: replacing it by renaming a
// new file over it would quietly defeat the protection.
bool isReadOnly(const QFileInfo& info)
{
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(info.permissions() & writeBits) || !info.isWritable();
}

void saveAtomically(const QString& fileName, const IniDocument& document)
{
    const QFileInfo info(fileName);
    // A file that could not be read must not be replaced by one holding only
    // what was written.
    if (!document.isReadable())
        throw EIniFileException(fileName);
    if (info.exists() && (!info.isFile() || isReadOnly(info)))
        throw EIniFileException(fileName);

    QSaveFile file(fileName);
    file.setDirectWriteFallback(false);   // temporary file and rename, or nothing
    if (!file.open(QIODevice::WriteOnly))
        throw EIniFileException(fileName);
    const QByteArray bytes = document.toBytes();
    // flush() before commit(): Qt 6.4's commit() misses a failed write of
    // the last buffered bytes (a full disk) and would rename a cut file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        throw EIniFileException(fileName);
    }
    if (!file.commit())
        throw EIniFileException(fileName);
}

} // namespace

EIniFileException::EIniFileException(const QString& fileName)
    : std::runtime_error(unableToWrite(fileName).toStdString())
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
    IniDocument& doc = document();
    doc.setValue(section, key, value);
    m_dirty = doc.hasChanges();
}

void IniFile::release()
{
    // Forget the parsed file whatever happens, so the next use reads it afresh.
    const std::unique_ptr<IniDocument> document = std::move(m_document);
    const bool dirty = m_dirty;
    m_dirty = false;
    if (document && dirty)
        saveAtomically(m_fileName, *document);
}
