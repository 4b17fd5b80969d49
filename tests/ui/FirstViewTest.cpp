// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it first shows: empty settings, the welcome text, the work
// folder, the focus, the place on the desktop and the picture.

#include "Controls.h"
#include "NamedChild.h"
#include "MainWindow.h"
#include "ScopedLanguage.h"
#include "WindowPlacement.h"
#include "WorkFolderRule.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Makes fresh main windows, and in places just the placement function or the picture box, and
// compares them with fixed values. The fixture shows and activates a Russian window for each test
// that uses it; the remaining tests build what they need themselves, for example a window that has
// not been painted yet. The tests are tied together by two sizes: a 798 x 531 window and an 800 x
// 535 picture placed at (-2, -2), so window pixel (x, y) shows picture pixel (x + 2, y + 2). A
// change to either size or to the offset touches several tests at once.
class FirstView : public ::testing::Test {
protected:
    // The language goes into the environment before the window is made, so the expected texts do
    // not depend on a remembered choice or on the system. Activation is asynchronous, and the
    // focus test needs its end: Qt reports no focus widget while the program has no active window.
    void SetUp() override
    {
        MainWindowEnvironment environment = ProgramEnvironment();
        environment.language = Language::Russian;
        form = std::make_unique<MainWindow>(environment);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Members are destroyed in reverse order of declaration, so this must stay above form for the
    // window to go first.
    ScopedLanguage russian{Language::Russian};  // and English again after the window is gone
    std::unique_ptr<MainWindow> form;
};

TEST_F(FirstView, SettingsAreEmptyAndUnchecked)
{
    for (LabeledEdit* edit : NamedChildren<LabeledEdit>(*form, {"cacheSizeEdit", "terrainRangeEdit", "mipBiasEdit"}))
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    // Both checks are needed: an empty text could also come from a chosen entry without a caption,
    // while index -1 is Qt's value for no choice at all.
    for (QComboBox* list : NamedChildren<QComboBox>(*form, {"terrainDetailBox", "weaponSkinDetailBox", "playerSkinDetailBox", "worldDetailBox", "renderMapDetailBox", "lightmapDetailBox"})) {
        EXPECT_TRUE(list->currentText().isEmpty()) << list->objectName().toStdString();
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    }
    for (QCheckBox* box : NamedChildren<QCheckBox>(*form, {"fullscreenBox", "screenFlashesBox", "detailTexturesBox", "tripleBufferingBox", "trilinearBox", "vsyncBox", "windowFrameBox"}))
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
}

TEST_F(FirstView, PanelLinksAndWorkFolderShow)
{
    EXPECT_EQ(NamedChild<QLabel>(*form, "helpPanel")->text(), WelcomeText());
    EXPECT_EQ(NamedChild<QLabel>(*form, "loadLink")->text(), "1.Укажите папку с игрой...");
    // The grey line names the folder the actions really use: the one of the
    // rule decided as the program starts.
    EXPECT_EQ(form->workFolder().path(), WorkFolderFor(RunTimeWorkFolderRule()).path());
    const QLabel* workFolderLine = NamedChild<QLabel>(*form, "workFolderLine");
    EXPECT_EQ(workFolderLine->text(), QDir::toNativeSeparators(form->workFolder().path()));
    EXPECT_EQ(workFolderLine->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    // One line, as wide as the folder's text.
    EXPECT_EQ(workFolderLine->width(), workFolderLine->fontMetrics().horizontalAdvance(workFolderLine->text()));
    EXPECT_EQ(workFolderLine->height(), 13);
    EXPECT_FALSE(workFolderLine->wordWrap());
}

TEST(FirstViewWorkFolder, GreyLineNamesTheWorkFolderTheActionsGet)
{
    QTemporaryDir elsewhere;
    // filePath() just joins the names, and the test creates no such folder. The space and the
    // Cyrillic letters show that the path reaches the line unchanged apart from its separators.
    const QString folder = elsewhere.filePath(QStringLiteral("Рабочая папка"));
    MainWindow form(MainWindowEnvironment{WorkFolder(folder), QString()});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(NamedChild<QLabel>(form, "workFolderLine")->text(), QDir::toNativeSeparators(folder));
}

TEST_F(FirstView, FocusIsInTheCacheSizeField)
{
    EXPECT_EQ(QApplication::focusWidget(), NamedChild<LabeledEdit>(*form, "cacheSizeEdit"));
}

TEST_F(FirstView, WindowIsCentredOnTheVirtualDesktop)
{
    // The virtual size spans the monitors of one desktop together, so with several of them the
    // expected place is the middle of the whole span, not of the primary screen.
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    EXPECT_EQ(form->pos(), CentredWindowPosition(desktop, QSize(798, 531)));
    EXPECT_EQ(form->size(), QSize(798, 531));
}

TEST_F(FirstView, CentringHappensAtTheFirstShowingOnly)
{
    // The move comes after the fixture's first showing, so a second centring in show() would
    // overwrite (40, 50) and be noticed.
    form->move(40, 50);
    form->hide();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->pos(), QPoint(40, 50));
}

struct CentringCase {
    QSize desktop;
    QPoint expected;
};

TEST(WindowPlacement, CentresWithFractionsDroppedAndNeverBelowZero)
{
    // Each axis is worked out by itself as (desktop - window) / 2, without the half and not below
    // 0. For 1920 x 1080 that is 1122 / 2 = 561 and 549 / 2 = 274.5, so 274. For 797 x 1000 the
    // width gives -1 and becomes 0, while the height still gives 469 / 2 = 234.
    const CentringCase cases[] = {
        {{1920, 1080}, {561, 274}},
        {{1921, 1081}, {561, 275}},   // half pixels dropped
        {{1024, 768}, {113, 118}},
        {{3840, 1080}, {1521, 274}},  // two monitors side by side: the whole span
        {{798, 531}, {0, 0}},         // exactly the window
        {{799, 532}, {0, 0}},
        {{800, 600}, {1, 34}},
        {{640, 480}, {0, 0}},         // smaller than the window
        {{797, 1000}, {0, 234}},      // narrower only
        {{1000, 500}, {101, 0}},      // lower only
        {{0, 0}, {0, 0}},
    };
    for (const CentringCase& c : cases) {
        EXPECT_EQ(CentredWindowPosition(c.desktop, QSize(798, 531)), c.expected)
            << c.desktop.width() << " x " << c.desktop.height();
    }
}

// --- The picture ---

TEST(BackgroundPicture, HeaderAtCreationPixelsAtTheFirstPaintOnly)
{
    MainWindow form(ProgramEnvironment());
    const JpegPicture& picture = NamedChild<PictureBox>(form, "backgroundPicture")->picture();
    EXPECT_TRUE(picture.isLoaded());
    EXPECT_EQ(picture.size(), QSize(800, 535));
    // Size and loaded state are known here with no decoding done, so the count must be read before
    // the first grab().
    EXPECT_EQ(picture.decodeCount(), 0);
    // From -2, 800 columns end exactly at the window's right edge, 798. The 535 rows end at 533,
    // so two rows are cut off at the top and two at the bottom.
    EXPECT_EQ(NamedChild<PictureBox>(form, "backgroundPicture")->geometry(), QRect(-2, -2, 800, 535));

    // grab() paints the window even though it was never shown. The count staying at 1 after the
    // second grab shows that the decoded pixels are kept between paints.
    const QImage first = form.grab().toImage();
    EXPECT_EQ(picture.decodeCount(), 1);
    const QImage second = form.grab().toImage();
    EXPECT_EQ(picture.decodeCount(), 1);
    EXPECT_EQ(first, second);
}

TEST(BackgroundPicture, PictureShowsFromItsThirdColumnAndRow)
{
    MainWindow form(ProgramEnvironment());
    // Both images get the same format so that their pixel values can be compared directly. Exact
    // equality also needs one image pixel per window pixel; the scaled test below compares
    // averages instead.
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = NamedChild<PictureBox>(form, "backgroundPicture")->picture().image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    // Corners that no control covers.
    for (QPoint at : {QPoint(0, 0), QPoint(5, 5), QPoint(797, 530), QPoint(0, 530), QPoint(600, 300)})
        EXPECT_EQ(shot.pixel(at), picture.pixel(at + QPoint(2, 2))) << at.x() << ", " << at.y();
}

TEST(BackgroundPicture, UndecodablePicturePaintsWhiteInsideAGoldenFrame)
{
    QByteArray broken = EmbeddedBackgroundJpeg();
    // Makes sure that cutting to 1000 bytes really removes at least half of the data.
    ASSERT_GT(broken.size(), 2000);
    broken.truncate(1000);  // header whole, pixels missing
    PictureBox box(broken);
    const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(800, 535));
    EXPECT_EQ(QColor(shot.pixel(400, 260)), QColor(Qt::white));
    // These are the box's own coordinates, 2 more than the window's: row 532 here is row 530 of
    // the window, its last one.
    const QColor frame(shot.pixel(4, 260));
    EXPECT_NE(frame, QColor(Qt::white));
    EXPECT_GT(frame.red(), frame.blue());  // golden, not grey
    EXPECT_EQ(QColor(shot.pixel(797, 260)), frame);   // right edge of the window
    EXPECT_EQ(QColor(shot.pixel(400, 532)), frame);   // bottom edge of the window

    // These bytes have no header to take a size from, yet the box must still measure 800 x 535 and
    // paint the same frame.
    PictureBox nothing(QByteArray("not a picture"));
    EXPECT_EQ(nothing.size(), QSize(800, 535));
    const QImage empty = nothing.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(empty.pixel(400, 260)), QColor(Qt::white));
    EXPECT_EQ(QColor(empty.pixel(4, 4)), frame);
}

// Run once more by CTest with QT_SCALE_FACTOR=1.5: the window grows as a
// whole and the picture still fills it exactly.
TEST(ScaledDisplay, PictureFillsTheWindowAtAnyScale)
{
    MainWindow form(ProgramEnvironment());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPixmap grabbed = form.grab();
    const qreal ratio = grabbed.devicePixelRatio();
    EXPECT_EQ(ratio, form.devicePixelRatioF());
    EXPECT_EQ(form.size(), QSize(798, 531));

    // Back to the window's own pixels, then compare uncovered patches with
    // the picture shifted by 2.
    const QImage shot = grabbed.toImage()
                            .scaled(798, 531, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    const QImage picture = NamedChild<PictureBox>(form, "backgroundPicture")->picture().image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    // The patches are places where no control hides the picture. Even the one that reaches
    // furthest right, to column 795, stays inside the picture after the shift, at column 797.
    const QRect patches[] = {{1, 1, 10, 10}, {786, 519, 10, 10}, {1, 519, 10, 10}, {560, 300, 120, 120}};
    for (const QRect& patch : patches) {
        double difference = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=
        // in both loops.
        for (int y = patch.top(); y <= patch.bottom(); ++y) {
            for (int x = patch.left(); x <= patch.right(); ++x) {
                const QColor a(shot.pixel(x, y));
                const QColor b(picture.pixel(x + 2, y + 2));
                difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                              + std::abs(a.blue() - b.blue());
            }
        }
        // The sum covers three colour channels per pixel, so this is the mean error of one
        // channel. A 10 x 10 patch has 300 values and passes with a sum below 6000. Scaling up and
        // back blurs the pixels, so some difference has to be allowed.
        const double perChannel = difference / (3.0 * patch.width() * patch.height());
        EXPECT_LT(perChannel, 20.0) << "patch at " << patch.x() << ", " << patch.y() << " (scale " << ratio << ")";
    }

    // The bevels' etched lines survive the scaling: the shadow row shows.
    const QImage device = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    for (Bevel* bevel : NamedChildren<Bevel>(form, {"saveLinkRule", "miscRule", "textureQualityRule", "windowRule"})) {
        const QRgb shadow = bevel->palette().color(QPalette::Dark).rgb();
        // The bevel's geometry is in window units and the image in device pixels, so positions are
        // multiplied by the ratio.
        const int x = qRound(bevel->geometry().center().x() * ratio);
        bool seen = false;
        // Rounding can put the line on a neighbouring row, so a small range is searched and one
        // match is enough. At ratio 1.5 a bevel at y = 101 is searched from row 151 to row 155.
        for (int y = int(bevel->y() * ratio); y <= int((bevel->y() + 2) * ratio) + 1; ++y)
            seen = seen || device.pixel(x, y) == shadow;
        EXPECT_TRUE(seen) << bevel->objectName().toStdString() << " (scale " << ratio << ")";
    }
}

} // namespace
