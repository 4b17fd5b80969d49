// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the settings tests: a scratch folder, the three encodings
// done with the system's own converters (independently of the engine), and a fake
// set of controls.

#include "MapControls.h"
#include "TestFiles.h"
#include "SettingsCatalogue.h"
#include "SystemCodePage1251.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

enum class FileEncoding { Ansi1251, Utf8Bom, Utf16LeBom };

inline const char* encodingName(FileEncoding e)
{
    switch (e) {
    case FileEncoding::Ansi1251: return "Ansi1251";
    case FileEncoding::Utf8Bom: return "Utf8Bom";
    case FileEncoding::Utf16LeBom: return "Utf16LeBom";
    }
    return "?";
}

inline QByteArray encodeAs(const QString& text, FileEncoding encoding)
{
    switch (encoding) {
    case FileEncoding::Ansi1251:
        return EncodeWithSystemCp1251(text);
    case FileEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case FileEncoding::Utf16LeBom: {
        QStringEncoder encoder(QStringConverter::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(encoder.encode(text));
    }
    }
    return {};
}

// Text written with "\n" turned into the given line ending.
inline QString withLineEnds(QString text, const QString& lineEnd)
{
    return text.replace(u'\n', lineEnd);
}

// Printable form of bytes for failure messages.
inline std::string shown(const QByteArray& bytes)
{
    QByteArray out;
    for (char c : bytes) {
        const auto u = uchar(c);
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n\n";
        else if (u < 0x20 || u >= 0x7F) out += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
        else out += c;
    }
    return out.toStdString();
}

class ScratchFolder {
public:
    ScratchFolder() { EXPECT_TRUE(m_dir.isValid()); }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
private:
    QTemporaryDir m_dir;
};

// The sixteen controls as two maps; records which controls were set.
class FakeControls : public MapControls {
public:
    void setText(const QString& control, const QString& text) override
    {
        MapControls::setText(control, text);
        m_touched.insert(control);
    }
    void setChecked(const QString& control, bool checked) override
    {
        MapControls::setChecked(control, checked);
        m_touched.insert(control);
    }
    const QSet<QString>& touched() const { return m_touched; }
    void forgetTouches() { m_touched.clear(); }

private:
    QSet<QString> m_touched;
};

// What one control shows: a text, or a check state.
struct Shown {
    const char* control;
    QString text;     // for edit fields and lists
    bool checked;     // for check boxes
};

// True when the settings table shows this control's setting as a check box.
inline bool isCheckBox(const QString& control)
{
    for (const SettingRow& row : SettingsCatalogue) {
        if (control == QLatin1String(row.control))
            return row.kind == SettingKind::Flag;
    }
    return false;
}

inline void expectControls(const FakeControls& controls, const std::vector<Shown>& expected)
{
    for (const Shown& s : expected) {
        const QString name = QString::fromLatin1(s.control);
        if (isCheckBox(name))
            EXPECT_EQ(controls.isChecked(name), s.checked) << s.control;
        else
            EXPECT_EQ(controls.text(name).toStdString(), s.text.toStdString()) << s.control;
    }
}

inline void setControls(FakeControls& controls, const std::vector<Shown>& values)
{
    for (const Shown& s : values) {
        const QString name = QString::fromLatin1(s.control);
        if (isCheckBox(name))
            controls.setChecked(name, s.checked);
        else
            controls.setText(name, s.text);
    }
}
