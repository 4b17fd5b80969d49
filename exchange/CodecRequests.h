// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The codec's three jobs, each built in one place: decode the local copy,
// encode the decoded file, and decode the encoded result back to check it.
// The codec is the one the action chose (session.codec); the player's tool
// is the one the load stored in the session and runs in the work folder,
// under the session's time limit. Either is followed by the session's run
// watch (the window's progress line and stop link).

#include "Codec.h"
#include "ExchangeSession.h"
#include "WorkFolder.h"

#include <QString>
#include <QStringList>

// {"-s", "l2.ini"}: the decode arguments the load stores as DecodeParameters.
QStringList DecodeArguments();

// {"-h", number, "dec-l2.ini"}, the number exactly as the player typed it.
QStringList EncodeArguments(const QString& number);

// l2.ini -> dec-l2.ini, with the session's DecodeParameters.
CodecRequest DecodeRequest(const WorkFolder& folder, const ExchangeSession& session);

// dec-l2.ini -> enc-dec-l2.ini, which must come out encoded.
CodecRequest EncodeRequest(const WorkFolder& folder, const ExchangeSession& session, const QString& number);

// enc-dec-l2.ini -> dec-enc-dec-l2.ini, to compare with what was encoded.
CodecRequest DecodeBackRequest(const WorkFolder& folder, const ExchangeSession& session);
