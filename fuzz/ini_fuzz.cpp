// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the INI engine. For any file:
// - reading the sixteen settings and saving changed values does not crash,
//   hang or throw;
// - the save changes only the lines of the settings that changed (and
//   appends sections), every other line stays byte for byte;
// - reading again gives what was saved, and for the settings left alone
//   what was read first.
// Any violation aborts, which libFuzzer reports with the input.

#include "DecodedSettings.h"
#include "IniFile.h"
#include "MapControls.h"
#include "PreservedLines.h"
#include "SettingsCatalogue.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "ini_fuzz: %s %s\n", what, detail.c_str());
    std::abort();
}

// What a read gives for a value that was written: surrounding blanks and
// one pair of matching quotes go, as with the Windows functions.
QString asReadBack(const QString& written)
{
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f'; };
    qsizetype a = 0, b = written.size();
    while (a < b && blank(written[a]))
        ++a;
    while (b > a && blank(written[b - 1]))
        --b;
    if (b - a >= 2 && (written[a] == u'"' || written[a] == u'\'') && written[b - 1] == written[a]) {
        ++a;
        --b;
    }
    return written.mid(a, b - a);
}

// The folder for the file under test: $INI_FUZZ_SCRATCH (run-fuzz.sh makes
// it, on tmpfs when it can, as every save syncs the file, and removes it:
// libFuzzer ends the process without running static destructors), or else
// a temporary folder of our own.
const QString& scratchFile()
{
    static QTemporaryDir own;
    static const QString folder = qEnvironmentVariableIsSet("INI_FUZZ_SCRATCH")
                                      ? qEnvironmentVariable("INI_FUZZ_SCRATCH")
                                      : own.path();
    static const QString path = QDir(folder).filePath("dec-l2.ini");
    return path;
}

QStringList changedKeys(const SettingControls& controls, const ShownSettings& asLoaded)
{
    QStringList keys;
    for (const SettingRow& row : SettingsCatalogue) {
        if (SettingChanged(row, controls, asLoaded))
            keys << QString::fromLatin1(row.key);
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray before(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString& path = scratchFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(before) != before.size())
            fail("cannot write the scratch file");
    }

    MapControls controls;
    const ShownSettings asLoaded = ReadDecodedSettings(controls, path);

    // Some values stay as read (exercising "same value, line untouched"),
    // others change; which ones depends on the input.
    const uint32_t choice = size ? uint32_t(data[0]) | (uint32_t(data[size - 1]) << 8) : 0;
    MapControls expected;
    int bit = 0;
    for (const SettingRow& row : SettingsCatalogue) {
        const QString control = QString::fromLatin1(row.control);
        const bool change = (choice >> (bit++ % kSettingCount)) & 1;
        if (row.kind == SettingKind::Flag) {
            const bool checked = change ? !controls.isChecked(control) : controls.isChecked(control);
            controls.setChecked(control, checked);
            expected.setChecked(control, checked);
        } else {
            const QString value = change ? QStringLiteral("v") + QString::number(bit)
                                               + QString(QChar(0x0436))  // a Cyrillic letter
                                         : controls.text(control);
            controls.setText(control, value);
            expected.setText(control, change ? asReadBack(value) : value);
        }
    }

    try {
        WriteDecodedSettings(controls, path, asLoaded);
    } catch (const EIniFileException& e) {
        fail("save failed:", e.what());
    }

    QByteArray after;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            fail("saved file cannot be read");
        after = file.readAll();
    }
    const std::string problem = preserved::onlyTheseLinesChanged(before, after, changedKeys(controls, asLoaded),
                                                                 {"Engine.GameEngine", "ClippingRange",
                                                                  "D3DDrv.D3DRenderDevice", "WinDrv.WindowsClient"});
    if (!problem.empty())
        fail("save changed other lines:", problem);

    MapControls reread;
    ReadDecodedSettings(reread, path);
    for (const SettingRow& row : SettingsCatalogue) {
        const QString control = QString::fromLatin1(row.control);
        if (row.kind == SettingKind::Flag) {
            if (reread.isChecked(control) != expected.isChecked(control))
                fail("flag read back differs:", row.key);
        } else if (reread.text(control) != expected.text(control)) {
            fail("value read back differs:", std::string(row.key) + " '" + reread.text(control).toStdString()
                                                 + "' instead of '" + expected.text(control).toStdString() + "'");
        }
    }
    return 0;
}
