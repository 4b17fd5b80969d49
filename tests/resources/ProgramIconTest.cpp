// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon: seven sizes of 32-bit images with alpha, embedded as
// PNGs and gathered in one Windows icon file.

#include "ProgramIcon.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

const QList<int> ExpectedSizes{16, 24, 32, 48, 64, 96, 128};

// The largest difference in any channel of any pixel. Images of the same
// picture read through two decoders (PNG, and the 32-bit bitmaps in the ICO)
// may round a half-transparent edge pixel differently by one step.
int LargestChannelDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

QString EmbeddedIconPath(int size)
{
    return QStringLiteral(":/quellmark/icons/quellmark-%1.png").arg(size);
}

TEST(ProgramIcon, ComesInTheSevenSizes)
{
    EXPECT_EQ(ProgramIconSizes(), ExpectedSizes);
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    QList<int> available;
    for (const QSize& s : icon.availableSizes()) {
        EXPECT_EQ(s.width(), s.height());
        available.append(s.width());
    }
    std::sort(available.begin(), available.end());
    EXPECT_EQ(available, ExpectedSizes);
}

class EmbeddedIconImage : public ::testing::TestWithParam<int> {};

TEST_P(EmbeddedIconImage, IsASquare32BitImageWithAlpha)
{
    const int size = GetParam();
    QImageReader reader(EmbeddedIconPath(size));
    EXPECT_EQ(reader.format(), "png");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(image.depth(), 32);

    // The mark is round with its quill to the lower right: the other two
    // corners are see-through, the middle of the ring is solid.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(argb.pixel(size - 1, 0)), 0);
    EXPECT_EQ(qAlpha(argb.pixel(0, size - 1)), 0);
    EXPECT_EQ(qAlpha(argb.pixel(size * 2 / 5, size * 2 / 5)), 255);
}

INSTANTIATE_TEST_SUITE_P(ProgramIcon, EmbeddedIconImage, ::testing::ValuesIn(ExpectedSizes));

QByteArray ReadSourceFile(const char* relative)
{
    QFile file(QStringLiteral(QUELLMARK_SOURCE_DIR "/") + QLatin1String(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 Le16(const QByteArray& d, qsizetype at)
{
    return qFromLittleEndian<quint16>(d.constData() + at);
}
quint32 Le32(const QByteArray& d, qsizetype at)
{
    return qFromLittleEndian<quint32>(d.constData() + at);
}

// The Windows icon file the resource script compiles in.
TEST(ProgramIcon, IcoFileHoldsTheSevenSizesAt32Bits)
{
    const QByteArray ico = ReadSourceFile("resources/quellmark.ico");
    ASSERT_GE(ico.size(), 6);
    EXPECT_EQ(Le16(ico, 0), 0);
    EXPECT_EQ(Le16(ico, 2), 1) << "not an icon file";
    const int count = Le16(ico, 4);
    ASSERT_EQ(count, ExpectedSizes.size());
    ASSERT_GE(ico.size(), 6 + 16 * count);
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int size = ExpectedSizes[i];
        EXPECT_EQ(quint8(ico[entry]), size);
        EXPECT_EQ(quint8(ico[entry + 1]), size);
        EXPECT_EQ(Le16(ico, entry + 4), 1) << "planes of image " << i;
        EXPECT_EQ(Le16(ico, entry + 6), 32) << "bits per pixel of image " << i;
        const quint32 bytes = Le32(ico, entry + 8);
        const quint32 offset = Le32(ico, entry + 12);
        ASSERT_LE(qint64(offset) + bytes, ico.size()) << "image " << i << " runs past the file";
        // A 32-bit BMP header whose height counts colour and mask rows.
        ASSERT_GE(bytes, 40u);
        EXPECT_EQ(Le32(ico, offset), 40u);
        EXPECT_EQ(qint32(Le32(ico, offset + 4)), size);
        EXPECT_EQ(qint32(Le32(ico, offset + 8)), 2 * size);
        EXPECT_EQ(Le16(ico, offset + 14), 32);
    }
}

TEST(ProgramIcon, IcoImagesAreTheEmbeddedPngs)
{
    QImageReader reader(QStringLiteral(QUELLMARK_SOURCE_DIR "/resources/quellmark.ico"), "ico");
    if (!reader.canRead())
        GTEST_SKIP() << "Qt's ICO image plugin is not available";
    ASSERT_EQ(reader.imageCount(), ExpectedSizes.size());
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage fromIco = reader.read().convertToFormat(QImage::Format_ARGB32);
        const QImage png = QImage(EmbeddedIconPath(ExpectedSizes[i])).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(fromIco.size(), png.size()) << "image " << i;
        EXPECT_LE(LargestChannelDifference(fromIco, png), 1) << "the " << ExpectedSizes[i] << " px images differ";
    }
}

}  // namespace
