// SPDX-License-Identifier: GPL-3.0-or-later
// The window's links, one row each: where it lies and where in the stack of
// windowless controls, its text, its help text (if the help panel shows
// one for it) and what a click on it does. A new link is a new row.

#include "MainWindow.h"

#include "Controls.h"
#include "NativePath.h"
#include "SettingsCatalogue.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

constexpr QRgb kDisabledLinkColour = 0xa0a0a0;

// The exit link and its twin, the language link: the language link grows
// from this width only when its text needs more (MainWindowLanguage.cpp).
constexpr QSize kTopLinkSize(73, 19);
constexpr QPoint kExitLinkPlace(724, 6);

}  // namespace

// Links are drawn in the link colour and font (the work folder line in its
// own grey), with a hand cursor, and grey while disabled (only the undo link
// ever is). The rows are written in the class's own functions below, so that
// their lambdas may read the window's state; their order is the table's.
const std::vector<MainWindow::WindowLink>& MainWindow::windowLinks()
{
    static const std::vector<WindowLink> links = [] {
        std::vector<WindowLink> rows;
        for (const std::vector<WindowLink>& part : {loadAndSaveLinks(), topLinks(), undoAndAllSettingsLinks()})
            rows.insert(rows.end(), part.begin(), part.end());
        return rows;
    }();
    return links;
}

// The load link with the work folder line under it, and the save link.
std::vector<MainWindow::WindowLink> MainWindow::loadAndSaveLinks()
{
    return {
        {"loadLink",
         {16, 24},
         "backgroundPicture",
         {353, 17},
         Qt::AlignLeft,
         [](const MainWindow& window) {
             // Once a load chose a folder, the link names it (cut at its
             // right edge when long).
             return window.m_shownGameFolder.isEmpty()
                        ? QCoreApplication::translate("MainWindow", "1. Choose the game folder...")
                        : NativePath(window.m_shownGameFolder);
         },
         [] { return ActionLinkHelp("loadLink"); },
         &MainWindow::m_loadLink,
         [](MainWindow& window) { window.startLoad(); }},
        // The work folder, where the program keeps its working copies: a
        // click opens it in the file manager (MainWindowWorkFolder.cpp).
        {"workFolderLine",
         {16, 40},
         "loadLink",
         {},
         Qt::AlignLeft,
         [](const MainWindow& window) { return NativePath(window.m_workFolder.path()); },
         nullptr,
         &MainWindow::m_workFolderLine,
         [](MainWindow& window) { window.openWorkFolder(); },
         LinkLook::FolderLine,
         &WorkFolderTip},
        {"saveLink",
         {24, 475},
         "miscRule",
         {},
         Qt::AlignLeft,
         [](const MainWindow&) { return QCoreApplication::translate("MainWindow", "2. Save and encode"); },
         [] { return ActionLinkHelp("saveLink"); },
         &MainWindow::m_saveLink,
         [](MainWindow& window) { window.startSave(); }},
    };
}

// The exit link in the top right corner, and the language link, its twin,
// just left of it.
std::vector<MainWindow::WindowLink> MainWindow::topLinks()
{
    return {
        {"exitLink", kExitLinkPlace, "vsyncHelpMark", kTopLinkSize, Qt::AlignHCenter,
         [](const MainWindow&) { return QCoreApplication::translate("MainWindow", "Exit"); }, nullptr,
         &MainWindow::m_exitLink, [](MainWindow& window) { window.exitProgram(); }},
        {"languageLink",
         {kExitLinkPlace.x() - kTopLinkSize.width(), kExitLinkPlace.y()},
         "exitLink",
         kTopLinkSize,
         Qt::AlignHCenter,
         [](const MainWindow&) { return LanguageLinkText(); },
         nullptr,
         &MainWindow::m_languageLink,
         [](MainWindow& window) { window.switchLanguage(); }},
    };
}

// The links of the bottom line: undo, and every key of the file.
std::vector<MainWindow::WindowLink> MainWindow::undoAndAllSettingsLinks()
{
    return {
        // Under the save link, in the same column; enabled only when there is
        // something to restore (MainWindowSafety.cpp).
        {"undoLink",
         {24, 500},
         nullptr,
         {},
         Qt::AlignLeft,
         [](const MainWindow& window) { return window.undoLinkText(); },
         nullptr,
         &MainWindow::m_undoLink,
         [](MainWindow& window) { window.startRestore(); }},
        // Every key of the loaded file, in a window of its own.
        {"allSettingsLink",
         {340, 500},
         nullptr,
         {},
         Qt::AlignLeft,
         [](const MainWindow&) { return QCoreApplication::translate("MainWindow", "All settings..."); },
         [] {
             return QCoreApplication::translate("MainWindow",
                                                "Every key of the loaded file: find one by name and change it, "
                                                "then save with “2. Save and encode”.");
         },
         nullptr,
         [](MainWindow& window) { window.openAllSettings(); }},
    };
}

void MainWindow::addLinks()
{
    for (const WindowLink& row : windowLinks()) {
        const bool folderLine = row.look == LinkLook::FolderLine;
        QLabel* link = addLabel(row.name, row.place, QString(), folderLine ? FolderFont() : LinkFont());
        SetTextColour(link, QColor::fromRgb(folderLine ? kFolderColour : kLinkColour));
        QPalette palette = link->palette();
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgb(kDisabledLinkColour));
        link->setPalette(palette);
        link->setCursor(Qt::PointingHandCursor);
        if (!row.fixedSize.isEmpty()) {
            link->resize(row.fixedSize);
            link->setWordWrap(false);
            link->setAlignment(row.alignment | Qt::AlignTop);
        }
        if (row.member)
            this->*row.member = link;
        // Clicks (MainWindowEvents.cpp), and the pointer leaving it brings
        // the help panel's resting text back.
        link->setMouseTracking(row.help != nullptr);
        link->installEventFilter(this);
        m_links.insert(link, &row);
    }
}

// Each link lies right above the control its row names, or above every
// other windowless control; the windowed controls stay above them all.
void MainWindow::stackLinks(QWidget* firstWindowed)
{
    for (const WindowLink& row : windowLinks()) {
        auto* link = findChild<QLabel*>(QLatin1String(row.name), Qt::FindDirectChildrenOnly);
        if (!row.drawnAbove) {
            link->stackUnder(firstWindowed);
            continue;
        }
        auto* below = findChild<QWidget*>(QLatin1String(row.drawnAbove), Qt::FindDirectChildrenOnly);
        if (!below)
            qFatal("The link %s is to lie above %s, which the window has not", row.name, row.drawnAbove);
        const QObjectList siblings = children();
        const qsizetype next = siblings.indexOf(below) + 1;
        if (next < siblings.size() && siblings[next] != link)
            link->stackUnder(static_cast<QWidget*>(siblings[next]));
    }
}

void MainWindow::retranslateLinks()
{
    for (const WindowLink& row : windowLinks()) {
        auto* link = findChild<QLabel*>(QLatin1String(row.name), Qt::FindDirectChildrenOnly);
        link->setText(row.text(*this));
        if (row.tip)
            link->setToolTip(row.tip());
        if (row.fixedSize.isEmpty())
            AutoSize(link);
    }
}

QString MainWindow::linkHelp(const QObject* link) const
{
    const WindowLink* row = m_links.value(link);
    return row && row->help ? row->help() : QString();
}

void MainWindow::linkClicked(const QObject* link)
{
    if (const WindowLink* row = m_links.value(link))
        row->action(*this);
}
