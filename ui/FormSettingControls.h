// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sixteen setting controls of the main window as the settings catalogue
// sees them: a text (edit field or list) or a checked state, by the
// control's name.

#include "SettingsCatalogue.h"

#include <QHash>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

class FormSettingControls : public SettingControls {
public:
    // Binds every control of the catalogue to the window's direct child of
    // that object name, once. A name with no child, or with a child of the
    // wrong kind for its setting, is a fault of the program and stops it.
    explicit FormSettingControls(QWidget* window);

    QString text(const QString& control) const override;
    void setText(const QString& control, const QString& text) override;
    bool isChecked(const QString& control) const override;
    void setChecked(const QString& control, bool checked) override;

private:
    struct Bound {
        QLineEdit* edit = nullptr;  // a Text setting
        QComboBox* list = nullptr;  // a Detail setting
        QCheckBox* box = nullptr;   // a Flag setting
    };
    Bound bound(const QString& control) const { return m_controls.value(control); }

    QHash<QString, Bound> m_controls;
};
