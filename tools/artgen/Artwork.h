// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing and encoding helpers of the artwork generator. Everything is drawn
// from code so the picture and the icon can be made again at any time.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace artgen {

// The palette the picture and the icon share.
inline const QColor Ink{0x1f, 0x21, 0x4a};  // deep indigo of the emblem field
inline const QColor InkLight{0x3c, 0x41, 0x86};
inline const QColor GoldDark{0x6e, 0x4c, 0x12};
inline const QColor Gold{0xd6, 0xaa, 0x45};
inline const QColor GoldLight{0xf7, 0xe3, 0x9a};
inline const QColor Ivory{0xfb, 0xf5, 0xe4};
inline const QColor BubbleFill{0xff, 0xf8, 0xc9};  // pale yellow behind the help text
inline const QColor BubbleEdge{0xb0, 0x8a, 0x3e};

// A metallic gold brush running from start to end.
QBrush GoldBrush(const QPointF& start, const QPointF& end);

// The serif face of the wordmark, bold, at the given pixel size.
QFont WordmarkFont(qreal pixelSize);

// A heater shield filling rect.
QPainterPath ShieldPath(const QRectF& rect);

// The quill mark: a golden ring (the bowl of a "Q") whose tail is a quill
// sweeping out to the lower right. radius is the ring's outer radius; the
// quill reaches about 1.5 radii right of and below the centre. detailed adds
// barbs and outlines that only read at larger sizes.
void DrawQuillMark(QPainter& painter, const QPointF& centre, qreal radius, bool detailed);

// A blurred shadow of shape, moved by offset, on the painter's device.
void DrawSoftShadow(QPainter& painter, const QPainterPath& shape, const QPointF& offset, int alpha, int radius);

// The lower right of the picture: the character under its arch.
void DrawScene(QPainter& painter);

// The window's background picture, 800 x 535, opaque.
QImage DrawBackground();

// The program icon at size x size pixels, ARGB32 with straight alpha.
QImage DrawIcon(int size);

// Baseline JFIF, quality 90, 72 dpi, YCbCr with 2 x 2 chroma sub-sampling.
bool WriteJpeg(const QImage& image, const QString& path, QString* error);

// A Windows icon file holding every image (32 bits per pixel, BMP entries).
QByteArray EncodeIco(const QList<QImage>& images);

}  // namespace artgen
