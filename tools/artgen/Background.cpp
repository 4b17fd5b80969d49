// SPDX-License-Identifier: GPL-3.0-or-later
// The window's background picture. The layout of the window depends on a few
// things in it: the golden frame within the visible part, the dark edge the
// placement at (-2, -2) hides, the white field behind the controls, and the
// light speech bubble around the help panel. Everything else is decoration
// kept clear of the controls.

#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace artgen {

namespace {

// The frame is worked out from these two, but the other shapes in this file stand at fixed places
// and do not follow a change of size.
constexpr int Width = 800;
constexpr int Height = 535;

// Where things go, in picture pixels (window pixels + 2).
const QRectF ShieldRect(398, 24, 108, 144);
// Reaches to x = 777 and y = 148 in the picture, which is 775 and 146 in the window.
const QRectF BubbleRect(521, 30, 256, 118);

void DrawBubble(QPainter& p)
{
    QPainterPath body;
    body.addRoundedRect(BubbleRect, 16, 16);
    QPainterPath tail;
    // The tail starts at y = 144, 4 pixels inside the body, so the two shapes overlap and join
    // without a gap. Its tip is at (684, 182).
    tail.moveTo(702, BubbleRect.bottom() - 4);
    tail.cubicTo(702, 160, 696, 172, 684, 182);
    tail.cubicTo(704, 174, 720, 160, 730, BubbleRect.bottom() - 4);
    tail.closeSubpath();
    // Joined into one outline, so the edge line does not cross the bubble where the tail begins.
    const QPainterPath bubble = body.united(tail).simplified();

    DrawSoftShadow(p, bubble, QPointF(2, 3), 70, 3);
    p.setBrush(BubbleFill);
    p.setPen(QPen(BubbleEdge, 1.5));
    p.drawPath(bubble);
}

// Painted from back to front: shadow, golden rim, ink field, quill, star, and last the ribbon over
// the shield's foot.
void DrawCrest(QPainter& p)
{
    const QPainterPath shield = ShieldPath(ShieldRect);
    DrawSoftShadow(p, shield, QPointF(2, 3), 120, 3);

    p.setPen(QPen(GoldDark, 1.2));
    p.setBrush(GoldBrush(ShieldRect.topLeft(), ShieldRect.bottomRight()));
    p.drawPath(shield);

    const QRectF field = ShieldRect.adjusted(6, 6, -6, -8);
    // The bright spot sits up and to the left of the field's centre, at (438, 69) instead of (452,
    // 95), as if lit from there.
    QRadialGradient ink(field.center() - QPointF(14, 26), field.height() * 0.8);
    ink.setColorAt(0.0, InkLight);
    ink.setColorAt(1.0, Ink);
    p.setPen(QPen(GoldDark, 1));
    p.setBrush(ink);
    p.drawPath(ShieldPath(field));
    p.setPen(QPen(QColor(0xd6, 0xaa, 0x45, 140), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ShieldPath(field.adjusted(3, 3, -3, -4)));

    // Set left of the shield's middle (x = 452) to leave room for the quill: at 1.5 radii it
    // reaches about x = 484 and y = 124, still within the field, which ends at 500 and 160.
    DrawQuillMark(p, QPointF(440, 80), 29, true);

    // A four-pointed star above the shield.
    const QPointF star(ShieldRect.center().x(), 14);
    QPainterPath sparkle;
    sparkle.moveTo(star + QPointF(0, -7));
    // With the centre as control point each side bends inwards, which gives the star its thin
    // points.
    sparkle.quadTo(star, star + QPointF(7, 0));
    sparkle.quadTo(star, star + QPointF(0, 7));
    sparkle.quadTo(star, star + QPointF(-7, 0));
    sparkle.quadTo(star, star + QPointF(0, -7));
    p.setPen(QPen(GoldDark, 0.6));
    p.setBrush(GoldBrush(star - QPointF(7, 7), star + QPointF(7, 7)));
    p.drawPath(sparkle);

    // The ribbon with the name across the foot of the shield.
    const QRectF band(384, 170, 136, 28);
    // Both tails come from the same code, mirrored by side. On the left, inner is 394, outer 374
    // and the notch 381; on the right they are 510, 530 and 523. They hang 7 pixels lower than the
    // band and are drawn first, so the band covers their inner ends.
    for (int side : {-1, 1}) {
        const qreal inner = side < 0 ? band.left() + 10 : band.right() - 10;
        const qreal outer = side < 0 ? band.left() - 10 : band.right() + 10;
        QPainterPath end;
        end.moveTo(inner, band.top() + 7);
        end.lineTo(outer, band.top() + 7);
        end.lineTo(outer + side * -7, band.center().y() + 7);
        end.lineTo(outer, band.bottom() + 7);
        end.lineTo(inner, band.bottom() + 7);
        end.closeSubpath();
        p.setPen(QPen(GoldDark, 1));
        p.setBrush(QColor(0xd8, 0xc4, 0x92));
        p.drawPath(end);
        // The dark triangle under the band's end, where the ribbon turns back behind itself.
        QPainterPath fold;
        const qreal edge = side < 0 ? band.left() : band.right();
        fold.moveTo(edge, band.bottom());
        fold.lineTo(inner, band.bottom() + 7);
        fold.lineTo(edge, band.bottom() + 7);
        fold.closeSubpath();
        p.setBrush(QColor(0x8a, 0x6a, 0x32));
        p.drawPath(fold);
    }
    QLinearGradient ribbon(band.topLeft(), band.bottomLeft());
    ribbon.setColorAt(0.0, QColor(0xff, 0xfb, 0xee));
    ribbon.setColorAt(1.0, QColor(0xee, 0xde, 0xb4));
    p.setPen(QPen(GoldDark, 1.2));
    p.setBrush(ribbon);
    p.drawRect(band);
    p.setPen(QPen(QColor(0xd6, 0xaa, 0x45), 1));
    p.drawLine(QPointF(band.left() + 2, band.top() + 3), QPointF(band.right() - 2, band.top() + 3));
    p.drawLine(QPointF(band.left() + 2, band.bottom() - 3), QPointF(band.right() - 2, band.bottom() - 3));

    QFont font = WordmarkFont(21);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    p.setFont(font);
    p.setPen(Ink);
    p.drawText(band, Qt::AlignCenter, QStringLiteral("Quellmark"));
}

void DrawFrame(QPainter& p)
{
    // Without antialiasing the one-pixel lines stay sharp. It is turned on again at the end for
    // whatever is drawn next.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor dark(0x2a, 0x1e, 0x0c);
    // Top, left and bottom only: on the right the rings run out to the last column of the picture.
    p.fillRect(0, 0, Width, 2, dark);
    p.fillRect(0, 0, 2, Height, dark);
    p.fillRect(0, Height - 2, Width, 2, dark);

    // Five one-pixel rings, shaded like a rounded moulding.
    const QColor band[5] = {QColor(0x8c, 0x66, 0x1e), QColor(0xdb, 0xb0, 0x4c), QColor(0xf8, 0xe4, 0x9c),
                            QColor(0xd0, 0x9e, 0x3a), QColor(0x7e, 0x5a, 0x18)};
    // The outermost ring has its corners at (2, 2) and (799, 532), the innermost at (6, 6) and
    // (795, 528). A QRect made from two points includes both, hence the extra -1 on the right and
    // at the bottom.
    for (int k = 0; k < 5; ++k) {
        const int left = 2 + k;
        const int top = 2 + k;
        const int right = Width - 1 - k;
        const int bottom = Height - 3 - k;
        p.fillRect(QRect(QPoint(left, top), QPoint(right, top)), band[k]);
        p.fillRect(QRect(QPoint(left, bottom), QPoint(right, bottom)), band[k]);
        p.fillRect(QRect(QPoint(left, top), QPoint(left, bottom)), band[k]);
        p.fillRect(QRect(QPoint(right, top), QPoint(right, bottom)), band[k]);
    }
    // A pale hairline where the frame meets the field.
    const QColor hairline(0xe6, 0xd6, 0xae);
    // One pixel inside the innermost ring: 7 at the left and top, 794 at the right, 527 at the
    // bottom.
    p.fillRect(QRect(QPoint(7, 7), QPoint(Width - 6, 7)), hairline);
    p.fillRect(QRect(QPoint(7, Height - 8), QPoint(Width - 6, Height - 8)), hairline);
    p.fillRect(QRect(QPoint(7, 7), QPoint(7, Height - 8)), hairline);
    p.fillRect(QRect(QPoint(Width - 6, 7), QPoint(Width - 6, Height - 8)), hairline);
    p.setRenderHint(QPainter::Antialiasing, true);
}

}  // namespace

// The order matters: the scene goes under the bubble and the crest, and the frame comes last to
// cover anything that reaches the edge.
QImage DrawBackground()
{
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    DrawScene(p);
    DrawBubble(p);
    DrawCrest(p);
    DrawFrame(p);
    // The painter has to be finished before the image it draws on is read.
    p.end();
    // Nothing is lost with the alpha channel, since the white fill has made every pixel opaque.
    return image.convertToFormat(QImage::Format_RGB888);
}

}  // namespace artgen
