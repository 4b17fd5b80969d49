// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which codec does an action's jobs, decided in this one place: the
// player's own l2encdec.exe when it lies in the work folder (a server may
// ship its own build with its own keys, so the player's choice wins), else
// the program's own codec. Each action decides afresh when it starts, so a
// tool put into the folder or taken out counts from the next action on.

#include "Codec.h"
#include "WorkFolder.h"

CodecKind ChooseCodec(const WorkFolder& work);
