// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ground every fault case stands on, built on the action tests' fixture
// (its scratch folder, session, controls, prompts and reporter): a program
// folder holding the codec double as l2encdec.exe, a game folder with an
// encoded system/l2.ini and a few files of its own, and the checks that must
// hold after any fault:
//
//   - the game's settings file is byte for byte what it was, or completely
//     the new content (the loaded file with the edited values, encoded);
//   - nothing else in the game folder changed, except the backup l2.ini.bak,
//     which holds the file as it was before the save;
//   - the player was told what happened, in words that name the cause;
//   - once the fault is mended, the next load and save work.

#include "ActionTest.h"
#include "DecodedGameFile.h"
#include "RunAsNobody.h"
#include "ScopedLanguage.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace faults {

// Which action a fault case runs into.
enum class Phase { Load, Save };

// Every entry under a folder (relative path -> kind, permissions and bytes),
// to tell what an action changed there.
using FolderState = QMap<QString, QByteArray>;
FolderState CaptureFolder(const QString& folder);

class FaultScene : public ::ActionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the game folder under gameRoot (default: the scratch folder)
    // with system/l2.ini holding `decoded` encoded with kNumber, and the
    // program folder under programRoot with the double as l2encdec.exe.
    // SetUp builds no scene: each case builds its own.
    void buildScene(const QByteArray& decoded, const QString& gameRoot = {},
                    const QString& programRoot = {});

    LoadOutcome load();
    SaveOutcome save();

    // Sets the values the player "types" before a save.
    void editControls(const QString& cacheSize);

    // The double's misbehaviour, through its side file in the program folder
    // (no log of runs, unlike the action tests).
    void setTool(const QMap<QString, QString>& knobs);
    void mendTool();  // side file gone, the double back in place and executable

    // The game file as a correct save of the current controls would leave it:
    // the decoded text of the last load with the controls written into it,
    // encoded with the number the save uses. Computed before the save runs.
    QByteArray expectedSavedGameFile() const;

    // The checks after one faulty action.
    void expectGameFileWholeOrNew(const QByteArray& before, const QByteArray& newContent);
    void expectGameFolderUnchangedBesideGameFile(const FolderState& before, const QByteArray& oldGameFile);
    void expectPlayerToldFailure(const QStringList& keywords);
    void expectPlayerToldSuccess();

    // Load, edit, save, load again: all must work and the game file must
    // end up as the new content.
    void expectNextLoadAndSaveWork(const QString& cacheSize = QStringLiteral("768"));

    QString scratchPath(const QString& relative) const;

    static constexpr const char* kNumber = "413";

    QByteArray originalGameFile;
    // numberPrompt confirms the number offered (SetUp). reporter holds what
    // the player saw: the window shows errors in a box and successes as a
    // short note.

    // The fault tables name words of the Russian messages players have
    // always read (every message in English and in Russian:
    // messages/ExchangeMessagesTest.cpp).
    ScopedLanguage russian{Language::Russian};
};

} // namespace faults
