// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodecChoice.h"

#include "FileOps.h"

// Tests just that the tool file exists, not that it can run.
CodecKind ChooseCodec(const WorkFolder& work)
{
    return fileops::FileExists(work.codecTool()) ? CodecKind::PlayersTool : CodecKind::OwnCodec;
}
