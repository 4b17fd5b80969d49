// SPDX-License-Identifier: GPL-3.0-or-later
// The help panel: the speech bubble's label helpPanel shows a welcome text at
// rest and a fixed help text while the pointer moves over one of the seven
// "?" marks or a link that has one (the load, save and all-settings links).
// The marks' help texts and those of the load and save links live in the
// settings table (settings/SettingsCatalogue.h), the all-settings link's in
// the link table (MainWindowLinks.cpp); the welcome text is here.

#include "MainWindow.h"

#include "SettingsCatalogue.h"

#include <QCoreApplication>
#include <QLabel>

#include <iterator>

namespace {

// Each mark, by object name, and the setting whose help text it shows. The
// links' help texts are in the link table (MainWindowLinks.cpp).
struct HelpSource {
    const char* name;
    const char* setting;  // object name of the setting's control
};

const HelpSource kHelpSources[] = {
    {"cacheSizeHelpMark", "cacheSizeEdit"},
    {"mipBiasHelpMark", "mipBiasEdit"},
    {"terrainHelpMark", "terrainRangeEdit"},
    {"detailTexturesHelpMark", "detailTexturesBox"},
    {"tripleBufferingHelpMark", "tripleBufferingBox"},
    {"trilinearHelpMark", "trilinearBox"},
    {"vsyncHelpMark", "vsyncBox"},
};

// The help text of source in the player's language, asked for each time it
// is shown so that it follows the language the player chose last.
QString HelpTextOf(const HelpSource& source)
{
    return SettingHelp(source.setting);
}

}  // namespace

QString WelcomeText()
{
    // One line; the help panel wraps it at its width.
    return QCoreApplication::translate("HelpPanel",
                                       "Welcome to %1, which makes the Lineage II ini file easier to edit. It was "
                                       "written by Tervane. Its website is %2, and ideas and wishes are welcome at %3.")
        .arg(QStringLiteral("\"Quellmark\""), QStringLiteral("www.quellmark.example.org"),
             QStringLiteral("tervane@example.org"));
}

// Each source reports every pointer movement over it to the window.
void MainWindow::wireHelpSources()
{
    for (qsizetype row = 0; row < qsizetype(std::size(kHelpSources)); ++row) {
        const HelpSource& source = kHelpSources[row];
        QLabel* label = findChild<QLabel*>(QLatin1String(source.name), Qt::FindDirectChildrenOnly);
        if (!label)
            qFatal("The help table names %s, which the window has not", source.name);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        m_helpSources.insert(label, row);
    }
}

void MainWindow::showHelpFor(const QObject* source)
{
    const auto help = m_helpSources.constFind(source);
    if (help != m_helpSources.constEnd())
        setPanelText(HelpTextOf(kHelpSources[*help]));
    else if (const QString linkText = linkHelp(source); !linkText.isEmpty())
        setPanelText(linkText);
}

void MainWindow::showRestingText()
{
    setPanelText(WelcomeText());
}

void MainWindow::setPanelText(const QString& text)
{
    // Hover handlers run on every reported pointer movement; re-setting the
    // same text must not repaint, or the bubble would flicker.
    if (m_helpPanel->text() != text)
        m_helpPanel->setText(text);
}
