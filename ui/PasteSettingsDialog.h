// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The all-settings window's dialog for a server's lines: a text box
// (filled from the clipboard when it holds text) for lines in l2.ini's own
// form, and below it, before anything changes, what each line would do to
// the loaded file (PastedSettings), or why the text is refused. Only lines
// that change something can be confirmed; the window then makes them edits.

#include "PastedSettings.h"

#include <QDialog>

class AllSettingsModel;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;

class PasteSettingsDialog : public QDialog {
    Q_OBJECT
public:
    PasteSettingsDialog(const AllSettingsModel& model, QWidget* parent);

    // The keys the text holds (none when it is refused).
    const QList<PastedKey>& keys() const { return m_keys; }

private:
    void showSteps();

    const AllSettingsModel& m_model;
    QPlainTextEdit* m_text;
    QPlainTextEdit* m_steps;
    QLabel* m_problem;
    QDialogButtonBox* m_buttons;
    QList<PastedKey> m_keys;
};
