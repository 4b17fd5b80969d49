// SPDX-License-Identifier: GPL-3.0-or-later
// JpegPicture: header at load, pixels once at the first image() call, and a
// clean failure for anything that is not a whole JPEG.

#include "JpegPicture.h"
#include "JpegTestSupport.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives JpegPicture with the embedded background, first whole and then damaged. The whole picture
// shows the order of work: load() takes in the header, the first image() call decodes, and
// decodeCount() tells whether later calls decode again. For damaged data a table pairs each way of
// breaking the bytes with the stage that must fail, load() or image(). ParseJpegMarkers finds
// where the scan data starts, so that damage can be placed behind an intact header.
QByteArray Background()
{
    return EmbeddedBackgroundJpeg();
}

TEST(JpegPicture, EmbeddedPictureIsThere)
{
    const QByteArray jpeg = Background();
    ASSERT_FALSE(jpeg.isEmpty()) << "\":/quellmark/background.jpg\" is not embedded";
    EXPECT_EQ(jpeg.left(2), QByteArray("\xFF\xD8", 2));
    // The damage helpers below rely on the end marker being the last two bytes.
    EXPECT_EQ(jpeg.right(2), QByteArray("\xFF\xD9", 2));
}

TEST(JpegPicture, LoadReadsTheHeaderOnly)
{
    JpegPicture picture;
    QString error;
    ASSERT_TRUE(picture.load(Background(), &error)) << error.toStdString();
    EXPECT_TRUE(picture.isLoaded());
    EXPECT_EQ(picture.size(), QSize(800, 535));
    EXPECT_FALSE(picture.isDecoded());
    EXPECT_EQ(picture.decodeCount(), 0);
    EXPECT_TRUE(picture.error().isEmpty());
}

TEST(JpegPicture, FirstImageCallDecodesAndLaterCallsReuseIt)
{
    JpegPicture picture;
    ASSERT_TRUE(picture.load(Background()));

    // Kept as a copy, which shares its pixels and cache key with the original; a fresh decode
    // would produce another key.
    const QImage first = picture.image();
    ASSERT_FALSE(first.isNull()) << picture.error().toStdString();
    EXPECT_EQ(first.size(), QSize(800, 535));
    EXPECT_EQ(first.format(), QImage::Format_RGB888);
    EXPECT_TRUE(picture.isDecoded());
    EXPECT_EQ(picture.decodeCount(), 1);

    const QImage& second = picture.image();
    EXPECT_EQ(picture.decodeCount(), 1);
    EXPECT_EQ(second.cacheKey(), first.cacheKey()) << "the second call decoded afresh";
}

TEST(JpegPicture, ImageWithoutLoadIsNullAndDecodesNothing)
{
    JpegPicture picture;
    EXPECT_TRUE(picture.image().isNull());
    EXPECT_EQ(picture.decodeCount(), 0);
    EXPECT_FALSE(picture.isLoaded());
}

// Qt's own JPEG reader, also built on libjpeg, must see the same picture:
// this catches rows written at the wrong stride or channels swapped.
TEST(JpegPicture, PixelsMatchAnIndependentDecoder)
{
    const QByteArray jpeg = Background();
    QBuffer buffer;
    buffer.setData(jpeg);
    QImageReader reader(&buffer, "jpeg");
    // Both images must be RGB888 for the byte comparison below. Converting a null image gives a
    // null image, so a failed read is still noticed afterwards.
    const QImage reference = reader.read().convertToFormat(QImage::Format_RGB888);
    if (reference.isNull())
        GTEST_SKIP() << "Qt's JPEG image plugin is not available: " << reader.errorString().toStdString();

    const QImage& decoded = DecodedBackground();
    ASSERT_EQ(decoded.size(), reference.size());
    int worst = 0;
    qint64 total = 0;
    for (int y = 0; y < decoded.height(); ++y) {
        // Rows are fetched one at a time because QImage may pad them, and the two strides need not
        // agree.
        const uchar* a = decoded.constScanLine(y);
        const uchar* b = reference.constScanLine(y);
        for (int x = 0; x < 3 * decoded.width(); ++x) {
            const int d = std::abs(int(a[x]) - int(b[x]));
            worst = std::max(worst, d);
            total += d;
        }
    }
    // Both use libjpeg; only the inverse DCT variant may differ by a step.
    EXPECT_LE(worst, 4);
    // The worst difference catches a single bad spot, the mean a slight drift everywhere. Over 800
    // x 535 x 3 = 1284000 bytes the total must stay below 642000.
    EXPECT_LT(double(total) / (3.0 * decoded.width() * decoded.height()), 0.5);
}

// --- Broken input ---------------------------------------------------------

struct BrokenCase {
    const char* name;
    std::function<QByteArray(const QByteArray&)> damage;
    bool headerReadable;  // load() succeeds and only decoding fails
};

// Inverts count bytes, starting at the given fraction of the scan data without the end marker.
// With a scan start of 600 and a size of 100602, 0.1 gives 600 + 10000 = 10600. The run must end
// within the array, so the fraction has to stay clear of 1.
QByteArray FlipBytes(QByteArray jpeg, double where, int count)
{
    const JpegMarkers markers = ParseJpegMarkers(jpeg);
    const qsizetype start = markers.scanDataStart;
    const qsizetype at = start + qsizetype((jpeg.size() - 2 - start) * where);
    for (int i = 0; i < count; ++i)
        jpeg[at + i] = char(~jpeg[at + i]);
    return jpeg;
}

// Puts an end marker 2000 bytes into the scan data. Header and file length stay as they were, so
// only decoding can notice.
QByteArray EndMarkerInsideScan(QByteArray jpeg)
{
    const qsizetype at = ParseJpegMarkers(jpeg).scanDataStart + 2000;
    jpeg[at] = char(0xFF);
    jpeg[at + 1] = char(0xD9);
    return jpeg;
}

// A fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned state
// wraps at 32 bits, and the top byte is used because the low bits of such a generator repeat
// quickly. A start marker needs a size of at least 2.
QByteArray Garbage(qsizetype size, bool withStartMarker)
{
    QByteArray bytes(size, '\0');
    quint32 state = 12345;
    for (auto& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = char(state >> 24);
    }
    if (withStartMarker) {
        bytes[0] = char(0xFF);
        bytes[1] = char(0xD8);
    }
    return bytes;
}

// Rows marked true leave everything before the scan data intact. Without its end marker the
// picture still has all its pixel data, and libjpeg by itself only warns, yet it must count as
// broken.
const BrokenCase BrokenCases[] = {
    {"Empty", [](const QByteArray&) { return QByteArray(); }, false},
    {"Garbage", [](const QByteArray&) { return Garbage(4096, false); }, false},
    {"GarbageAfterStartMarker", [](const QByteArray&) { return Garbage(4096, true); }, false},
    {"CutInsideHeader", [](const QByteArray& j) { return j.left(120); }, false},
    {"CutInHalf", [](const QByteArray& j) { return j.left(j.size() / 2); }, true},
    {"CutBeforeEndMarker", [](const QByteArray& j) { return j.left(j.size() - 2); }, true},
    {"BytesFlippedEarlyInScan", [](const QByteArray& j) { return FlipBytes(j, 0.1, 48); }, true},
    {"BytesFlippedMidScan", [](const QByteArray& j) { return FlipBytes(j, 0.5, 48); }, true},
    {"EndMarkerInsideScan", [](const QByteArray& j) { return EndMarkerInsideScan(j); }, true},
};

class BrokenPicture : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPicture, GivesANullImageAndAnError)
{
    const BrokenCase& c = GetParam();
    const QByteArray good = Background();
    // The damage functions use scanDataStart as an index, which is -1 if no scan header was found.
    ASSERT_TRUE(ParseJpegMarkers(good).valid);
    const QByteArray broken = c.damage(good);

    JpegPicture picture;
    QString loadError;
    const bool loaded = picture.load(broken, &loadError);
    EXPECT_EQ(loaded, c.headerReadable) << loadError.toStdString();
    if (!loaded) {
        EXPECT_FALSE(loadError.isEmpty());
        EXPECT_EQ(picture.error(), loadError);
        EXPECT_FALSE(picture.isLoaded());
        EXPECT_TRUE(picture.image().isNull());
        EXPECT_EQ(picture.decodeCount(), 0);
        return;
    }
    EXPECT_EQ(picture.size(), QSize(800, 535));
    EXPECT_TRUE(picture.image().isNull()) << "damaged data was shown";
    EXPECT_FALSE(picture.error().isEmpty());
    // The failure is remembered; painting again does not retry.
    EXPECT_TRUE(picture.image().isNull());
    // The failed attempt counts as one decode, and the second image() call adds none.
    EXPECT_EQ(picture.decodeCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(JpegPicture, BrokenPicture, ::testing::ValuesIn(BrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JpegPicture, LoadsAGoodPictureAfterABrokenOne)
{
    JpegPicture picture;
    const QByteArray good = Background();
    // Half the file still holds the full header, so load() succeeds and image() is what fails.
    ASSERT_TRUE(picture.load(good.left(good.size() / 2)));
    EXPECT_TRUE(picture.image().isNull());

    ASSERT_TRUE(picture.load(good));
    EXPECT_TRUE(picture.error().isEmpty());
    EXPECT_FALSE(picture.isDecoded());
    EXPECT_FALSE(picture.image().isNull());
    // load() clears the error and the decoded state but not the counter: one failed decode and one
    // good one make two.
    EXPECT_EQ(picture.decodeCount(), 2);
}

}  // namespace
