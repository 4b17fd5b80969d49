// SPDX-License-Identifier: GPL-3.0-or-later
// The language link: a click opens a short menu of every language the
// program speaks, each named in itself, the current one checked; a choice
// makes the window speak it at once and remembers it for later runs. Like
// the other links it takes no click while an action runs (ActionRunner.cpp
// blocks the window's input).

#include "MainWindow.h"

#include "Language.h"
#include "RememberedLanguage.h"

#include <QActionGroup>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>

#include <algorithm>

QString LanguageLinkText()
{
    // A name with a country keeps only the language on the link
    // ("Português (Brasil)" shows "Português"); the menu names it in full.
    // The small triangle says that a menu opens.
    const QString name = LanguageOwnName(CurrentLanguage());
    return name.section(QStringLiteral(" ("), 0, 0) + QStringLiteral(" \u25BE");
}

void MainWindow::showLanguageLinkText()
{
    // As wide as its row in the link table says (the exit link's width, its
    // twin), unless the name needs more: then it grows to the left, into the
    // bare picture, and keeps its right edge beside the exit link.
    static constexpr int kMargin = 4;
    const int rowWidth = m_links.value(m_languageLink)->fixedSize.width();
    const QString text = LanguageLinkText();
    const int width = std::max(rowWidth, m_languageLink->fontMetrics().horizontalAdvance(text) + 2 * kMargin);
    const QRect place = m_languageLink->geometry();
    m_languageLink->setGeometry(place.right() + 1 - width, place.y(), width, place.height());
    m_languageLink->setText(text);
}

void MainWindow::switchLanguage()
{
    auto* menu = findChild<QMenu*>(QStringLiteral("languageMenu"), Qt::FindDirectChildrenOnly);
    if (menu == nullptr) {
        // Made once: the names do not change with the window's language.
        menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("languageMenu"));
        auto* group = new QActionGroup(menu);
        group->setExclusive(true);
        for (Language language : Languages()) {
            QAction* action = menu->addAction(LanguageOwnName(language));
            action->setObjectName(QStringLiteral("language_") + LanguageCode(language));
            action->setCheckable(true);
            group->addAction(action);
            connect(action, &QAction::triggered, this, [this, language] {
                // The language spoken already is still the player's choice to keep.
                if (language != CurrentLanguage() && !ApplyLanguage(language))
                    return;  // no translation: the window stays as it is
                RememberLanguage(language);
                // At once, not when Qt's LanguageChange events arrive (which repeat it).
                retranslate();
            });
        }
    }
    for (QAction* action : menu->actions())
        action->setChecked(action->objectName() == QStringLiteral("language_") + LanguageCode(CurrentLanguage()));
    // Just below the link, its left edges on the link's.
    menu->popup(m_languageLink->mapToGlobal(QPoint(0, m_languageLink->height())));
}
