// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangesQuestion.h"

#include "Dialogs.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A button that answers the dialog with answer when clicked.
QPushButton* AnswerButton(const ChangesQuestionButton& button, ChangesAnswer answer, ChangesAnswer& chosen,
                          QDialog& dialog)
{
    auto* pushButton = new QPushButton(button.text, &dialog);
    pushButton->setObjectName(QLatin1String(button.objectName));
    // With auto-default off, Enter goes to the dialog's default button even when Tab has moved the
    // focus to another one.
    pushButton->setAutoDefault(false);
    // The answer is copied into the lambda, while chosen and dialog are references to locals of
    // AskAboutChanges, which stay alive until exec() has returned.
    QObject::connect(pushButton, &QPushButton::clicked, &dialog, [answer, &chosen, &dialog] {
        chosen = answer;
        // Every button accepts, the Escape one too, so Accepted means only that some button was
        // clicked; chosen tells which.
        dialog.accept();
    });
    return pushButton;
}

}  // namespace

ChangesAnswer AskAboutChanges(QWidget* owner, const ChangesQuestion& question)
{
    QDialog dialog(owner);
    dialog.setObjectName(QLatin1String(question.dialogName));
    dialog.setWindowTitle(QStringLiteral("Quellmark"));
    dialog.setFont(DialogFont());

    QStringList lines{question.heading};
    for (const SettingChange& change : question.changes)
        lines << ChangeLine(change);
    // The empty string leaves a blank line between the last change and the question.
    lines << QString() << question.question;
    auto* text = new QLabel(lines.join(QLatin1Char('\n')), &dialog);
    text->setObjectName(QLatin1String(question.listName));
    // Values come from files, so a value holding something like <b> must show as typed, not be
    // taken for rich text.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(question.wrapText);

    ChangesAnswer chosen = ChangesAnswer::Escape;  // also the close button's answer
    QPushButton* byDefault = AnswerButton(question.defaultButton, ChangesAnswer::Default, chosen, dialog);
    byDefault->setDefault(true);
    QPushButton* escape = AnswerButton(question.escapeButton, ChangesAnswer::Escape, chosen, dialog);

    auto* buttons = new QHBoxLayout;
    if (question.asideButton)
        buttons->addWidget(AnswerButton(*question.asideButton, ChangesAnswer::Aside, chosen, dialog));
    buttons->addStretch();
    buttons->addWidget(byDefault);
    buttons->addWidget(escape);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addLayout(buttons);
    // Unwrapped, the dialog is held at its layout's size hint, so it can't be made narrower than
    // its longest line.
    if (!question.wrapText)
        layout->setSizeConstraint(QLayout::SetFixedSize);

    // The Escape key and the close button reject the dialog without touching chosen.
    if (dialog.exec() != QDialog::Accepted)
        return ChangesAnswer::Escape;
    return chosen;
}
