// SPDX-License-Identifier: GPL-3.0-or-later
#include "AddKeyDialog.h"

#include "AllSettingsModel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Asks for a section, key and value and closes with success once all three pass the checks. The
// getters trim the fields, and accept tests what the getters return, so the caller reads exactly
// the texts that were checked. The dialog adds nothing to the settings itself; its caller takes
// the three values after acceptance.
AddKeyDialog::AddKeyDialog(const QStringList& sections, const QString& section, QWidget* parent)
    : QDialog(parent)
    , m_section(new QComboBox(this))
    , m_key(new QLineEdit(this))
    , m_value(new QLineEdit(this))
    , m_problem(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("addKeyDialog"));
    setWindowTitle(tr("Add a key"));
    m_section->setObjectName(QStringLiteral("addKeySection"));
    m_section->setEditable(true);
    // A typed section stays in the edit field; Enter does not add it to the list.
    m_section->setInsertPolicy(QComboBox::NoInsert);
    m_section->addItems(sections);
    // Must follow addItems, which makes the first entry current in an empty box. As the box is
    // editable, the text needs no matching entry, and an empty section leaves the field blank.
    m_section->setCurrentText(section);
    m_key->setObjectName(QStringLiteral("addKeyName"));
    m_value->setObjectName(QStringLiteral("addKeyValue"));
    m_problem->setObjectName(QStringLiteral("addKeyProblem"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Add"));
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("addKeyOk"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // Goes to this class's accept, so the checks run before the dialog can close.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &AddKeyDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* note = new QLabel(tr("A section l2.ini lacks is added at its end. A key the section already holds is "
                               "shown instead of added twice."),
                            this);
    note->setObjectName(QStringLiteral("addKeyNote"));
    note->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(tr("Section:"), m_section);
    form->addRow(tr("Key:"), m_key);
    form->addRow(tr("Value:"), m_value);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);
    setMinimumWidth(460);
    m_key->setFocus();
}

QString AddKeyDialog::section() const
{
    return m_section->currentText().trimmed();
}

// Spaces around the name are dropped before it is checked or handed out: " Key " gives "Key".
QString AddKeyDialog::key() const
{
    return m_key->text().trimmed();
}

QString AddKeyDialog::value() const
{
    return m_value->text().trimmed();
}

void AddKeyDialog::accept()
{
    // The first failed check decides the message, so one problem shows at a time. The main
    // window's keys are looked up after both names have passed.
    QString problem;
    if (!IsSectionName(section()))
        problem = tr("A section needs a name without “[” or “]”.");
    else if (!IsKeyName(key()))
        problem = tr("A key needs a name without “=”, “[”, “]” or “;”.");
    else if (AllSettingsModel::IsMainWindowKey(section(), key()))
        problem = tr("%1 is a setting of the main window: set it there.").arg(key());
    else if (!IsOneLineValue(value()))
        problem = tr("A value must be one line.");
    // An empty problem also hides a note left by an earlier try.
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    // Otherwise the dialog stays open with the typed texts untouched, ready to be corrected.
    if (problem.isEmpty())
        QDialog::accept();
}
