// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsCatalogue.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

const std::array<SettingRow, kSettingCount>& SettingsInWriteOrder()
{
    static const std::array<SettingRow, kSettingCount> rows = [] {
        std::array<SettingRow, kSettingCount> sorted = SettingsCatalogue;
        std::sort(sorted.begin(), sorted.end(),
                  [](const SettingRow& a, const SettingRow& b) { return a.writeOrder < b.writeOrder; });
        return sorted;
    }();
    return rows;
}

const SettingRow& SettingOfControl(const char* control)
{
    const auto row = std::find_if(SettingsCatalogue.begin(), SettingsCatalogue.end(),
                                  [control](const SettingRow& r) { return std::strcmp(r.control, control) == 0; });
    if (row == SettingsCatalogue.end())
        qFatal("No setting is shown by a control named %s", control);
    return *row;
}

QString CaptionOf(const SettingRow& row)
{
    return QCoreApplication::translate("SettingsCatalogue", row.caption);
}

QString HelpOf(const SettingRow& row)
{
    return row.help ? QCoreApplication::translate("SettingsCatalogue", row.help) : QString();
}

QString SettingCaption(const char* control)
{
    return CaptionOf(SettingOfControl(control));
}

QString SettingHelp(const char* control)
{
    return HelpOf(SettingOfControl(control));
}

QString ActionLinkHelp(const char* link)
{
    for (const ActionLinkHelpRow& row : kActionLinkHelp) {
        if (std::strcmp(row.link, link) == 0)
            return QCoreApplication::translate("SettingsCatalogue", row.help);
    }
    qFatal("No help text is kept for a link named %s", link);
}

const QStringList& DetailItems()
{
    // Names the game's engine reads for a texture detail level (it also
    // knows UltraHigh and UltraLow). A value the file holds that is not an
    // item, such as the misspelt "Hight" some files carry, still shows and
    // stays in the file as it is unless the player picks another.
    static const QStringList items = {
        QStringLiteral("Higher"), QStringLiteral("High"),  QStringLiteral("Normal"),
        QStringLiteral("Low"),    QStringLiteral("Lower"),
    };
    return items;
}

QString DefaultValueFor(SettingKind kind)
{
    return kind == SettingKind::Flag ? QStringLiteral("false") : QStringLiteral("none");
}

QString FlagValue(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

bool IsFlagOn(const QString& value)
{
    // The game's engine imports a switch from its settings file by comparing
    // the value, without regard to letter case, with "True" (or its word for
    // true, which is "True" too) for on and "False" for off, and also takes
    // "1" for on and "0" for off. Any other value is not read at all: the
    // switch keeps the engine's own default, which may be either. Only the
    // spellings it takes as on check the box here; an unreadable value shows
    // unchecked and, unless the player changes the box, stays in the file as
    // it was.
    return value.compare(FlagValue(true), Qt::CaseInsensitive) == 0 || value == QLatin1String("1");
}
