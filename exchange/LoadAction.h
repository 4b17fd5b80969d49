// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load action: choose the game folder, copy its settings file here, have
// the codec decode it (the player's tool or the own codec, CodecChoice.h),
// fill the sixteen controls. A game file kept as plain INI text
// (IsPlainGameFile) is taken as it is: no codec runs.

#include "ActionPrompts.h"
#include "ExchangeSession.h"
#include "WorkFolder.h"
#include <functional>

class SettingControls;

enum class LoadOutcome { Loaded, Cancelled, Failed, Stopped };

// setLinkCaption receives the chosen folder (shown in place of the link).
// work is where the local copy, the working files and the player's codec
// tool, if any, are.
LoadOutcome RunLoadAction(const WorkFolder& work, ExchangeSession& session, FolderPrompt& prompt,
                          ActionReporter& reporter, SettingControls& controls,
                          const std::function<void(const QString&)>& setLinkCaption);
