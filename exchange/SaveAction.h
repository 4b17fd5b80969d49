#pragma once
// The save action: ask for the encoding number, write the sixteen values
// into the loaded file, have the codec tool encode it, and put the result in
// place of the game's settings file without ever losing that file.

#include "ActionPrompts.h"
#include "ExchangeSession.h"

class SettingControls;

enum class SaveOutcome { Saved, Cancelled, Refused, Failed, Stopped };

// Lets EIniFileException pass to the caller when the decoded file cannot be
// written; every other failure is shown through reporter.
SaveOutcome RunSaveAction(ExchangeSession& session, NumberPrompt& prompt,
                          ActionReporter& reporter, const SettingControls& controls);
