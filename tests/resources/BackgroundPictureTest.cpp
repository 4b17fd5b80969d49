// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded background picture: its format, and what the window's layout
// relies on at the places the controls stand.

#include "JpegPicture.h"
#include "JpegTestSupport.h"

#include <QColor>
#include <QRect>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

namespace {

// The picture lies at (-offset, -offset) in the window.
constexpr int Offset = kBackgroundPictureOffset;

// Shifts a window rectangle onto the picture pixels it covers; its size stays the same. The
// control tests pass the result to Count, which works in picture pixels. With an offset of 2,
// window (200, 250) becomes picture (202, 252).
QRect InPicture(const QRect& windowRect)
{
    return windowRect.translated(Offset, Offset);
}

// Takes picture coordinates, so window positions need Offset added first. The tests assert that
// the picture is not null before they sample it, as pixelColor has no valid pixel to give
// otherwise.
QColor At(int x, int y)
{
    return DecodedBackground().pixelColor(x, y);
}

// The limit is 240 rather than 255, so small deviations from pure white, as lossy compression
// leaves them, still pass.
bool IsWhite(const QColor& c)
{
    return c.red() >= 240 && c.green() >= 240 && c.blue() >= 240;
}
bool IsPaleYellow(const QColor& c)
{
    // The cap on blue keeps this apart from IsWhite, which needs 240. The difference only decides
    // when blue is above 210: rgb(255, 250, 220) passes with 35, rgb(242, 240, 220) fails with 22.
    return c.red() >= 240 && c.green() >= 228 && c.blue() >= 150 && c.blue() <= 225
        && c.red() - c.blue() >= 30;
}
bool IsGolden(const QColor& c)
{
    // The strict order red, green, blue rules out greys, and the gap of 60 rules out faint tints.
    // Shades from dark to bright gold pass: rgb(180, 140, 80) has a gap of 100.
    return c.red() >= 120 && c.red() > c.green() && c.green() > c.blue()
        && c.red() - c.blue() >= 60;
}
bool IsLight(const QColor& c)
{
    // HSL lightness is the mean of the largest and smallest channel, so tints that IsWhite rejects
    // can pass: rgb(255, 250, 200) comes to about 227.
    return c.lightness() >= 225;
}
bool IsDark(const QColor& c)
{
    return c.lightness() < 70;
}

std::string Describe(const QColor& c)
{
    return "rgb(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", "
        + std::to_string(c.blue()) + ")";
}

TEST(EmbeddedBackground, IsABaselineJfifOf800By535)
{
    const JpegMarkers m = ParseJpegMarkers(EmbeddedBackgroundJpeg());
    // Without a frame and a scan header the fields below would hold defaults, so the test stops
    // here.
    ASSERT_TRUE(m.valid);
    EXPECT_EQ(m.frameMarker, 0xC0) << "not baseline";
    EXPECT_EQ(m.precision, 8);
    EXPECT_EQ(m.width, 800);
    EXPECT_EQ(m.height, 535);
    EXPECT_TRUE(m.jfif);
    EXPECT_EQ(m.jfifMajor, 1);
    EXPECT_EQ(m.jfifMinor, 1);
    EXPECT_EQ(m.densityUnit, 1) << "density not in dots per inch";
    EXPECT_EQ(m.xDensity, 72);
    EXPECT_EQ(m.yDensity, 72);
    // YCbCr: luminance sampled 2 x 2, both chroma components once.
    ASSERT_EQ(m.components.size(), 3);
    EXPECT_EQ(m.components[0].h, 2);
    EXPECT_EQ(m.components[0].v, 2);
    // With luminance at 2 x 2, each chroma sample covers a block of 2 x 2 pixels. The size check
    // above keeps these indexes within the list.
    for (int c = 1; c < 3; ++c) {
        EXPECT_EQ(m.components[c].h, 1) << "component " << c;
        EXPECT_EQ(m.components[c].v, 1) << "component " << c;
    }
}

// The marker test reads only the header; this one shows that the scan data decodes as well.
TEST(EmbeddedBackground, DecodesToItsFullSize)
{
    ASSERT_FALSE(DecodedBackground().isNull());
    EXPECT_EQ(DecodedBackground().size(), QSize(800, 535));
}

struct SamplePoint {
    const char* what;
    QPoint at;  // picture pixels
    std::function<bool(const QColor&)> test;
};

// Empty because it only carries the parameter type; each table row runs as a test of its own.
class BackgroundSample : public ::testing::TestWithParam<SamplePoint> {};

TEST_P(BackgroundSample, HasTheExpectedColour)
{
    ASSERT_FALSE(DecodedBackground().isNull());
    const SamplePoint& s = GetParam();
    const QColor c = At(s.at.x(), s.at.y());
    EXPECT_TRUE(s.test(c)) << s.what << " at (" << s.at.x() << ", " << s.at.y() << ") is "
                           << Describe(c);
}

// Plain numbers are picture pixels; rows written with Offset start from window pixels. The panel
// centre is 531 + 117 = 648 across and 32 + 52 = 84 down, and the two corner samples lie two
// pixels inside the panel.
const SamplePoint SamplePoints[] = {
    // The dark edge the placement hides: left, top and bottom.
    {"dark edge, left", {0, 267}, IsDark},
    {"dark edge, left inner column", {1, 100}, IsDark},
    {"dark edge, top", {400, 0}, IsDark},
    {"dark edge, bottom", {400, 534}, IsDark},
    // The golden frame inside the visible part (columns 2-799, rows 2-532).
    {"golden frame, left", {4, 267}, IsGolden},
    {"golden frame, top", {200, 4}, IsGolden},
    {"golden frame, right", {797, 100}, IsGolden},
    {"golden frame, right edge", {799, 300}, IsGolden},
    {"golden frame, bottom", {300, 530}, IsGolden},
    // The white field behind the settings, e.g. window (200, 250).
    {"white field", {202, 252}, IsWhite},
    {"white field, upper left", {30, 30}, IsWhite},
    {"white field, lower middle", {400, 470}, IsWhite},
    // The bubble around the help panel (window 531..765 x 32..136).
    {"bubble, panel centre", {Offset + 648, Offset + 84}, IsPaleYellow},
    {"bubble, panel top left", {Offset + 533, Offset + 34}, IsPaleYellow},
    {"bubble, panel bottom right", {Offset + 763, Offset + 134}, IsPaleYellow},
};

// No name generator is given, so the tests are numbered by table position and a new row in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(EmbeddedBackground, BackgroundSample, ::testing::ValuesIn(SamplePoints));

// Every control of the window and the stretch of picture it stands on.
struct ControlArea {
    // Also becomes the test's name, so it must stay unique once other characters than letters and
    // digits are replaced.
    const char* name;
    // Given as x, y, width, height: {16, 24, 353, 17} covers columns 16 to 368 and rows 24 to 40.
    QRect window;  // window pixels
};

// Controls on the white field: the settings, captions, headings and links.
const ControlArea WhiteFieldControls[] = {
    {"loadLink", {16, 24, 353, 17}},
    {"workFolderLine (short)", {16, 40, 120, 13}},
    {"weaponSkinCaption", {117, 269, 62, 13}},
    {"playerSkinCaption", {212, 268, 50, 13}},
    {"terrainTextureCaption", {20, 268, 33, 13}},
    {"saveLinkRule", {20, 439, 505, 9}},
    {"miscRule", {67, 66, 302, 9}},
    {"saveLink", {24, 475, 213, 16}},
    {"cacheSizeHelpMark", {118, 88, 12, 24}},
    {"mipBiasHelpMark", {118, 136, 12, 24}},
    {"terrainHelpMark", {118, 176, 12, 24}},
    {"detailTexturesHelpMark", {248, 90, 12, 24}},
    {"tripleBufferingHelpMark", {248, 136, 12, 24}},
    {"trilinearHelpMark", {248, 176, 12, 24}},
    {"vsyncHelpMark", {247, 218, 12, 24}},
    {"worldCaption", {299, 268, 28, 13}},
    {"textureQualityHeading", {19, 252, 106, 13}},
    {"textureQualityRule", {127, 262, 297, 9}},
    {"renderMapCaption", {20, 324, 56, 13}},
    {"lightmapCaption", {117, 325, 43, 13}},
    {"windowHeading", {19, 380, 97, 13}},
    {"windowRule", {119, 390, 407, 9}},
    {"miscHeading", {20, 56, 44, 13}},
    {"cacheSizeEdit caption", {23, 75, 90, 13}},
    {"terrainRangeEdit caption", {23, 163, 33, 13}},
    {"mipBiasEdit caption", {23, 123, 89, 13}},
    {"cacheSizeEdit", {23, 91, 89, 21}},
    {"terrainRangeEdit", {23, 179, 89, 21}},
    {"terrainDetailBox", {20, 284, 72, 21}},
    {"weaponSkinDetailBox", {116, 283, 72, 21}},
    {"playerSkinDetailBox", {212, 283, 72, 21}},
    {"worldDetailBox", {299, 284, 72, 21}},
    {"mipBiasEdit", {23, 139, 89, 21}},
    {"fullscreenBox", {19, 408, 155, 17}},
    {"screenFlashesBox", {339, 408, 155, 17}},
    {"detailTexturesBox", {152, 93, 97, 17}},
    {"tripleBufferingBox", {152, 140, 97, 17}},
    {"trilinearBox", {152, 181, 97, 17}},
    {"vsyncBox", {152, 222, 97, 17}},
    {"windowFrameBox", {187, 408, 139, 17}},
    {"renderMapDetailBox", {20, 340, 72, 21}},
    {"lightmapDetailBox", {116, 339, 72, 21}},
};

struct AreaCount {
    int total = 0;
    int matching = 0;
    // (-1, -1) stands for no miss, which no real picture pixel can equal.
    QPoint firstMiss{-1, -1};
};

// Tests every pixel of the rectangle, row by row, so firstMiss is the leftmost miss in the topmost
// row that has one. An empty rectangle gives zero for both counts.
AreaCount Count(const QRect& pictureRect, const std::function<bool(const QColor&)>& test)
{
    AreaCount n;
    // QRect's bottom() and right() are the last row and column inside it, hence the inclusive
    // comparisons.
    for (int y = pictureRect.top(); y <= pictureRect.bottom(); ++y) {
        for (int x = pictureRect.left(); x <= pictureRect.right(); ++x) {
            ++n.total;
            if (test(At(x, y)))
                ++n.matching;
            else if (n.firstMiss.x() < 0)
                n.firstMiss = {x, y};
        }
    }
    return n;
}

class ControlOnWhite : public ::testing::TestWithParam<ControlArea> {};

TEST_P(ControlOnWhite, StandsOnTheWhiteField)
{
    ASSERT_FALSE(DecodedBackground().isNull());
    const ControlArea& c = GetParam();
    const AreaCount n = Count(InPicture(c.window), IsWhite);
    // The streamed message is evaluated only on failure, so At is never asked for the pixel (-1,
    // -1) when all match.
    EXPECT_EQ(n.matching, n.total)
        << c.name << ": " << (n.total - n.matching) << " pixels are not white, first at picture ("
        << n.firstMiss.x() << ", " << n.firstMiss.y() << ") "
        << Describe(At(n.firstMiss.x(), n.firstMiss.y()));
}

INSTANTIATE_TEST_SUITE_P(EmbeddedBackground, ControlOnWhite, ::testing::ValuesIn(WhiteFieldControls),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here:
                             // "workFolderLine (short)" becomes "workFolderLine__short_".
                             std::string name;
                             // The cast matters because isalnum is undefined for negative char
                             // values.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(EmbeddedBackground, HelpPanelLiesWhollyInsideTheBubble)
{
    ASSERT_FALSE(DecodedBackground().isNull());
    // Covers all 235 x 105 = 24675 pixels of the panel, where the sample table checks three
    // points.
    const AreaCount n = Count(InPicture({531, 32, 235, 105}), IsPaleYellow);
    EXPECT_EQ(n.matching, n.total) << "first pixel off the bubble at picture (" << n.firstMiss.x()
                                   << ", " << n.firstMiss.y() << ") "
                                   << Describe(At(n.firstMiss.x(), n.firstMiss.y()));
}

// The exit link "Выход" is centred in window 724..797 x 6..25, right under
// the frame, whose colour bleeds faintly into the first rows: light enough
// for blue text is what counts there.
TEST(EmbeddedBackground, ExitLinkTextStandsOnALightGround)
{
    ASSERT_FALSE(DecodedBackground().isNull());
    // Only the middle of the link's area is checked, columns 733 to 788: nine pixels are left out
    // on either side.
    const AreaCount n = Count(InPicture({733, 6, 56, 19}), IsLight);
    EXPECT_EQ(n.matching, n.total) << "first dark pixel at picture (" << n.firstMiss.x() << ", "
                                   << n.firstMiss.y() << ") "
                                   << Describe(At(n.firstMiss.x(), n.firstMiss.y()));
}

// The artwork is there: the wordmark at the top centre and the character in
// the lower right, not just a blank field.
TEST(EmbeddedBackground, CarriesArtworkAtTheTopCentreAndLowerRight)
{
    ASSERT_FALSE(DecodedBackground().isNull());
    const auto notWhite = [](const QColor& c) { return !IsWhite(c); };
    // A QRect built from two points includes both, so this is 241 x 211 = 50851 picture pixels,
    // and more than 10170 must differ from white. These are picture coordinates and need no shift.
    const AreaCount wordmark = Count(QRect(QPoint(285, 5), QPoint(525, 215)), notWhite);
    EXPECT_GT(wordmark.matching, wordmark.total / 5);
    const AreaCount character = Count(QRect(QPoint(560, 200), QPoint(790, 528)), notWhite);
    // Multiplying before dividing keeps the integer threshold exact: 231 x 329 = 75999 pixels give
    // 56999.
    EXPECT_GT(character.matching, character.total * 3 / 4);
}

}  // namespace
