// SPDX-License-Identifier: GPL-3.0-or-later
// Routing Qt's events to the window's handlers: clicks on the links, hovers
// on the help sources, and presses, moves and releases on the picture.

#include "MainWindow.h"

#include "Controls.h"

#include <QLabel>
#include <QMouseEvent>

void MainWindow::wireEvents()
{
    wireHelpSources();
    m_exitLink->installEventFilter(this);
    m_languageLink->installEventFilter(this);
    m_backgroundPicture->installEventFilter(this);
    wireWorkFolderLine();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_backgroundPicture)
        return pictureEvent(event);
    const bool handledAsLink = linkEvent(watched, event);
    const bool handledAsHover = hoverEvent(watched, event);
    return handledAsLink || handledAsHover || QWidget::eventFilter(watched, event);
}

// A click is a left press and a left release over the same link.
bool MainWindow::linkEvent(QObject* watched, QEvent* event)
{
    if (watched != m_loadLink && watched != m_saveLink && watched != m_exitLink && watched != m_languageLink
        && watched != m_undoLink && watched != m_workFolderLine)
        return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick
        && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() != QEvent::MouseButtonRelease) {
        m_pressedLink = watched;
        return true;
    }
    const bool inside = static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    const bool click = m_pressedLink == watched && inside;
    m_pressedLink = nullptr;
    if (click)
        linkClicked(watched);
    return true;
}

void MainWindow::linkClicked(const QObject* link)
{
    if (link == m_loadLink)
        startLoad();
    else if (link == m_saveLink)
        startSave();
    else if (link == m_languageLink)
        switchLanguage();
    else if (link == m_undoLink)
        startRestore();
    else if (link == m_workFolderLine)
        openWorkFolder();
    else
        exitProgram();
}

// Leaving any watched control (a help source, the exit or the language link)
// brings the resting text back; moving over a help source shows its help.
bool MainWindow::hoverEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        m_hoveredHelpSource = nullptr;
        showRestingText();
    } else if (event->type() == QEvent::MouseMove) {
        m_hoveredHelpSource = m_helpSources.contains(watched) ? watched : nullptr;
        showHelpFor(watched);
    }
    return false;
}

// The picture lies at (-offset, -offset) in the window, so the coordinates
// of its events are already picture coordinates.
bool MainWindow::pictureEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        startDrag(mouse->button(), mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        dragTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        endDrag();
        return true;
    default:
        return false;
    }
}
