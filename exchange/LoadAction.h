#pragma once
// The load action: choose the game folder, copy its settings file here, have
// the codec tool decode it, fill the sixteen controls.

#include "ActionPrompts.h"
#include "ExchangeSession.h"
#include "WorkFolder.h"
#include <functional>

class SettingControls;

enum class LoadOutcome { Loaded, Cancelled, Failed, Stopped };

// setLinkCaption receives the chosen folder (shown in place of the link).
// work is where the local copy, the working files and the codec tool are.
LoadOutcome RunLoadAction(const WorkFolder& work, ExchangeSession& session, FolderPrompt& prompt,
                          ActionReporter& reporter, SettingControls& controls,
                          const std::function<void(const QString&)>& setLinkCaption);
