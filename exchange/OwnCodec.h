// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own codec doing a codec job (Codec.h): reads the job's input
// file, decodes or encodes it on a worker thread (codec/SettingsCodec.h)
// while the window's thread waits in a local event loop, and writes the
// output file in one piece. No process, no wine. Bad input gets its own
// message naming the file, and nothing is written.

#include "Codec.h"

CodecResult RunOwnCodec(const CodecRequest& request);

#include <QByteArray>
#include <QString>

#include <optional>

// True when the own codec can encode with this format number.
bool OwnCodecEncodesNumber(const QString& number);

// Why the own codec must not write over the game's file that was loaded as
// loadedGameFile, or nothing when it may. It may only when that file carries
// the key the own codec encodes with: a file that only the game's own key
// opens (an unmodified client's) or one in a key the own codec does not know
// would come back in a form that client cannot read. Quick enough to run on
// the window's thread.
// keys: nullptr for BuiltInCodecKeys().
std::optional<QString> OwnCodecCannotReplace(const QByteArray& loadedGameFile, const QString& gameIniPath,
                                             const QString& workFolder, const CodecKeys* keys = nullptr);
