// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sixteen controls as two maps, for tests that run the settings code or
// the actions without a window.

#include "SettingsCatalogue.h"

#include <QMap>
#include <QString>

class MapControls : public SettingControls {
public:
    QString text(const QString& control) const override { return texts.value(control); }
    void setText(const QString& control, const QString& text) override { texts[control] = text; }
    bool isChecked(const QString& control) const override { return checks.value(control); }
    void setChecked(const QString& control, bool checked) override { checks[control] = checked; }

    bool operator==(const MapControls& other) const
    {
        return texts == other.texts && checks == other.checks;
    }

    QMap<QString, QString> texts;
    QMap<QString, bool> checks;
};
