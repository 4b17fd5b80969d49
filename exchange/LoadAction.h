#pragma once
// The load action: choose the game folder, copy its settings file here, have
// the codec tool decode it, fill the sixteen controls.

#include "ActionPrompts.h"
#include "ExchangeSession.h"
#include <functional>

class SettingControls;

enum class LoadOutcome { Loaded, Cancelled, Failed, Stopped };

// setLinkCaption receives the chosen folder (shown in place of the link).
LoadOutcome RunLoadAction(ExchangeSession& session, FolderPrompt& prompt,
                          ActionReporter& reporter, SettingControls& controls,
                          const std::function<void(const QString&)>& setLinkCaption);
