// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The all-settings window's question for a key to add: its section (one of
// the file's, or a new one, which goes at the end of the file), its name
// and its value. Names the file cannot hold (IsSectionName, IsKeyName) and
// the main window's keys are refused with a note and the dialog stays open.

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

class AddKeyDialog : public QDialog {
    Q_OBJECT
public:
    AddKeyDialog(const QStringList& sections, const QString& section, QWidget* parent);

    QString section() const;
    QString key() const;
    QString value() const;

    void accept() override;

private:
    QComboBox* m_section;
    QLineEdit* m_key;
    QLineEdit* m_value;
    QLabel* m_problem;
    QDialogButtonBox* m_buttons;
};
