// SPDX-License-Identifier: GPL-3.0-or-later
// The lower right of the background: a mage with a glowing staff under a
// night sky, framed by a golden arch.

#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <cstdint>

namespace artgen {

namespace {

// The arch the scene is painted in, in picture pixels.
constexpr qreal ArchLeft = 560;
constexpr qreal ArchRight = 788;
constexpr qreal ArchTop = 192;
constexpr qreal ArchBottom = 528;
// Shared by DrawStaff, which paints the orb here, and DrawRimLight, which centres its cold light
// here, so both move together.
const QPointF OrbCentre(612, 238);

// A small deterministic random sequence, so the stars stay where they are.
class Sequence {
public:
    explicit Sequence(std::uint32_t seed)
        : m_state(seed)
    {
    }
    // Steps a linear congruential generator and returns a value from 0 up to, but not including,
    // 1. The unsigned multiplication wraps at 32 bits, which serves as the modulus.
    qreal next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so the lowest eight are dropped. The
        // remaining 24 bits divided by 2^24 give at most 16777215 / 16777216, just below 1.
        return (m_state >> 8) / 16777216.0;
    }

private:
    std::uint32_t m_state;
};

QPainterPath ArchPath()
{
    const qreal radius = (ArchRight - ArchLeft) / 2;
    QPainterPath arch;
    arch.moveTo(ArchLeft, ArchBottom);
    arch.lineTo(ArchLeft, ArchTop + radius);
    // Qt measures angles counterclockwise from three o'clock, so 180 with a sweep of -180 runs
    // from the left side over the top to the right. The arch is 228 wide, the radius is 114, and
    // the arc starts at (560, 306), exactly where the line before it ends.
    arch.arcTo(QRectF(ArchLeft, ArchTop, 2 * radius, 2 * radius), 180, -180);
    arch.lineTo(ArchRight, ArchBottom);
    arch.closeSubpath();
    return arch;
}

// Fills the arch's bounding rectangle and leaves it to the clip set in DrawScene to cut the round
// top. The last stop at 0.86 is reached near y = 481, and its colour continues below that, behind
// the hills.
void DrawSky(QPainter& p)
{
    QLinearGradient sky(0, ArchTop, 0, ArchBottom);
    sky.setColorAt(0.00, QColor(0x17, 0x18, 0x3f));
    sky.setColorAt(0.35, QColor(0x33, 0x2d, 0x6b));
    sky.setColorAt(0.62, QColor(0x73, 0x4a, 0x84));
    sky.setColorAt(0.78, QColor(0xd0, 0x85, 0x66));
    sky.setColorAt(0.86, QColor(0xf0, 0xc0, 0x80));
    p.fillRect(QRectF(ArchLeft, ArchTop, ArchRight - ArchLeft, ArchBottom - ArchTop), sky);

    Sequence random(20240611u);
    // Each star takes five numbers from the sequence: two for position, two for size and one for
    // opacity. Adding or removing a call therefore moves the stars that follow.
    for (int i = 0; i < 70; ++i) {
        const QPointF at(ArchLeft + random.next() * (ArchRight - ArchLeft), ArchTop + random.next() * 200);
        // Multiplying two random numbers favours small results, so large stars are rare. Radii run
        // from 0.4 to just under 1.8.
        const qreal size = 0.4 + random.next() * random.next() * 1.4;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 235, 110 + static_cast<int>(random.next() * 140)));
        p.drawEllipse(at, size, size);
    }

    // The moon behind the figure's hood, with its halo.
    const QPointF moon(716, 262);
    // The halo fades to zero alpha at radius 90, the same radius as the ellipse it fills, so no
    // edge shows. The two radii must change together.
    QRadialGradient halo(moon, 90);
    halo.setColorAt(0.0, QColor(255, 240, 205, 150));
    halo.setColorAt(0.35, QColor(240, 210, 190, 60));
    halo.setColorAt(1.0, QColor(200, 160, 200, 0));
    p.setBrush(halo);
    p.drawEllipse(moon, 90, 90);
    QRadialGradient disc(moon - QPointF(8, 8), 40);
    disc.setColorAt(0.0, QColor(0xff, 0xfb, 0xec));
    disc.setColorAt(1.0, QColor(0xf1, 0xde, 0xb4));
    p.setBrush(disc);
    p.drawEllipse(moon, 34, 34);
}

// Paints the far ridge first and the near one over it. Both reach down to the arch's bottom, so no
// sky shows through beneath them.
void DrawHills(QPainter& p)
{
    QPainterPath far;
    far.moveTo(ArchLeft, 430);
    far.cubicTo(590, 398, 610, 392, 640, 412);
    far.cubicTo(665, 380, 690, 376, 720, 404);
    far.cubicTo(745, 386, 770, 384, ArchRight, 400);
    far.lineTo(ArchRight, ArchBottom);
    far.lineTo(ArchLeft, ArchBottom);
    far.closeSubpath();
    // This shade ends at y = 470, just below the lowest point of the near ridge (468), which hides
    // the rest.
    QLinearGradient farShade(0, 376, 0, 470);
    farShade.setColorAt(0, QColor(0x6a, 0x4a, 0x80));
    farShade.setColorAt(1, QColor(0x8e, 0x5e, 0x7c));
    p.setPen(Qt::NoPen);
    p.setBrush(farShade);
    p.drawPath(far);

    QPainterPath near;
    near.moveTo(ArchLeft, 468);
    near.cubicTo(610, 440, 660, 452, 700, 462);
    near.cubicTo(735, 448, 765, 444, ArchRight, 452);
    near.lineTo(ArchRight, ArchBottom);
    near.lineTo(ArchLeft, ArchBottom);
    near.closeSubpath();
    QLinearGradient nearShade(0, 440, 0, ArchBottom);
    nearShade.setColorAt(0, QColor(0x3b, 0x28, 0x4e));
    nearShade.setColorAt(1, QColor(0x1c, 0x13, 0x2a));
    p.setBrush(nearShade);
    p.drawPath(near);
}

QPainterPath CloakPath()
{
    QPainterPath cloak;
    cloak.moveTo(676, 214);  // tip of the hood
    cloak.cubicTo(652, 222, 636, 246, 636, 276);
    cloak.cubicTo(616, 290, 604, 304, 600, 334);
    // The cloak ends 2 pixels below the arch so that its bottom edge falls under the frame and not
    // inside the picture.
    cloak.cubicTo(594, 404, 588, 470, 580, ArchBottom + 2);
    cloak.lineTo(768, ArchBottom + 2);
    cloak.cubicTo(760, 470, 752, 404, 746, 334);
    cloak.cubicTo(742, 304, 728, 290, 710, 278);
    cloak.cubicTo(710, 246, 700, 222, 676, 214);
    cloak.closeSubpath();
    return cloak;
}

QPainterPath FacePath()
{
    QPainterPath face;
    face.moveTo(670, 240);
    face.cubicTo(684, 242, 694, 258, 692, 278);
    face.cubicTo(690, 292, 680, 300, 668, 300);
    face.cubicTo(656, 300, 648, 290, 648, 276);
    face.cubicTo(648, 256, 658, 240, 670, 240);
    face.closeSubpath();
    return face;
}

// Draws the shaft, then the claws, then the glow over both, and the orb last so that it stays
// crisp on top of its own light.
void DrawStaff(QPainter& p)
{
    QLinearGradient wood(QPointF(610, 0), QPointF(620, 0));
    wood.setColorAt(0, QColor(0x2e, 0x1d, 0x12));
    wood.setColorAt(0.5, QColor(0x7a, 0x52, 0x30));
    wood.setColorAt(1, QColor(0x2e, 0x1d, 0x12));
    p.setPen(QPen(QBrush(wood), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(614, 252), QPointF(626, ArchBottom + 4));

    // Golden claws holding the orb.
    p.setPen(
        QPen(GoldBrush(OrbCentre - QPointF(12, 12), OrbCentre + QPointF(12, 12)), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The side factor mirrors the claws around the orb. The left one ends at (606, 227), the right
    // one at (618, 227), and both start from the same point on the staff.
    for (int side : {-1, 1}) {
        QPainterPath claw;
        claw.moveTo(614, 254);
        claw.cubicTo(614 + side * 12, 250, OrbCentre.x() + side * 13, OrbCentre.y() - 2, OrbCentre.x() + side * 6,
                     OrbCentre.y() - 11);
        p.drawPath(claw);
    }
    QRadialGradient glow(OrbCentre, 70);
    glow.setColorAt(0.0, QColor(220, 250, 255, 220));
    glow.setColorAt(0.15, QColor(140, 220, 255, 120));
    glow.setColorAt(1.0, QColor(80, 160, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(OrbCentre, 70, 70);
    QRadialGradient orb(OrbCentre - QPointF(3, 3), 10);
    orb.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    orb.setColorAt(0.6, QColor(0xa8, 0xe6, 0xff));
    orb.setColorAt(1.0, QColor(0x3c, 0x8c, 0xd8));
    p.setBrush(orb);
    p.drawEllipse(OrbCentre, 8.5, 8.5);
}

QPainterPath MantlePath()
{
    QPainterPath mantle;
    mantle.moveTo(638, 272);
    mantle.cubicTo(618, 288, 602, 306, 597, 342);
    mantle.cubicTo(620, 356, 648, 360, 670, 352);
    mantle.cubicTo(694, 360, 726, 356, 750, 342);
    mantle.cubicTo(745, 306, 730, 288, 708, 272);
    // The closing line runs straight across at y = 272, where the hood drawn afterwards covers it.
    mantle.closeSubpath();
    return mantle;
}

// Runs a few pixels outside the cloak's own hood outline, so it covers that edge. The shape is
// solid; DrawFace paints the opening on top of it.
QPainterPath HoodPath()
{
    QPainterPath hood;
    hood.moveTo(676, 212);
    hood.cubicTo(650, 220, 634, 246, 634, 276);
    hood.cubicTo(634, 290, 642, 300, 652, 306);
    hood.quadTo(670, 314, 690, 306);
    hood.cubicTo(704, 298, 714, 288, 714, 272);
    hood.cubicTo(714, 242, 702, 220, 676, 212);
    hood.closeSubpath();
    return hood;
}

// Makes a left-to-right crimson gradient that lift brightens, with red raised most, blue by half
// and green by a third. A lift of 14 turns the first stop from (92, 28, 46) into (106, 32, 53).
// Red starts at 92, so a lift above 163 would leave QColor's valid range.
QBrush ClothBrush(qreal left, qreal right, int lift)
{
    QLinearGradient cloth(QPointF(left, 0), QPointF(right, 0));
    cloth.setColorAt(0.0, QColor(0x5c + lift, 0x1c + lift / 3, 0x2e + lift / 2));
    cloth.setColorAt(0.5, QColor(0x3c + lift, 0x10 + lift / 3, 0x20 + lift / 2));
    cloth.setColorAt(1.0, QColor(0x26 + lift, 0x0a + lift / 3, 0x16 + lift / 2));
    return cloth;
}

void DrawCloak(QPainter& p)
{
    const QPainterPath cloak = CloakPath();
    p.setPen(Qt::NoPen);
    p.setBrush(ClothBrush(590, 760, 0));
    p.drawPath(cloak);

    p.save();
    // setClipPath replaces the arch's clip until the restore below. That works because the cloak
    // lies within the arch apart from its last 2 pixels, which the frame covers.
    p.setClipPath(cloak);
    // Folds falling to the ground.
    const struct {
        QPointF from, c1, c2, to;
    } folds[] = {
        {{612, 350}, {608, 410}, {600, 460}, {596, 530}},
        {{640, 356}, {636, 410}, {632, 470}, {628, 530}},
        {{708, 356}, {714, 410}, {720, 470}, {724, 530}},
        {{734, 350}, {738, 410}, {744, 470}, {748, 530}},
    };
    // Each fold is a wide dark stroke with a thin light one 3 pixels to its left. drawPath also
    // fills the open curve, but the cloak's brush is still set and blends in with the cloth
    // beneath.
    for (const auto& f : folds) {
        QPainterPath fold(f.from);
        fold.cubicTo(f.c1, f.c2, f.to);
        p.setPen(QPen(QColor(0x14, 0x04, 0x0c, 150), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(fold);
        p.setPen(QPen(QColor(0x9c, 0x3c, 0x52, 70), 1.5));
        p.drawPath(fold.translated(-3, 0));
    }
    // The robe beneath the open cloak.
    QPainterPath robe;
    // The robe narrows to a point at y = 320, which the mantle, drawn later and reaching past y =
    // 350 there, hides.
    robe.moveTo(668, 320);
    robe.cubicTo(662, 390, 650, 460, 644, ArchBottom + 2);
    robe.lineTo(700, ArchBottom + 2);
    robe.cubicTo(690, 460, 678, 390, 668, 320);
    robe.closeSubpath();
    QLinearGradient robeShade(QPointF(644, 0), QPointF(700, 0));
    robeShade.setColorAt(0, QColor(0x24, 0x26, 0x58));
    robeShade.setColorAt(1, QColor(0x0f, 0x10, 0x2c));
    p.setPen(QPen(GoldBrush(QPointF(640, 300), QPointF(700, 530)), 2.2));
    p.setBrush(robeShade);
    p.drawPath(robe);
    p.restore();
}

// The mantle goes first so that the hood overlaps its top edge. Their lifts of 14 and 22 set them
// off from the cloak, which uses 0.
void DrawHoodAndMantle(QPainter& p)
{
    const QPainterPath mantle = MantlePath();
    p.setPen(Qt::NoPen);
    p.setBrush(ClothBrush(596, 750, 14));
    p.drawPath(mantle);
    // Gold trim along the mantle's hem.
    QPainterPath hem;
    // These curves repeat the lower edge in MantlePath; change both or the trim leaves the hem.
    hem.moveTo(597, 342);
    hem.cubicTo(620, 356, 648, 360, 670, 352);
    hem.cubicTo(694, 360, 726, 356, 750, 342);
    p.setPen(QPen(GoldBrush(QPointF(597, 340), QPointF(750, 360)), 2.0));
    // The hem is an open path, and a brush would fill the area between it and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(hem);

    const QPainterPath hood = HoodPath();
    p.setPen(QPen(QColor(0x1a, 0x06, 0x10, 160), 1.2));
    p.setBrush(ClothBrush(634, 714, 22));
    p.drawPath(hood);
    // The hood's seam, from its tip down the crown.
    QPainterPath seam(QPointF(676, 214));
    seam.cubicTo(690, 222, 698, 236, 700, 250);
    p.setPen(QPen(QColor(0x1a, 0x06, 0x10, 120), 1.5));
    p.drawPath(seam);
}

void DrawFace(QPainter& p)
{
    const QPainterPath face = FacePath();
    // The hood's lining around the opening.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x0c, 0x18));
    // Scales the face about (670, 272) and not about the origin. The last call acts on the points
    // first: they move to the origin, grow, then move back. The left edge at 648 becomes 670 - 22
    // * 1.16, about 644.5, which leaves a dark rim around the face.
    QTransform around;
    around.translate(670, 272);
    around.scale(1.16, 1.12);
    around.translate(-670, -272);
    p.drawPath(around.map(face));

    // Skin lit by the orb from the left, shaded to the right.
    QLinearGradient skin(QPointF(650, 0), QPointF(692, 0));
    skin.setColorAt(0.0, QColor(0xe2, 0xb2, 0x92));
    skin.setColorAt(0.55, QColor(0xb4, 0x7c, 0x64));
    skin.setColorAt(1.0, QColor(0x5e, 0x36, 0x2e));
    p.setBrush(skin);
    p.drawPath(face);

    p.save();
    // Keeps the forehead shadow and the features within the face; the shadow's rectangle is wider
    // than the face.
    p.setClipPath(face);
    // The hood's shadow over the forehead.
    QLinearGradient hoodShadow(QPointF(0, 240), QPointF(0, 272));
    hoodShadow.setColorAt(0.0, QColor(0x12, 0x05, 0x0c, 250));
    hoodShadow.setColorAt(0.55, QColor(0x12, 0x05, 0x0c, 170));
    hoodShadow.setColorAt(1.0, QColor(0x12, 0x05, 0x0c, 0));
    p.setBrush(hoodShadow);
    p.drawRect(QRectF(640, 236, 60, 40));
    // Shaggy white brows, eyes half closed beneath them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xee, 0xea, 0xe4), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(654, 267), QPointF(665, 265.5));
    p.drawLine(QPointF(675, 265.5), QPointF(686, 267));
    p.setPen(QPen(QColor(0x3a, 0x1c, 0x1c), 1.3, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes sixteenths of a degree. Starting at 200 and sweeping 140 passes 270, the
    // bottom of the ellipse, so each eye is a downward curve.
    p.drawArc(QRectF(656, 268, 9, 5), 200 * 16, 140 * 16);
    p.drawArc(QRectF(675, 268, 9, 5), 200 * 16, 140 * 16);
    // The nose, its lit side to the left.
    QPainterPath nose;
    nose.moveTo(669, 268);
    nose.cubicTo(667, 274, 664, 280, 665, 284);
    nose.cubicTo(668, 286, 672, 286, 675, 284);
    nose.cubicTo(674, 280, 672, 274, 671, 268);
    nose.closeSubpath();
    QLinearGradient noseShade(QPointF(664, 0), QPointF(676, 0));
    noseShade.setColorAt(0.0, QColor(0xf0, 0xc4, 0xa6));
    noseShade.setColorAt(1.0, QColor(0x8e, 0x58, 0x48));
    p.setPen(Qt::NoPen);
    p.setBrush(noseShade);
    p.drawPath(nose);
    p.restore();

    // Drawn after the restore, because the face's clip would cut away the outer half of this
    // stroke. The beard below also hangs far outside the face.
    p.setPen(QPen(GoldBrush(QPointF(644, 238), QPointF(696, 302)), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);

    // A long white beard over the robe.
    QPainterPath beard;
    beard.moveTo(654, 285);
    beard.cubicTo(649, 306, 658, 330, 671, 350);
    beard.cubicTo(684, 330, 691, 306, 686, 285);
    beard.cubicTo(680, 294, 660, 294, 654, 285);
    beard.closeSubpath();
    QLinearGradient hair(QPointF(650, 0), QPointF(690, 0));
    hair.setColorAt(0.0, QColor(0xfb, 0xf8, 0xf2));
    hair.setColorAt(1.0, QColor(0xa9, 0xa2, 0xa8));
    p.setBrush(hair);
    p.setPen(QPen(QColor(0x6c, 0x60, 0x66, 150), 0.8));
    p.drawPath(beard);
    p.setPen(QPen(QColor(0x8a, 0x82, 0x88, 150), 0.8));
    // The strands start 6 pixels apart, from x = 660 to 678, but end only 1.2 apart, from 669 to
    // 672.6, so they converge toward the beard's tip.
    for (int i = 0; i < 4; ++i) {
        QPainterPath strand(QPointF(660 + i * 6, 292));
        strand.quadTo(662 + i * 4, 318, 669 + i * 1.2, 340);
        p.drawPath(strand);
    }
    // Moustache.
    QPainterPath moustache;
    moustache.moveTo(670, 285);
    moustache.cubicTo(662, 284, 654, 290, 650, 296);
    moustache.cubicTo(658, 292, 664, 292, 670, 290);
    moustache.cubicTo(676, 292, 682, 292, 690, 296);
    moustache.cubicTo(686, 290, 678, 284, 670, 285);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xe2, 0xdc));
    p.drawPath(moustache);
}

void DrawRimLight(QPainter& p)
{
    // Uniting the three shapes gives a single silhouette, so the rim follows the outside and not
    // the edges where the garments overlap.
    const QPainterPath figure = CloakPath().united(MantlePath()).united(HoodPath());
    p.save();
    p.setClipPath(figure);
    // Moonlight from behind, on the right.
    QLinearGradient moon(QPointF(690, 0), QPointF(750, 0));
    moon.setColorAt(0.0, QColor(0xf0, 0xd8, 0xe0, 0));
    moon.setColorAt(1.0, QColor(0xf0, 0xd8, 0xe0, 150));
    // The stroke is centred on the outline and clipped to the figure, so about 2 of its 4 pixels
    // remain, on the inner side. Its gradient is transparent up to x = 690, which leaves the left
    // side unlit.
    p.setPen(QPen(QBrush(moon), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(figure);
    // The orb's cold light on the left.
    QRadialGradient orbLight(OrbCentre, 150);
    orbLight.setColorAt(0.0, QColor(150, 220, 255, 110));
    orbLight.setColorAt(1.0, QColor(150, 220, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(orbLight);
    // The rectangle merely has to cover the figure, since the clip shapes the light. The wash also
    // tints the face and beard: at (670, 272), about 67 pixels from the orb, its alpha is roughly
    // 61.
    p.drawRect(QRectF(560, 190, 230, 340));
    p.restore();
}

// Must follow DrawStaff, as the fist is painted over the shaft to look closed around it. The staff
// passes x = 618 at the fist's height, so moving it means moving the fist too.
void DrawHand(QPainter& p)
{
    // The sleeve, opening toward the staff.
    QPainterPath sleeve;
    sleeve.moveTo(664, 334);
    sleeve.cubicTo(652, 330, 638, 332, 628, 336);
    sleeve.lineTo(631, 362);
    sleeve.cubicTo(644, 362, 658, 356, 668, 350);
    sleeve.closeSubpath();
    p.setPen(QPen(QColor(0x1a, 0x06, 0x10, 160), 1));
    p.setBrush(ClothBrush(628, 668, 18));
    p.drawPath(sleeve);
    p.setPen(QPen(GoldBrush(QPointF(626, 336), QPointF(634, 362)), 2.2));
    p.drawLine(QPointF(628.5, 337), QPointF(631.5, 361));

    // The fist around the staff.
    QPainterPath fist;
    fist.addRoundedRect(QRectF(613, 340, 16, 14), 5.5, 5.5);
    QLinearGradient skin(QPointF(613, 340), QPointF(629, 354));
    skin.setColorAt(0, QColor(0xec, 0xc6, 0xa8));
    skin.setColorAt(1, QColor(0x96, 0x66, 0x54));
    p.setPen(QPen(QColor(0x5a, 0x34, 0x2c), 0.8));
    p.setBrush(skin);
    p.drawPath(fist);
    p.setPen(QPen(QColor(0x7a, 0x4c, 0x3e), 0.8));
    // Three lines at y = 343.5, 347 and 350.5 divide the 14-pixel fist into four equal fingers.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(615, 340 + i * 3.5), QPointF(621, 340 + i * 3.5));
}

}  // namespace

void DrawScene(QPainter& p)
{
    const QPainterPath arch = ArchPath();
    // The shadow comes before the clip is set, since the part that shows lies outside the arch.
    DrawSoftShadow(p, arch, QPointF(2, 3), 110, 4);

    p.save();
    p.setClipPath(arch);
    // Painted from back to front. The rim light follows the figure so that it falls on the cloth
    // and face, and precedes the staff and hand so that they keep their own colours.
    DrawSky(p);
    DrawHills(p);
    DrawCloak(p);
    DrawHoodAndMantle(p);
    DrawFace(p);
    DrawRimLight(p);
    DrawStaff(p);
    DrawHand(p);
    p.restore();

    // The frame is stroked after the restore so that its outer half is not clipped. The 3.5-pixel
    // gold line over the 5.5-pixel dark one leaves 1 pixel of dark edge on each side, and together
    // they cover the scene's cut edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(GoldDark, 5.5));
    p.drawPath(arch);
    p.setPen(QPen(GoldBrush(QPointF(ArchLeft, ArchTop), QPointF(ArchRight, ArchBottom)), 3.5));
    p.drawPath(arch);
}

}  // namespace artgen
