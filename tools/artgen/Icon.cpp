// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon: the quill mark on an indigo disc.

#include "Artwork.h"

#include <QPainter>
#include <QRadialGradient>

namespace artgen {

QImage DrawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The ring and the quill's reach (about 1.5 radii) share the square.
    const qreal margin = size >= 48 ? size / 32.0 : 0.5;
    const qreal radius = (size - 2 * margin) / 2.5;
    const QPointF centre(margin + radius, margin + radius);

    QRadialGradient field(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.2);
    field.setColorAt(0.0, InkLight);
    field.setColorAt(1.0, Ink);
    painter.setPen(Qt::NoPen);
    painter.setBrush(field);
    painter.drawEllipse(centre, radius * 0.97, radius * 0.99);

    DrawQuillMark(painter, centre, radius, size >= 48);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace artgen
