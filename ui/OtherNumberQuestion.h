// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question when the number typed in the number prompt is not the one
// the game's file is encoded with.

#include "ActionPrompts.h"

#include <QString>

class QWidget;

// Says what another number means (the game may not read the file) and asks
// (the box "otherNumberQuestion"): keep the file's own number
// ("keepOwnNumberButton", the default), use the typed one
// ("useTypedNumberButton"), or go back to the number ("backToNumberButton",
// also Escape).
OtherNumberAnswer AskAboutOtherNumber(QWidget* owner, const QString& filesOwn, const QString& typed);
