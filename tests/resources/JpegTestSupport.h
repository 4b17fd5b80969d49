// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the picture tests: an independent reading of a JPEG's
// markers, and the embedded background decoded once for the whole run.

#include <QByteArray>
#include <QImage>
#include <QList>

// What the markers before the scan say. Read by hand, without libjpeg, so the
// tests do not trust the decoder they check.
struct JpegMarkers {
    bool valid = false;          // SOI, a frame header and a scan header found
    int frameMarker = -1;        // 0xC0 for baseline, 0xC2 progressive...
    int precision = 0;           // bits per sample
    int width = 0;
    int height = 0;
    struct Component { int id; int h; int v; };
    QList<Component> components;
    bool jfif = false;           // APP0 "JFIF"
    int jfifMajor = 0;
    int jfifMinor = 0;
    int densityUnit = -1;        // 1: dots per inch
    int xDensity = 0;
    int yDensity = 0;
    qsizetype scanDataStart = -1;  // first byte of the entropy-coded data
};

JpegMarkers ParseJpegMarkers(const QByteArray& jpeg);

// The embedded background, decoded once by JpegPicture for all tests.
const QImage& DecodedBackground();
