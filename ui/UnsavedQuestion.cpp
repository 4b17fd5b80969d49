// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnsavedQuestion.h"

#include "Dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* NewUnsavedButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

QString UnsavedText(const char* text)
{
    return QCoreApplication::translate("UnsavedQuestion", text);
}

}  // namespace

UnsavedAnswer AskAboutUnsavedChanges(QWidget* owner, const ChangeList& changes, UnsavedQuestionKind kind)
{
    const bool leaving = kind == UnsavedQuestionKind::Leaving;
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("unsavedChangesDialog"));
    dialog.setWindowTitle(QStringLiteral("Quellmark"));
    dialog.setFont(DialogFont());

    QStringList lines{UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Your changes are not saved yet:"))};
    for (const SettingChange& change : changes)
        lines << ChangeLine(change);
    lines << QString()
          << (leaving ? UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Save them before you leave?"))
                      : UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Save them before you load another folder?")));
    auto* list = new QLabel(lines.join(QLatin1Char('\n')), &dialog);
    list->setObjectName(QStringLiteral("unsavedList"));
    list->setTextFormat(Qt::PlainText);

    QPushButton* save = NewUnsavedButton(UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Save...")),
                                         "saveChangesButton", &dialog);
    save->setDefault(true);
    QPushButton* drop = NewUnsavedButton(leaving
                                             ? UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Leave without saving"))
                                             : UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Load without saving")),
                                         "dropChangesButton", &dialog);
    QPushButton* stay = NewUnsavedButton(leaving ? UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Stay"))
                                                 : UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Cancel")),
                                         "stayButton", &dialog);

    UnsavedAnswer answer = UnsavedAnswer::Stay;
    QObject::connect(save, &QPushButton::clicked, &dialog, [&] {
        answer = UnsavedAnswer::Save;
        dialog.accept();
    });
    QObject::connect(drop, &QPushButton::clicked, &dialog, [&] {
        answer = UnsavedAnswer::Drop;
        dialog.accept();
    });
    QObject::connect(stay, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(drop);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(stay);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (dialog.exec() != QDialog::Accepted)
        return UnsavedAnswer::Stay;
    return answer;
}
