// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowEnvironment.h"

#include "RememberedGameFolder.h"
#include "RememberedLanguage.h"
#include "WorkFolderRule.h"

MainWindowEnvironment ProgramEnvironment()
{
    // The values follow the struct's member order; value_or always yields a language, so that
    // member is never empty here.
    return {WorkFolderFor(RunTimeWorkFolderRule()), RememberedGameFolder(),
            RememberedLanguage().value_or(SystemLanguage())};
}
