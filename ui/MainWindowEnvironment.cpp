#include "MainWindowEnvironment.h"

#include "RememberedGameFolder.h"
#include "WorkFolderRule.h"

MainWindowEnvironment ProgramEnvironment()
{
    return {WorkFolderFor(RunTimeWorkFolderRule()), RememberedGameFolder()};
}
