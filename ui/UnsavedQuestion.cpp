// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnsavedQuestion.h"

#include "ChangesQuestion.h"

#include <QCoreApplication>

namespace {

// Builds a three-button question that lists the unsaved changes, and translates the button chosen
// into Save, Drop or Stay. Texts are looked up under the same context that their QT_TRANSLATE_NOOP
// marks name; if the two differed, the translations would not be found and the English source text
// would appear.
QString UnsavedText(const char* text)
{
    return QCoreApplication::translate("UnsavedQuestion", text);
}

}  // namespace

UnsavedAnswer AskAboutUnsavedChanges(QWidget* owner, const ChangeList& changes, UnsavedQuestionKind kind)
{
    // The kind changes only the wording; both kinds share the buttons' object names and the
    // mapping of answers.
    const bool leaving = kind == UnsavedQuestionKind::Leaving;
    ChangesQuestion question;
    question.dialogName = "unsavedChangesDialog";
    question.listName = "unsavedList";
    question.heading = UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Your changes are not saved yet:"));
    question.changes = changes;
    question.question = leaving ? UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Save them before you leave?"))
                                : UnsavedText(
                                    QT_TRANSLATE_NOOP("UnsavedQuestion", "Save them before you load another folder?"));
    question.defaultButton = {UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Save...")), "saveChangesButton"};
    question.escapeButton = {leaving ? UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Stay"))
                                     : UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Cancel")),
                             "stayButton"};
    question.asideButton = {{leaving ? UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Leave without saving"))
                                     : UnsavedText(QT_TRANSLATE_NOOP("UnsavedQuestion", "Load without saving")),
                             "dropChangesButton"}};
    // Only the aside button gives Drop. Escape leaves the switch and ends in Stay, as would a
    // value without a case, so changes are never given up by default.
    switch (AskAboutChanges(owner, question)) {
    case ChangesAnswer::Default:
        return UnsavedAnswer::Save;
    case ChangesAnswer::Aside:
        return UnsavedAnswer::Drop;
    case ChangesAnswer::Escape:
        break;
    }
    return UnsavedAnswer::Stay;
}
