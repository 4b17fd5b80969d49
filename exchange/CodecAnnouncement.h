// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells the window's watch that a codec run started, and that it ended
// however it ends.

#include "Codec.h"

class CodecAnnouncement {
public:
    CodecAnnouncement(CodecRunWatch* watch, const QString& codec, const QString& activity, bool throughWine)
        : m_watch(watch)
    {
        if (m_watch)
            emit m_watch->runStarted(codec, activity, throughWine);
    }
    ~CodecAnnouncement()
    {
        if (m_watch)
            emit m_watch->runEnded();
    }
    CodecAnnouncement(const CodecAnnouncement&) = delete;
    CodecAnnouncement& operator=(const CodecAnnouncement&) = delete;

private:
    CodecRunWatch* m_watch;
};
