// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegTestSupport.h"

#include "JpegPicture.h"

namespace {

// Walks a JPEG's marker segments by hand and hands out the decoded background. Bytes are read as
// unsigned, since a plain char could make 0xFF negative and break the marker comparisons; callers
// check the bounds beforehand.
int Byte(const QByteArray& data, qsizetype at)
{
    return static_cast<unsigned char>(data.at(at));
}

// JPEG stores 16-bit values high byte first: 0x03 0x20 is 800.
int Word(const QByteArray& data, qsizetype at)
{
    return (Byte(data, at) << 8) | Byte(data, at + 1);
}

bool IsFrameMarker(int marker)
{
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

// Goes from segment to segment up to the scan header. An early return leaves valid false, though
// fields already read keep their values.
JpegMarkers ParseJpegMarkers(const QByteArray& data)
{
    JpegMarkers m;
    if (data.size() < 4 || Byte(data, 0) != 0xFF || Byte(data, 1) != 0xD8)
        return m;
    qsizetype at = 2;
    bool frameSeen = false;
    while (at + 4 <= data.size()) {
        if (Byte(data, at) != 0xFF)
            return m;
        const int marker = Byte(data, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // The length counts its own two bytes but not the marker, so the next segment starts at 2
        // + length.
        const int length = Word(data, at + 2);
        const qsizetype body = at + 4;
        if (length < 2 || at + 2 + length > data.size())
            return m;
        if (marker == 0xE0 && length >= 16 && data.mid(body, 5) == QByteArray("JFIF\0", 5)) {
            m.jfif = true;
            m.jfifMajor = Byte(data, body + 5);
            m.jfifMinor = Byte(data, body + 6);
            m.densityUnit = Byte(data, body + 7);
            m.xDensity = Word(data, body + 8);
            m.yDensity = Word(data, body + 10);
        } else if (IsFrameMarker(marker) && length >= 8) {
            frameSeen = true;
            m.frameMarker = marker;
            m.precision = Byte(data, body);
            m.height = Word(data, body + 1);
            m.width = Word(data, body + 3);
            const int count = Byte(data, body + 5);
            if (length < 8 + 3 * count)
                return m;
            for (int c = 0; c < count; ++c) {
                // One byte holds both factors: 0x22 gives 2 across and 2 down.
                const int sampling = Byte(data, body + 7 + 3 * c);
                m.components.append({Byte(data, body + 6 + 3 * c), sampling >> 4, sampling & 0x0F});
            }
        } else if (marker == 0xDA) {
            m.scanDataStart = at + 2 + length;
            m.valid = frameSeen;
            return m;
        }
        at += 2 + length;
    }
    return m;
}

const QImage& DecodedBackground()
{
    // Initialised at the first call and kept; if decoding fails, the null image is kept too.
    static const QImage image = [] {
        JpegPicture picture;
        picture.load(EmbeddedBackgroundJpeg());
        return picture.image();
    }();
    return image;
}
