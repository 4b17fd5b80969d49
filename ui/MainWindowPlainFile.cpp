// SPDX-License-Identifier: GPL-3.0-or-later
// The note that the loaded game file is plain text, not encoded: a line
// between the settings and the save link, shown only while such a file's
// values are on screen, so the window of an encoded file looks as it always
// did. Its text follows the language in retranslate().

#include "MainWindow.h"

#include "Controls.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

// Under the rule that ends the settings, above the save link it explains.
constexpr QPoint kPlainFileNotePlace{24, 453};

}  // namespace

void MainWindow::addPlainFileNote()
{
    m_plainFileNote = addLabel("plainFileNote", kPlainFileNotePlace, QString(), FormFont());
    m_plainFileNote->stackUnder(m_cacheSizeEdit);  // among the windowless controls
    m_plainFileNote->hide();
    updatePlainFileNote();
}

void MainWindow::showLoadedFileKind(bool plain)
{
    m_shownFilePlain = plain;
    updatePlainFileNote();
}

void MainWindow::updatePlainFileNote()
{
    m_plainFileNote->setText(
        QCoreApplication::translate("MainWindow",
                                    "This l2.ini is plain text, not encoded: it is saved as plain text."));
    AutoSize(m_plainFileNote);
    m_plainFileNote->setVisible(m_shownFilePlain);
}
