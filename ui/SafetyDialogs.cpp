// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafetyDialogs.h"

#include "Dialogs.h"
#include "NativePath.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// While an action runs the busy cursor is set for the whole program; a
// question the player must answer shows the usual pointer.
class BusyCursorLifted {
public:
    BusyCursorLifted()
        : m_busy(QGuiApplication::overrideCursor() != nullptr)
    {
        if (m_busy)
            QGuiApplication::restoreOverrideCursor();
    }
    ~BusyCursorLifted()
    {
        if (m_busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    BusyCursorLifted(const BusyCursorLifted&) = delete;
    BusyCursorLifted& operator=(const BusyCursorLifted&) = delete;

private:
    bool m_busy;
};

QPushButton* NewButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

bool RealRestorePrompt::confirmRestore(const QString& gameIniPath)
{
    const BusyCursorLifted lifted;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quellmark"),
                    QCoreApplication::translate("RestoreAction",
                                                "Put back the game's settings file %1 as it was before the last "
                                                "save?\nThe file as it is now is kept as %2, so this too can be "
                                                "undone.")
                        .arg(NativePath(gameIniPath), BackupFileName()),
                    QMessageBox::NoButton, m_owner);
    box.setObjectName(QStringLiteral("restoreQuestion"));
    box.setFont(DialogFont());
    QPushButton* restore = box.addButton(QCoreApplication::translate("RestoreAction", "Restore"),
                                         QMessageBox::AcceptRole);
    restore->setObjectName(QStringLiteral("restoreButton"));
    QPushButton* cancel = box.addButton(QCoreApplication::translate("RestoreAction", "Cancel"),
                                        QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelRestoreButton"));
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == restore;
}

bool AskLoadAgainAfterChangeElsewhere(QWidget* owner, const QString& gameIniPath, const ChangeList& yours)
{
    const BusyCursorLifted lifted;
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("changedElsewhereQuestion"));
    dialog.setWindowTitle(QStringLiteral("Quellmark"));
    dialog.setFont(DialogFont());

    QStringList lines{QCoreApplication::translate("SafetyDialogs",
                                                  "Another program (a game update, or the game itself) changed the "
                                                  "game's settings file %1 since Quellmark loaded it. Saving now "
                                                  "would take that change back, so nothing was saved.")
                          .arg(NativePath(gameIniPath)),
                      QString(), QCoreApplication::translate("SafetyDialogs", "Your changes:")};
    for (const SettingChange& change : yours)
        lines << ChangeLine(change);
    lines << QString()
          << QCoreApplication::translate("SafetyDialogs",
                                         "Load the file again as it is now and set your changes on it again? The "
                                         "game's file changes only when you save.");
    auto* list = new QLabel(lines.join(QLatin1Char('\n')), &dialog);
    list->setObjectName(QStringLiteral("yourChangesList"));
    list->setTextFormat(Qt::PlainText);
    list->setWordWrap(true);

    QPushButton* loadAgain = NewButton(QCoreApplication::translate("SafetyDialogs", "Load again with my changes"),
                                       "loadAgainButton", &dialog);
    loadAgain->setDefault(true);
    QPushButton* keep = NewButton(QCoreApplication::translate("SafetyDialogs", "Cancel"), "keepAsItIsButton", &dialog);
    QObject::connect(loadAgain, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(keep, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(loadAgain);
    buttons->addWidget(keep);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addLayout(buttons);
    return dialog.exec() == QDialog::Accepted;
}

QString LoadedAgainNote(const QString& gameIniPath, const ChangeList& notSetAgain)
{
    QString note = QCoreApplication::translate("SafetyDialogs",
                                               "Quellmark loaded %1 again as the other program left it and set "
                                               "your changes on it again. Look them over, then save.")
                       .arg(NativePath(gameIniPath));
    if (notSetAgain.isEmpty())
        return note;
    QStringList lines{note, QString(),
                      QCoreApplication::translate("SafetyDialogs",
                                                  "These changes could not be set again; please make them again:")};
    for (const SettingChange& change : notSetAgain)
        lines << ChangeLine(change);
    return lines.join(QLatin1Char('\n'));
}

RememberedAnswer AskAboutLostChanges(QWidget* owner, const ChangeList& lost)
{
    const BusyCursorLifted lifted;
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("rememberedChangesDialog"));
    dialog.setWindowTitle(QStringLiteral("Quellmark"));
    dialog.setFont(DialogFont());

    QStringList lines{
        QCoreApplication::translate("RememberedChanges",
                                    "The game's settings file no longer holds some of the changes you saved (a game "
                                    "update may have replaced it):")};
    for (const SettingChange& change : lost)
        lines << ChangeLine(change);
    lines << QString()
          << QCoreApplication::translate("RememberedChanges",
                                         "Set them again? They show in the window, and the game's file changes "
                                         "only when you save.");
    auto* list = new QLabel(lines.join(QLatin1Char('\n')), &dialog);
    list->setObjectName(QStringLiteral("rememberedList"));
    list->setTextFormat(Qt::PlainText);

    QPushButton* setAgain = NewButton(QCoreApplication::translate("RememberedChanges", "Set them again"),
                                      "setAgainButton", &dialog);
    setAgain->setDefault(true);
    QPushButton* notNow = NewButton(QCoreApplication::translate("RememberedChanges", "Not now"), "notNowButton",
                                    &dialog);
    QPushButton* forget = NewButton(QCoreApplication::translate("RememberedChanges", "Forget these changes"),
                                    "forgetButton", &dialog);

    RememberedAnswer answer = RememberedAnswer::NotNow;
    QObject::connect(setAgain, &QPushButton::clicked, &dialog, [&] {
        answer = RememberedAnswer::SetAgain;
        dialog.accept();
    });
    QObject::connect(forget, &QPushButton::clicked, &dialog, [&] {
        answer = RememberedAnswer::Forget;
        dialog.accept();
    });
    QObject::connect(notNow, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(forget);
    buttons->addStretch();
    buttons->addWidget(setAgain);
    buttons->addWidget(notNow);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (dialog.exec() != QDialog::Accepted)
        return RememberedAnswer::NotNow;
    return answer;
}
