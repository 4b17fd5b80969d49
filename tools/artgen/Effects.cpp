// SPDX-License-Identifier: GPL-3.0-or-later
// Soft shadows for the artwork: QPainter has no blur of its own.

#include "Artwork.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

namespace artgen {

namespace {

// Three box passes approximate a Gaussian blur; good enough for shadows.
QImage Blurred(const QImage& source, int radius)
{
    // Premultiplied colour lets the four channels be averaged separately without transparent
    // pixels tinting the result.
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    std::vector<std::array<int, 4>> line(static_cast<size_t>(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            auto pixel = [&](int i) -> QRgb& {
                return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(o))[i]
                                  : reinterpret_cast<QRgb*>(image.scanLine(i))[o];
            };
            // The line is copied out first because pixel(i) is overwritten in place while the
            // window still needs the old values behind it.
            for (int i = 0; i < inner; ++i) {
                const QRgb p = pixel(i);
                line[static_cast<size_t>(i)] = {qAlpha(p), qRed(p), qGreen(p), qBlue(p)};
            }
            // The window starts centred on pixel 0, and clamping repeats the edge pixel. With
            // radius 4 on a longer line, pixel 0 counts five times and pixels 1 to 4 once each,
            // nine samples in total.
            std::array<int, 4> sum{};
            for (int i = -radius; i <= radius; ++i) {
                const auto& v = line[static_cast<size_t>(std::clamp(i, 0, inner - 1))];
                for (int c = 0; c < 4; ++c)
                    sum[static_cast<size_t>(c)] += v[static_cast<size_t>(c)];
            }
            const int count = 2 * radius + 1;
            for (int i = 0; i < inner; ++i) {
                pixel(i) = qRgba(sum[1] / count, sum[2] / count, sum[3] / count, sum[0] / count);
                // Sliding the window costs the same at any radius: at i = 0 with radius 4, clamped
                // index 0 leaves and index 5 enters.
                const auto& out = line[static_cast<size_t>(std::clamp(i - radius, 0, inner - 1))];
                const auto& in = line[static_cast<size_t>(std::clamp(i + radius + 1, 0, inner - 1))];
                for (int c = 0; c < 4; ++c)
                    sum[static_cast<size_t>(c)] += in[static_cast<size_t>(c)] - out[static_cast<size_t>(c)];
            }
        }
    };
    for (int n = 0; n < 3; ++n) {
        pass(true);
        pass(false);
    }
    return image;
}

QImage Layer(const QSize& size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels.
    layer.fill(Qt::transparent);
    return layer;
}

}  // namespace

// Draws the shape as a flat silhouette on a layer as large as the device, blurs that and paints
// it, so call it before drawing the shape itself.
void DrawSoftShadow(QPainter& painter, const QPainterPath& shape, const QPointF& offset, int alpha, int radius)
{
    QImage layer = Layer(QSize(painter.device()->width(), painter.device()->height()));
    {
        // The inner scope ends this painter before Blurred reads the layer.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 24, 0, alpha));
        p.drawPath(shape.translated(offset));
    }
    painter.drawImage(0, 0, Blurred(layer, radius));
}

}  // namespace artgen
