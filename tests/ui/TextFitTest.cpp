// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption, heading, link, help text and tip fits its place on the window
// in each language, with nothing clipped: the text as its control lays it
// out lies inside the control, and the control inside the room the layout
// gives it and inside the window. CTest runs this at 100 %, 150 % and 200 %
// display scaling, each in a process of its own (tests/ui/CMakeLists.txt).

#include "AddKeyDialog.h"
#include "AllSettingsModel.h"
#include "Controls.h"
#include "MainWindow.h"
#include "NamedChild.h"
#include "PasteSettingsDialog.h"
#include "ScopedLanguage.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A control with a text and the x where its room ends (exclusive): the next
// control or rule to its right. Zero: the control's own right edge, for
// controls whose size does not follow their text.
struct Room {
    const char* control;
    int right;
};

const Room kRooms[] = {
    // Links.
    {"loadLink", 0},
    {"saveLink", 525},  // the width of the settings, as the rule above it
    {"undoLink", 335},         // under the save link, left of the all-settings link
    {"allSettingsLink", 525},  // right of it, within the width of the settings
    {"plainFileNote", 525},  // above the save link, within the same width (shown for a plain file)
    {"exitLink", 0},
    {"languageLink", 0},
    // Headings, each followed by its rule.
    {"miscHeading", 67},
    {"textureQualityHeading", 127},
    {"windowHeading", 119},
    // Captions above the edits, left of the "?" marks.
    {"cacheSizeEditCaption", 118},
    {"mipBiasEditCaption", 118},
    {"terrainRangeEditCaption", 118},
    // Captions above the lists, each left of the next one.
    {"terrainTextureCaption", 117},
    {"weaponSkinCaption", 212},
    {"playerSkinCaption", 299},
    {"worldCaption", 424},
    {"renderMapCaption", 117},
    {"lightmapCaption", 212},
    // Check boxes: box and caption within their own width.
    {"detailTexturesBox", 0},
    {"tripleBufferingBox", 0},
    {"trilinearBox", 0},
    {"vsyncBox", 0},
    {"fullscreenBox", 0},
    {"windowFrameBox", 0},
    {"screenFlashesBox", 0},
};

// What shows help in the panel when the pointer is over it.
const char* const kHelpSources[] = {
    "loadLink", "saveLink", "allSettingsLink", "cacheSizeHelpMark",       "mipBiasHelpMark", "terrainHelpMark",
    "detailTexturesHelpMark", "tripleBufferingHelpMark", "trilinearHelpMark", "vsyncHelpMark",
};

std::string Describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

// Smoothing's faintest fringe (under a quarter of full ink): losing it
// leaves every letter whole.
constexpr int kFaintInk = 64;

// The pixels a line of text inks when its line box starts at `line`, in the
// same coordinates, found by drawing it at the window's pixel ratio. Ink, not
// metrics: a label sized to its text's advance may round a fraction of a
// pixel of empty room away, which clips nothing, and the metrics' ink
// bounds are rounded outwards.
QRect InkRect(const QFont& font, const QString& text, QPoint line, qreal pixelRatio)
{
    const QFontMetrics metrics(font);
    const int pad = 8;
    const QSize logical(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad);
    QImage image(logical * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(pad, pad + metrics.ascent()), text);
    painter.end();
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) < kFaintInk)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    // Device pixels to the window's pixels they fall in.
    const auto toLogical = [&](int device) { return int(std::floor(device / pixelRatio)) - pad; };
    return QRect(QPoint(toLogical(left), toLogical(top)), QPoint(toLogical(right), toLogical(bottom))).translated(line);
}

// Where a label's text lies, in window coordinates, laid out as the label
// lays it out: a wrapped text by its lines, one line by its ink.
QRect LabelTextRect(const QLabel* label, const QString& text)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QRect contents = label->contentsRect();
    if (label->wordWrap()) {
        const int flags = int(label->alignment()) | int(Qt::TextWordWrap);
        return metrics.boundingRect(contents, flags, text).translated(label->pos());
    }
    const QRect line = QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                           QSize(metrics.horizontalAdvance(text), metrics.height()), contents);
    return InkRect(label->font(), text, line.topLeft(), label->devicePixelRatioF()).translated(label->pos());
}

// Where a check box's caption lies, in window coordinates, beside the box its
// style draws.
QRect CheckBoxTextRect(const QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const QFontMetrics metrics = box->fontMetrics();
    const QRect line = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter,
                                           QSize(metrics.horizontalAdvance(box->text()), metrics.height()), contents);
    return InkRect(box->font(), box->text(), line.topLeft(), box->devicePixelRatioF()).translated(box->pos());
}

// The undo link's texts, as it reads before and after an undo, each in the
// room under the save link.
void ExpectUndoLinkTextsFit(QWidget& form)
{
    QLabel* undoLink = NamedChild<QLabel>(form, "undoLink");
    for (const QString& text : UndoLinkTexts()) {
        SCOPED_TRACE(text.toStdString());
        undoLink->setText(text);
        AutoSize(undoLink);
        const QRect place = undoLink->geometry();
        const QRect shown = LabelTextRect(undoLink, text);
        EXPECT_TRUE(place.contains(shown)) << "text at " << Describe(shown) << " in " << Describe(place);
        EXPECT_TRUE(form.rect().contains(place)) << Describe(place);
        EXPECT_LE(place.right() + 1, 525) << "runs into what stands right of it";
    }
}

class TextFit : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        MainWindowEnvironment environment = ProgramEnvironment();
        environment.language = GetParam();
        form = std::make_unique<MainWindow>(environment);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        ApplyLanguage(Language::English);
    }
    std::unique_ptr<MainWindow> form;
};

TEST_P(TextFit, CaptionsHeadingsAndLinksFitTheirPlaces)
{
    const QRect window = form->rect();
    for (const Room& room : kRooms) {
        SCOPED_TRACE(room.control);
        QWidget* control = NamedChild<QWidget>(*form, room.control);
        const QRect place = control->geometry();
        ASSERT_FALSE(place.isEmpty());
        QRect text;
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            shown = label->text();
            text = LabelTextRect(label, shown);
        } else {
            auto* box = NamedChild<QCheckBox>(*form, room.control);
            shown = box->text();
            text = CheckBoxTextRect(box);
        }
        ASSERT_FALSE(shown.isEmpty());
        SCOPED_TRACE(shown.toStdString());
        EXPECT_TRUE(place.contains(text)) << "text at " << Describe(text) << " in " << Describe(place);
        EXPECT_TRUE(window.contains(place)) << Describe(place);
        if (room.right > 0)
            EXPECT_LE(place.right() + 1, room.right) << "runs into what stands right of it";
    }
    ExpectUndoLinkTextsFit(*form);
}

// The welcome text and each help text, as the panel shows them while the
// pointer is over their source, wrap within the panel's bubble.
TEST_P(TextFit, HelpTextsFitThePanel)
{
    QLabel* panel = NamedChild<QLabel>(*form, "helpPanel");
    ASSERT_TRUE(panel->wordWrap());
    const auto fits = [&](const char* what) {
        SCOPED_TRACE(what);
        const QString shown = panel->text();
        ASSERT_FALSE(shown.isEmpty());
        const QRect text = LabelTextRect(panel, shown);
        EXPECT_TRUE(panel->geometry().contains(text))
            << "text at " << Describe(text) << " in " << Describe(panel->geometry()) << ": " << shown.toStdString();
        EXPECT_TRUE(form->rect().contains(panel->geometry()));
    };
    fits("the welcome text");
    for (const char* source : kHelpSources) {
        const QString before = panel->text();
        QTest::mouseMove(form->windowHandle(), NamedChild<QWidget>(*form, source)->geometry().center());
        EXPECT_NE(panel->text(), before) << source << " showed no help of its own";
        fits(source);
        QTest::mouseMove(form->windowHandle(), QPoint(450, 330));  // the bare picture: the welcome text again
    }
}

// The all-settings window as it opens before a load: its title, its
// buttons, its notes and its column headings show whole, and the window at
// its first size is no smaller than its layout needs.
TEST_P(TextFit, TheAllSettingsWindowShowsItsTextsWhole)
{
    ClickOn(NamedChild<QLabel>(*form, "allSettingsLink"));
    QWidget* window = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (window = form->findChild<QWidget*>("allSettingsWindow")) && window->isVisible(); }, 10000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_FALSE(window->windowTitle().isEmpty());
    EXPECT_GE(window->width(), window->minimumSizeHint().width());
    EXPECT_GE(window->height(), window->minimumSizeHint().height());
    for (const char* name :
         {"putBackButton", "addLineButton", "removeLineButton", "addKeyButton", "pasteSettingsButton"}) {
        SCOPED_TRACE(name);
        auto* button = NamedChild<QPushButton>(window, name);
        ASSERT_FALSE(button->text().isEmpty());
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        EXPECT_TRUE(window->rect().contains(button->geometry()));
    }
    // Nothing is loaded yet: the note saying what to do first shows too.
    for (const char* name : {"allSettingsNote", "loadFirstNote"}) {
        auto* note = NamedChild<QLabel>(window, name);
        ASSERT_TRUE(note->isVisible()) << name;
        ASSERT_TRUE(note->wordWrap()) << name;
        EXPECT_GE(note->height(), note->heightForWidth(note->width())) << note->text().toStdString();
    }
    auto* field = NamedChild<QLineEdit>(window, "filterField");
    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->placeholderText()), field->width())
        << field->placeholderText().toStdString();
    const QHeaderView* header = NamedChild<QTableView>(window, "allSettingsTable")->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        const QString heading = header->model()->headerData(column, Qt::Horizontal).toString();
        SCOPED_TRACE(heading.toStdString());
        EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(heading));
    }
}

// The dialogs for a key to add and for a server's lines, as they open:
// their buttons show their texts whole, their notes wrap to show whole, and
// a refused text's note (the longest) too.
TEST_P(TextFit, TheAddAndPasteDialogsShowTheirTextsWhole)
{
    AllSettingsModel model;
    model.load("[URL]\r\nServerAddr=127.0.0.1\r\n");
    QGuiApplication::clipboard()->setText(
        "[Core.System]\nPaths=a\nPaths=b\n");  // refused: the longest note of all
    AddKeyDialog addKey({"URL"}, "URL", form.get());
    PasteSettingsDialog paste(model, form.get());
    for (QDialog* dialog : std::initializer_list<QDialog*>{&addKey, &paste}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        ASSERT_FALSE(dialog->windowTitle().isEmpty());
        EXPECT_GE(dialog->width(), dialog->minimumSizeHint().width());
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_GE(button->width(), button->sizeHint().width());
            EXPECT_TRUE(dialog->rect().contains(button->mapTo(dialog, button->rect().topLeft())));
        }
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->isVisible() || !label->wordWrap())
                continue;
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        }
        dialog->hide();
    }
    EXPECT_FALSE(NamedChild<QLabel>(paste, "pasteProblem")->text().isEmpty());
}

// The work folder line's tip, as the pointer resting on the line shows it,
// lies whole on the screen with each of its lines inside the tip.
TEST_P(TextFit, WorkFolderTipFitsTheScreen)
{
    QLabel* line = NamedChild<QLabel>(*form, "workFolderLine");
    ASSERT_FALSE(line->toolTip().isEmpty());
    const QPoint centre = line->rect().center();
    QHelpEvent ask(QEvent::ToolTip, centre, line->mapToGlobal(centre));
    QApplication::sendEvent(line, &ask);
    QLabel* tip = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("QTipLabel") && widget->isVisible())
                    tip = qobject_cast<QLabel*>(widget);
            }
            return tip != nullptr;
        },
        10000));
    SCOPED_TRACE(tip->text().toStdString());
    EXPECT_EQ(tip->text(), line->toolTip());
    const QRect text = tip->fontMetrics().boundingRect(tip->contentsRect(), int(tip->alignment()), tip->text());
    EXPECT_TRUE(tip->rect().contains(text)) << "text at " << Describe(text) << " in " << Describe(tip->rect());
    EXPECT_TRUE(tip->screen()->geometry().contains(tip->geometry())) << Describe(tip->geometry());
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return LanguageCode(info.param).toStdString();
                         });

}  // namespace
