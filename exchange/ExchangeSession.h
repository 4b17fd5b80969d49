// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the load action keeps for the save action.

#include "Codec.h"
#include "DecodedSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class AllSettingsModel;

struct ExchangeSession {
    QString GameIniPath;                    // the game's settings file after a completed load
    QString LocalIniPath;                   // the work folder's "l2.ini"
    QStringList DecodeParameters;           // {"-s", "l2.ini"}
    QString CodecToolPath;                  // the work folder's "l2encdec.exe"
    CodecKind codec = CodecKind::OwnCodec;  // who does the current action's codec jobs (CodecChoice.h)

    QString lastChosenFolder;                 // where the next folder prompt starts
    bool loadCompleted = false;               // a save is refused until a load succeeds
    QByteArray decodedBase;                   // the decoded file's bytes as the last load left them; every
                                              // save of that load writes its changes over these
    QByteArray loadedGameFile;                // the game's file as it was when it was loaded
    bool backupWritten = false;               // l2.ini.bak already holds loadedGameFile
    QByteArray gameFileAsLeft;                // the game's file as this load read it or its last save wrote
                                              // it: a save replaces the file only while it holds these bytes
    ShownSettings shownAtLoad;                // what the last load put into the controls
    bool plainGameFile = false;               // the loaded game file is plain INI text, not encoded: it is
                                              // loaded and saved as it is, without the codec
    int codecTimeLimitMs = 0;                 // 0: the default limit
    CodecRunWatch* runWatch = nullptr;        // the window's: shows long runs, lets the player stop them
    const CodecKeys* ownCodecKeys = nullptr;  // the own codec's keys; nullptr for BuiltInCodecKeys()
    ShownSettings shownAtLastSave;            // what the controls showed at this load's last save
    QByteArray writtenAtLastSave;             // the decoded file that save wrote (valid once backupWritten)
    QString restorableGameFile;               // the game's file the work folder's restore copy belongs to
                                              // (RestoreAction.h); empty: nothing to restore
    QString restoreFolder;                    // the folder loaded for it, loaded again after a restore
    bool restoreCopyPlain = false;            // the restore copy is plain INI text, not encoded
    AllSettingsModel* allSettings = nullptr;  // the all-settings window's edits of the other keys, saved
                                              // with the sixteen; nullptr: none
    bool restoreRedoesSave = false;           // the restore copy is the file a save wrote, an undo took back
};
