// SPDX-License-Identifier: GPL-3.0-or-later
#include "RememberedChanges.h"

#include "PlayerSettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <optional>

namespace {

// In the player's settings (PlayerSettings.h), beside the remembered game
// folder and language.
const QString kChangesGroup = QStringLiteral("rememberedChanges");
const QString kVersionKey = QStringLiteral("version");
const QString kGameFileKey = QStringLiteral("gameFile");
const QString kValuesArray = QStringLiteral("values");
const QString kSectionKey = QStringLiteral("section");
const QString kKeyKey = QStringLiteral("key");
const QString kValueKey = QStringLiteral("value");
// What was remembered before the last save or undo: an undo puts it back and
// keeps what it replaces here, so undoing the undo brings that back.
const QString kBeforeLastArray = QStringLiteral("beforeLast");

// The game file as one spelling: its canonical path when it exists, so
// that two ways to the same file share an entry.
QString GameFileName(const QString& gameIniPath)
{
    const QFileInfo info(gameIniPath);
    const QString canonical = info.canonicalFilePath();
    return QDir::fromNativeSeparators(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

// A group name QSettings keeps as it is, whatever characters the path holds.
QString EntryGroup(const QString& gameFile)
{
    const QByteArray hash = QCryptographicHash::hash(gameFile.toUtf8(), QCryptographicHash::Sha1).toHex();
    return kChangesGroup + QLatin1Char('/') + QString::fromLatin1(hash);
}

// One array of values in the open entry; nothing when one of them is
// damaged or names no setting.
std::optional<RememberedValues> ReadValuesArray(QSettings& settings, const QString& array)
{
    RememberedValues values;
    const int count = settings.beginReadArray(array);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QVariant section = settings.value(kSectionKey);
        const QVariant key = settings.value(kKeyKey);
        const QVariant value = settings.value(kValueKey);
        const RememberedValue remembered{section.toString(), key.toString(), value.toString()};
        if (!section.isValid() || !key.isValid() || !value.isValid() || !IsRememberable(remembered)) {
            settings.endArray();
            return std::nullopt;
        }
        values.append(remembered);
    }
    settings.endArray();
    return values;
}

void WriteValuesArray(QSettings& settings, const QString& array, const RememberedValues& values)
{
    if (values.isEmpty())
        return;
    settings.beginWriteArray(array, static_cast<int>(values.size()));
    for (int i = 0; i < values.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kSectionKey, values[i].section);
        settings.setValue(kKeyKey, values[i].key);
        settings.setValue(kValueKey, values[i].value);
    }
    settings.endArray();
}

// Both arrays of the entry: what is remembered, and what was before the
// last save or undo. The second one is not the player's to be told about:
// when it is damaged it is taken as empty.
struct EntryArrays {
    RememberedRead read;
    RememberedValues beforeLast;
};

EntryArrays ReadEntry(const QString& gameFile)
{
    QSettings settings = PlayerSettings();
    settings.beginGroup(EntryGroup(gameFile));
    if (settings.childKeys().isEmpty() && settings.childGroups().isEmpty())
        return {};
    bool versionRead = false;
    const int version = settings.value(kVersionKey).toInt(&versionRead);
    // Version 1 held the main window's keys only, which this version reads alike.
    if (!versionRead || (version != kRememberedChangesVersion && version != 1)
        || settings.value(kGameFileKey).toString() != gameFile)
        return {{{}, true}, {}};
    const std::optional<RememberedValues> values = ReadValuesArray(settings, kValuesArray);
    if (!values)
        return {{{}, true}, {}};
    return {{*values, false}, ReadValuesArray(settings, kBeforeLastArray).value_or(RememberedValues{})};
}

void WriteEntry(const QString& gameFile, const RememberedValues& values, const RememberedValues& beforeLast)
{
    QSettings settings = PlayerSettings();
    settings.remove(EntryGroup(gameFile));
    if (values.isEmpty() && beforeLast.isEmpty())
        return;
    settings.beginGroup(EntryGroup(gameFile));
    settings.setValue(kVersionKey, kRememberedChangesVersion);
    settings.setValue(kGameFileKey, gameFile);
    WriteValuesArray(settings, kValuesArray, values);
    WriteValuesArray(settings, kBeforeLastArray, beforeLast);
    settings.endGroup();
}

}  // namespace

RememberedRead ReadRememberedChanges(const QString& gameIniPath)
{
    return ReadEntry(GameFileName(gameIniPath)).read;
}

void WriteRememberedChanges(const QString& gameIniPath, const RememberedValues& values)
{
    WriteEntry(GameFileName(gameIniPath), values, {});
}

void RememberSavedValues(const QString& gameIniPath, const RememberedValues& values)
{
    const QString gameFile = GameFileName(gameIniPath);
    WriteEntry(gameFile, values, ReadEntry(gameFile).read.values);
}

void SwapRememberedAfterUndo(const QString& gameIniPath)
{
    const QString gameFile = GameFileName(gameIniPath);
    const EntryArrays entry = ReadEntry(gameFile);
    if (entry.read.ignored)
        return;
    WriteEntry(gameFile, entry.beforeLast, entry.read.values);
}

QString RememberedChangesIgnoredNote()
{
    return QCoreApplication::translate("RememberedChanges",
                                       "The changes remembered for this game folder were made by another version "
                                       "of Quellmark or are damaged, so they are ignored.");
}
