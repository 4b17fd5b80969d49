// SPDX-License-Identifier: GPL-3.0-or-later
#include "Codec.h"

#include "CodecTool.h"
#include "ExchangeMessages.h"
#include "OwnCodec.h"
#include "WorkFolder.h"

// Sends a codec request to the tool runner or the own codec by its kind, and passes a stop request
// on to the watch's listeners.
QString CodecName(CodecKind kind)
{
    return kind == CodecKind::PlayersTool ? QString::fromLatin1(kCodecToolName) : ExchangeMessages::ownCodecName();
}

void CodecRunWatch::requestStop()
{
    // Set before the signal goes out, so a slot that asks stopRequested() already gets true.
    m_stopRequested = true;
    emit stopRequestedNow();
}

CodecResult RunCodec(const CodecRequest& request)
{
    return request.codec == CodecKind::PlayersTool ? RunCodecTool(request) : RunOwnCodec(request);
}
