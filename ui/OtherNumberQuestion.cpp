// SPDX-License-Identifier: GPL-3.0-or-later
#include "OtherNumberQuestion.h"

#include "Dialogs.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The lookup happens at run time through a variable, which lupdate cannot read, so each caller
// marks its literal with QT_TRANSLATE_NOOP in this same context.
QString OtherNumberText(const char* text)
{
    return QCoreApplication::translate("OtherNumberQuestion", text);
}

}  // namespace

// Blocks until the player answers. Only a press of the "Use" button gives UseTyped; leaving the
// box any other way keeps the file's own number or returns to typing.
OtherNumberAnswer AskAboutOtherNumber(QWidget* owner, const QString& filesOwn, const QString& typed)
{
    // One arg() call fills both places in a single pass: with filesOwn "111" and typed "413", each
    // %1 becomes 111 and each %2 becomes 413.
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate(kDialogsContext, kNumberPromptTitle),
                    OtherNumberText(
                        QT_TRANSLATE_NOOP("OtherNumberQuestion",
                                          "Your game's settings file has the format number %1, and you typed %2.\n"
                                          "A game reads its settings file only in its own format: written with "
                                          "%2, the file may not be read by your game, which then starts with its "
                                          "default settings or does not start. Keep %1 unless your game's server "
                                          "asks for another number."))
                        .arg(filesOwn, typed),
                    QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("otherNumberQuestion"));
    box.setFont(DialogFont());
    QPushButton* keep = box.addButton(OtherNumberText(QT_TRANSLATE_NOOP("OtherNumberQuestion", "Keep %1"))
                                          .arg(filesOwn),
                                      QMessageBox::AcceptRole);
    keep->setObjectName(QStringLiteral("keepOwnNumberButton"));
    // Here %1 is the typed number, which is %2 in the message above.
    QPushButton* use = box.addButton(OtherNumberText(QT_TRANSLATE_NOOP("OtherNumberQuestion", "Use %1")).arg(typed),
                                     QMessageBox::DestructiveRole);
    use->setObjectName(QStringLiteral("useTypedNumberButton"));
    QPushButton* back = box.addButton(OtherNumberText(QT_TRANSLATE_NOOP("OtherNumberQuestion", "Back")),
                                      QMessageBox::RejectRole);
    back->setObjectName(QStringLiteral("backToNumberButton"));
    box.setDefaultButton(keep);
    // Escape or closing the box counts as "Back", so dismissing the question picks neither number.
    box.setEscapeButton(back);
    box.exec();
    // Compared by button, since exec() returns an opaque value for buttons added by hand.
    if (box.clickedButton() == keep)
        return OtherNumberAnswer::KeepFilesOwn;
    if (box.clickedButton() == use)
        return OtherNumberAnswer::UseTyped;
    return OtherNumberAnswer::TypeAgain;
}
