// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormSettingControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

FormSettingControls::FormSettingControls(QWidget* window)
{
    for (const SettingRow& row : SettingsCatalogue) {
        const QString name = QString::fromLatin1(row.control);
        QWidget* widget = window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        Bound control;
        switch (row.kind) {
        case SettingKind::Text:
            control.edit = qobject_cast<QLineEdit*>(widget);
            break;
        case SettingKind::Detail:
            control.list = qobject_cast<QComboBox*>(widget);
            break;
        case SettingKind::Flag:
            control.box = qobject_cast<QCheckBox*>(widget);
            break;
        }
        // Caught at the first start of any build: a setting that silently
        // read and wrote nothing would lose the player's value.
        if (!control.edit && !control.list && !control.box)
            qFatal("The settings catalogue names %s, which the window has not as a control of its kind", row.control);
        m_controls.insert(name, control);
    }
}

QString FormSettingControls::text(const QString& control) const
{
    const Bound bound = this->bound(control);
    if (bound.edit)
        return bound.edit->text();
    if (bound.list)
        return bound.list->currentText();
    return {};
}

void FormSettingControls::setText(const QString& control, const QString& text)
{
    const Bound bound = this->bound(control);
    // A long value shows from its start after every load, also when the
    // field already held that text scrolled to its end.
    if (QLineEdit* edit = bound.edit) {
        if (edit->text() != text)
            edit->setText(text);
        edit->setCursorPosition(0);
    } else if (QComboBox* list = bound.list) {
        if (list->currentText() != text) {
            // An exact item becomes the selection; any other text is shown
            // as it is, with nothing selected.
            const int item = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (item >= 0) {
                list->setCurrentIndex(item);
            } else {
                list->setCurrentIndex(-1);
                list->setEditText(text);
            }
        }
        list->lineEdit()->setCursorPosition(0);
    }
}

bool FormSettingControls::isChecked(const QString& control) const
{
    const QCheckBox* box = bound(control).box;
    return box && box->isChecked();
}

void FormSettingControls::setChecked(const QString& control, bool checked)
{
    if (QCheckBox* box = bound(control).box)
        box->setChecked(checked);
}
