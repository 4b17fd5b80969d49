// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question before changes that are not saved would be lost: before the
// program ends, or before another folder's settings replace them.

#include "ChangeList.h"

class QWidget;

enum class UnsavedAnswer { Save, Drop, Stay };
enum class UnsavedQuestionKind { Leaving, LoadingAnother };

// Lists the changes (the label "unsavedList" in the dialog
// "unsavedChangesDialog") and asks: "Save..." ("saveChangesButton", the
// default: the usual save with its number prompt), leave or load without
// saving ("dropChangesButton"), or stay ("stayButton", also Escape and the
// window's close button).
UnsavedAnswer AskAboutUnsavedChanges(QWidget* owner, const ChangeList& changes, UnsavedQuestionKind kind);
