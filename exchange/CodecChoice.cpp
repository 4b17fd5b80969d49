#include "CodecChoice.h"

#include "FileOps.h"

CodecKind ChooseCodec(const WorkFolder& work)
{
    return fileops::FileExists(work.codecTool()) ? CodecKind::PlayersTool : CodecKind::OwnCodec;
}
