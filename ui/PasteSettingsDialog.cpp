// SPDX-License-Identifier: GPL-3.0-or-later
#include "PasteSettingsDialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Shows what pasted l2.ini lines would do to the loaded file before any of them is made an edit.
// Each change of the upper box runs showSteps(), which reads the text, plans it against the model
// and then sets the steps, the problem label, the kept keys and the OK button together, so that
// they describe the same text. The model is only read here; the caller takes keys() once the
// dialog is accepted. It is held by reference, so it must outlive the dialog.
PasteSettingsDialog::PasteSettingsDialog(const AllSettingsModel& model, QWidget* parent)
    : QDialog(parent)
    , m_model(model)
    , m_text(new QPlainTextEdit(this))
    , m_steps(new QPlainTextEdit(this))
    , m_problem(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("pasteSettingsDialog"));
    setWindowTitle(tr("Paste settings"));
    auto* intro = new QLabel(tr("Paste the lines a server's guide gives for l2.ini: [Section] lines and Key=Value "
                                "lines. Lines starting with “;” are left out."),
                             this);
    intro->setObjectName(QStringLiteral("pasteIntro"));
    intro->setWordWrap(true);
    auto* stepsHeading = new QLabel(tr("What these lines do to l2.ini:"), this);
    stepsHeading->setObjectName(QStringLiteral("pasteStepsHeading"));
    m_text->setObjectName(QStringLiteral("pasteText"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_steps->setObjectName(QStringLiteral("pasteSteps"));
    m_steps->setReadOnly(true);
    m_steps->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_problem->setObjectName(QStringLiteral("pasteProblem"));
    m_problem->setWordWrap(true);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Make these changes"));
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("pasteOk"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_text, &QPlainTextEdit::textChanged, this, &PasteSettingsDialog::showSteps);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    // The two text boxes have the same stretch, so they share the extra height equally when the
    // dialog grows.
    layout->addWidget(m_text, 1);
    layout->addWidget(stepsHeading);
    layout->addWidget(m_steps, 1);
    layout->addWidget(m_problem);
    layout->addWidget(m_buttons);
    resize(640, 480);

    if (const QClipboard* clipboard = QGuiApplication::clipboard(); clipboard && !clipboard->text().isEmpty())
        m_text->setPlainText(clipboard->text());
    // Filling the box has already run this through textChanged, but with an empty clipboard no
    // signal comes, and without this call the OK button would start enabled over an empty text.
    showSteps();
    // Lines taken from the clipboard that can be made edits: Enter confirms
    // them once the player has read the steps; otherwise the text has the
    // keyboard.
    QPushButton* ok = m_buttons->button(QDialogButtonBox::Ok);
    if (ok->isEnabled())
        ok->setFocus();
    else
        m_text->setFocus();
}

// Each line's step, or the reason nothing can be done, as the text changes.
void PasteSettingsDialog::showSteps()
{
    const PastedSettings read = ReadPastedSettings(m_text->toPlainText());
    // A text that could not be read gets an empty plan, so the steps box is cleared and the
    // reader's problem is the one shown. The plan's own problem counts only when the reading had
    // none.
    const PastePlan plan = read.problem.isEmpty() ? PlanPaste(read.keys, m_model) : PastePlan{};
    QString problem = read.problem.isEmpty() ? plan.problem : read.problem;
    if (m_text->toPlainText().trimmed().isEmpty())
        problem.clear();  // nothing typed yet is not a fault
    QStringList lines;
    for (const PasteStep& step : plan.steps)
        lines << PasteStepLine(step);
    m_steps->setPlainText(lines.join(u'\n'));
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    // A refused text leaves no keys behind, not even those of the text before it. Keys without a
    // problem are kept even when the plan changes nothing; then only the disabled button keeps
    // them from being confirmed.
    m_keys = problem.isEmpty() ? read.keys : QList<PastedKey>{};
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty() && plan.changesSomething());
}
