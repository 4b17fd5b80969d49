// SPDX-License-Identifier: GPL-3.0-or-later
// The language link: a click makes the window speak the other language at
// once and remembers it for later runs. Like the other links it takes no
// click while an action runs (ActionRunner.cpp blocks the window's input).

#include "MainWindow.h"

#include "Language.h"
#include "RememberedLanguage.h"

void MainWindow::switchLanguage()
{
    const Language other = CurrentLanguage() == Language::Russian ? Language::English : Language::Russian;
    if (!ApplyLanguage(other))
        return;  // the translation could not be installed: the window stays as it is
    RememberLanguage(other);
    // At once, not when Qt's LanguageChange events arrive (which repeat it).
    retranslate();
}
