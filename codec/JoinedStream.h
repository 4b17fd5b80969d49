// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stream the blocks carry: the plain text's length (4 bytes,
// little-endian), then the text as a zlib stream (RFC 1950).

#include "CodecProblems.h"

#include <QByteArray>
#include <QByteArrayView>

// The largest text the codec writes or reads back. A settings file is a few
// kilobytes; the cap keeps a forged length field from costing gigabytes.
constexpr qsizetype kMaxTextSize = 16 * 1024 * 1024;

// The zlib level the codec writes with: zlib's own default, so the output is
// the same as other writers that take the default.
constexpr int kZlibLevel = 6;

// Length + zlib stream of a text of at most kMaxTextSize bytes.
QByteArray MakeJoinedStream(QByteArrayView text);

struct JoinedText {
    DecodeProblem problem = DecodeProblem::None;
    QByteArray text;
};

// The text of a joined stream, when the stream inflates to exactly the
// stated length and nothing follows it. Memory grows with what actually
// inflates, never with what the length field claims.
JoinedText ReadJoinedStream(QByteArrayView joined);
