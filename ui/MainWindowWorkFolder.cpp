// SPDX-License-Identifier: GPL-3.0-or-later
// The work folder line: the grey path under the load link is the work
// folder, where the program keeps its working copies. Its tip says so, and a
// click opens the folder in the system's file manager, so that a player can
// put the codec tool there or look at the copies.

#include "MainWindow.h"

#include "NativePath.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>

namespace {

// Two short lines: a tip does not wrap by itself.
const char* const kWorkFolderTip = QT_TRANSLATE_NOOP(
    "MainWindow", "The work folder, where Quellmark keeps its working copies.\nClick to open it in the file manager.");
const char* const kWorkFolderNotOpened =
    QT_TRANSLATE_NOOP("MainWindow",
                      "The work folder %1 could not be opened in a file manager. Open it yourself to look inside.");

}  // namespace

MainWindow::FolderOpener MainWindow::systemFolderOpener()
{
    return [](const QUrl& folder) { return QDesktopServices::openUrl(folder); };
}

void MainWindow::setFolderOpener(FolderOpener opener)
{
    m_folderOpener = std::move(opener);
}

QString MainWindow::WorkFolderTip()
{
    return tr(kWorkFolderTip);
}

// A folder that is not there (removed while the program ran) is not handed
// to a file manager, which would show an error of its own or nothing.
void MainWindow::openWorkFolder()
{
    const QString folder = m_workFolder.path();
    if (!QFileInfo(folder).isDir() || !m_folderOpener(QUrl::fromLocalFile(folder)))
        m_reporter->showError(tr(kWorkFolderNotOpened).arg(NativePath(folder)));
}
