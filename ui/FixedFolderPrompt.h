// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder prompt that answers one folder without asking: the window loads
// the folder already on screen again (after an undo, or to take up what
// another program wrote into the game's file).

#include "ActionPrompts.h"

#include <QString>

#include <utility>

class FixedFolderPrompt : public FolderPrompt {
public:
    explicit FixedFolderPrompt(QString folder)
        : m_folder(std::move(folder))
    {
    }
    std::optional<QString> askFolder(const QString&) override { return m_folder; }

private:
    QString m_folder;
};
