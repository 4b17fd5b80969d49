// SPDX-License-Identifier: GPL-3.0-or-later
// The emblem shared by the picture's crest and the program icon.

#include "Artwork.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace artgen {

QBrush GoldBrush(const QPointF& start, const QPointF& end)
{
    QLinearGradient gradient(start, end);
    gradient.setColorAt(0.00, GoldDark);
    gradient.setColorAt(0.22, Gold);
    gradient.setColorAt(0.45, GoldLight);
    gradient.setColorAt(0.62, Gold);
    gradient.setColorAt(0.85, QColor(0xa8, 0x7a, 0x24));
    gradient.setColorAt(1.00, GoldDark);
    return gradient;
}

QFont WordmarkFont(qreal pixelSize)
{
    QFont font;
    // A Palatino-like face from the URW base 35 fonts; a plain serif otherwise.
    font.setFamilies({QStringLiteral("P052"), QStringLiteral("DejaVu Serif")});
    font.setBold(true);
    font.setPixelSize(qRound(pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath ShieldPath(const QRectF& r)
{
    const qreal shoulder = r.top() + r.height() * 0.42;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    // A slight dip in the middle of the top edge.
    path.quadTo(r.center().x(), r.top() + r.height() * 0.05, r.right(), r.top());
    path.lineTo(r.right(), shoulder);
    path.cubicTo(r.right(), r.top() + r.height() * 0.75, r.center().x() + r.width() * 0.22,
                 r.bottom() - r.height() * 0.08, r.center().x(), r.bottom());
    path.cubicTo(r.center().x() - r.width() * 0.22, r.bottom() - r.height() * 0.08, r.left(),
                 r.top() + r.height() * 0.75, r.left(), shoulder);
    path.closeSubpath();
    return path;
}

namespace {

// The vane of the quill in its own frame: x runs from the nib (0) to the tip
// (length), y across the shaft.
QPainterPath VanePath(qreal length, bool detailed)
{
    // Small icons get a fuller plume so it still reads as a feather.
    const qreal wide = length * (detailed ? 0.22 : 0.30);
    const qreal narrow = length * (detailed ? 0.15 : 0.22);
    const qreal start = length * (detailed ? 0.24 : 0.34);
    QPainterPath vane;
    vane.moveTo(start, 0);
    vane.cubicTo(length * 0.40, -wide * 0.9, length * 0.78, -wide * 1.1, length, -length * 0.03);
    vane.cubicTo(length * 0.88, narrow * 0.8, length * 0.52, narrow * 1.1, start, 0);
    vane.closeSubpath();
    if (detailed) {
        // Notches where the barbs part.
        const struct {
            qreal at;
            qreal side;
        } notches[] = {{0.46, -1}, {0.64, -1}, {0.82, -1}, {0.56, 1}, {0.76, 1}};
        for (const auto& n : notches) {
            const qreal x = length * n.at;
            QPainterPath cut;
            cut.moveTo(x - length * 0.035, n.side * length * 0.30);
            cut.lineTo(x + length * 0.045, n.side * length * 0.30);
            cut.lineTo(x - length * 0.01, n.side * length * (n.side < 0 ? 0.10 : 0.07));
            cut.closeSubpath();
            vane = vane.subtracted(cut);
        }
    }
    return vane;
}

}  // namespace

void DrawQuillMark(QPainter& painter, const QPointF& c, qreal r, bool detailed)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The bowl: an ellipse pair offset so the stroke swells at the sides, as
    // in a serif capital.
    QPainterPath ring;
    ring.addEllipse(c, r, r * 1.02);
    QPainterPath counter;
    counter.addEllipse(c + QPointF(r * 0.02, -r * 0.02), r * 0.70, r * 0.78);
    ring = ring.subtracted(counter);
    painter.setPen(detailed ? QPen(GoldDark, std::max<qreal>(0.8, r * 0.025)) : Qt::NoPen);
    painter.setBrush(GoldBrush(c - QPointF(r, r), c + QPointF(r, r)));
    painter.drawPath(ring);

    // The quill: nib inside the bowl, plume sweeping out to the lower right.
    const QPointF nib = c + QPointF(-r * 0.22, -r * 0.20);
    const QPointF tip = c + QPointF(r * 1.42, r * 1.36);
    const QLineF axis(nib, tip);
    QTransform toScene;
    toScene.translate(nib.x(), nib.y());
    toScene.rotate(-axis.angle());
    const qreal length = axis.length();

    const QPainterPath vane = toScene.map(VanePath(length, detailed));
    QLinearGradient vaneShade(toScene.map(QPointF(length * 0.6, -length * 0.2)),
                              toScene.map(QPointF(length * 0.6, length * 0.14)));
    vaneShade.setColorAt(0.0, QColor(0xff, 0xff, 0xfb));
    vaneShade.setColorAt(0.55, Ivory);
    vaneShade.setColorAt(1.0, QColor(0xd9, 0xc9, 0xa2));
    painter.setBrush(vaneShade);
    // Small sizes outline the vane darker so it holds against any desktop.
    painter.setPen(detailed ? QPen(QColor(0x9c, 0x7f, 0x45), std::max<qreal>(0.7, r * 0.02)) : QPen(GoldDark, 0.9));
    painter.drawPath(vane);

    // Shaft and nib.
    QPen shaft(GoldDark, std::max<qreal>(detailed ? 0.9 : 1.0, length * 0.025), Qt::SolidLine, Qt::RoundCap);
    painter.setPen(shaft);
    painter.drawLine(toScene.map(QPointF(length * 0.12, 0)), toScene.map(QPointF(length * 0.97, 0)));
    QPainterPath nibShape;
    nibShape.moveTo(0, 0);
    nibShape.lineTo(length * 0.16, -length * 0.035);
    nibShape.lineTo(length * 0.16, length * 0.035);
    nibShape.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(GoldBrush(toScene.map(QPointF(0, -length * 0.04)), toScene.map(QPointF(0, length * 0.04))));
    painter.drawPath(toScene.map(nibShape));
    if (detailed) {
        painter.setPen(QPen(GoldDark, std::max<qreal>(0.6, r * 0.015)));
        painter.drawLine(toScene.map(QPointF(length * 0.015, 0)), toScene.map(QPointF(length * 0.09, 0)));
    }
    painter.restore();
}

}  // namespace artgen
