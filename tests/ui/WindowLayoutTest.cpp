// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the main window at its place, with its text, font,
// colour, cursor, state, tab order and tooltip, checked from one table. The
// window was drawn for its Russian texts, which are checked here word for
// word; TextFitTest.cpp checks that both languages fit.

#include "Controls.h"
#include "NamedChild.h"
#include "SettingsCatalogue.h"
#include "MainWindow.h"
#include "ScopedLanguage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// Picks the checks a row gets. Edit, List and Box are the windowed kinds, which take focus and lie
// above the rest; the other kinds are drawn beneath them and take none.
enum class Kind { Picture, Label, Heading, Bevel, Caption, Edit, List, Box };
// The font a row's widget must have, and through it the text colour. None skips both checks, for
// the picture and the rules, which carry no text.
enum class Font { None, Form, Link, Mark, Heading, Folder };

// What one direct child of the window must look like before a file is loaded. The tests look the
// widget up by name, so a renamed control needs its row changed too.
struct ControlRow {
    const char* name;
    Kind kind;
    // Position inside the window. The picture's -2, -2 puts its first two columns and rows outside
    // the visible area.
    int left, top;
    int width, height;  // for a self-sizing label: the size its text had in the layout's own font
                        // (width 0: its text is a path of this machine, so only the font sizes it)
    bool autoSize;
    const char* text;   // nullptr: not checked
    // None leaves the font and the text colour unchecked.
    Font font;
    Qt::CursorShape cursor;
    // The numbers run from 0 to 15 without gaps, and the tab test walks them in that order and
    // wraps from 15 to 0.
    int tab;            // place in tab order, -1 for controls that take no focus
    // Compared for each row, so an empty string demands that the control has no tip.
    const char* tip;
};

// Short names that keep the table's rows readable; the edits spell out Qt::IBeamCursor in full.
constexpr Qt::CursorShape Arrow = Qt::ArrowCursor;
constexpr Qt::CursorShape Hand = Qt::PointingHandCursor;

// Windowless controls bottom first, then the windowed ones in tab order.
const ControlRow kControls[] = {
    {"backgroundPicture", Kind::Picture, -2, -2, 800, 535, false, "", Font::None, Arrow, -1, ""},
    {"loadLink", Kind::Label, 16, 24, 353, 17, false, "1.Укажите папку с игрой...", Font::Link, Hand, -1, ""},
    // The work folder, named from the start.
    {"workFolderLine", Kind::Label, 16, 40, 0, 13, true, nullptr, Font::Folder, Hand, -1,
     "Рабочая папка, где Quellmark хранит свои рабочие копии.\nЩёлкните, чтобы открыть её в файловом менеджере."},
    {"weaponSkinCaption", Kind::Label, 117, 269, 62, 13, true, "WeaponSkin", Font::Form, Arrow, -1, ""},
    {"playerSkinCaption", Kind::Label, 212, 268, 50, 13, true, "PlayerSkin", Font::Form, Arrow, -1, ""},
    {"terrainTextureCaption", Kind::Label, 20, 268, 33, 13, true, "Terrain", Font::Form, Arrow, -1, ""},
    {"saveLinkRule", Kind::Bevel, 20, 439, 505, 9, false, "", Font::None, Arrow, -1, ""},
    {"miscRule", Kind::Bevel, 67, 66, 302, 9, false, "", Font::None, Arrow, -1, ""},
    {"saveLink", Kind::Label, 24, 475, 213, 16, true, "2.Сохранить и закодировать", Font::Link, Hand, -1, ""},
    {"helpPanel", Kind::Label, 531, 32, 235, 105, false, nullptr, Font::Form, Arrow, -1, ""},
    {"cacheSizeHelpMark", Kind::Label, 118, 88, 12, 24, true, "?", Font::Mark, Arrow, -1, ""},
    {"mipBiasHelpMark", Kind::Label, 118, 136, 12, 24, true, "?", Font::Mark, Arrow, -1, ""},
    {"terrainHelpMark", Kind::Label, 118, 176, 12, 24, true, "?", Font::Mark, Arrow, -1, ""},
    {"detailTexturesHelpMark", Kind::Label, 248, 90, 12, 24, true, "?", Font::Mark, Arrow, -1, ""},
    {"tripleBufferingHelpMark", Kind::Label, 248, 136, 12, 24, true, "?", Font::Mark, Arrow, -1, ""},
    {"trilinearHelpMark", Kind::Label, 248, 176, 12, 24, true, "?", Font::Mark, Arrow, -1, ""},
    {"vsyncHelpMark", Kind::Label, 247, 218, 12, 24, true, "?", Font::Mark, Arrow, -1, ""},
    {"exitLink", Kind::Label, 724, 6, 73, 19, false, "Выход", Font::Link, Hand, -1, ""},
    {"languageLink", Kind::Label, 644, 6, 80, 19, false, "Русский \u25BE", Font::Link, Hand, -1, ""},
    {"worldCaption", Kind::Label, 299, 268, 28, 13, true, "World", Font::Form, Arrow, -1, ""},
    {"textureQualityHeading", Kind::Heading, 19, 252, 106, 13, true, "Качество текстур", Font::Heading, Arrow, -1, ""},
    {"textureQualityRule", Kind::Bevel, 127, 262, 297, 9, false, "", Font::None, Arrow, -1, ""},
    {"renderMapCaption", Kind::Label, 20, 324, 56, 13, true, "RenderMap", Font::Form, Arrow, -1, ""},
    {"lightmapCaption", Kind::Label, 117, 325, 43, 13, true, "Lightmap", Font::Form, Arrow, -1, ""},
    {"windowHeading", Kind::Heading, 19, 380, 97, 13, true, "Настройки окна", Font::Heading, Arrow, -1, ""},
    {"windowRule", Kind::Bevel, 119, 390, 407, 9, false, "", Font::None, Arrow, -1, ""},
    {"miscHeading", Kind::Heading, 20, 56, 44, 13, true, "Разное", Font::Heading, Arrow, -1, ""},
    {"cacheSizeEditCaption", Kind::Caption, 23, 75, 90, 13, true, "Размер кеша(МБ)", Font::Form, Arrow, -1, ""},
    {"terrainRangeEditCaption", Kind::Caption, 23, 163, 33, 13, true, "Terrain", Font::Form, Arrow, -1, ""},
    {"mipBiasEditCaption", Kind::Caption, 23, 123, 89, 13, true, "DefaultTexMipBias", Font::Form, Arrow, -1, ""},
    // Under the save link: undo the last save (greyed while there is nothing to restore).
    {"undoLink", Kind::Label, 24, 500, 247, 16, true, "Отменить последнее сохранение", Font::Link, Hand, -1,
     "Восстанавливать нечего: с запуска Quellmark ни одно сохранение не заменяло файл настроек игры."},
    // Right of it: every key of the loaded file in a window of its own.
    {"allSettingsLink", Kind::Label, 340, 500, 121, 16, true, "Все настройки...", Font::Link, Hand, -1, ""},

    {"cacheSizeEdit", Kind::Edit, 23, 91, 89, 21, false, "", Font::Form, Qt::IBeamCursor, 0,
     "Устанавливаем значение равное половине оперативки"},
    {"terrainRangeEdit", Kind::Edit, 23, 179, 89, 21, false, "", Font::Form, Qt::IBeamCursor, 1,
     "Уменьшает тормоза при повороте камеры я ставлю 6.0"},
    {"terrainDetailBox", Kind::List, 20, 284, 72, 21, false, "", Font::Form, Arrow, 2, ""},
    {"weaponSkinDetailBox", Kind::List, 116, 283, 72, 21, false, "", Font::Form, Arrow, 3, ""},
    {"playerSkinDetailBox", Kind::List, 212, 283, 72, 21, false, "", Font::Form, Arrow, 4, ""},
    {"worldDetailBox", Kind::List, 299, 284, 72, 21, false, "", Font::Form, Arrow, 5, ""},
    {"mipBiasEdit", Kind::Edit, 23, 139, 89, 21, false, "", Font::Form, Qt::IBeamCursor, 6, ""},
    {"fullscreenBox", Kind::Box, 19, 408, 155, 17, false, "Запускать в полный экран", Font::Form, Arrow, 7, ""},
    {"screenFlashesBox", Kind::Box, 339, 408, 155, 17, false, "Включить флеш окно", Font::Form, Arrow, 8, ""},
    {"detailTexturesBox", Kind::Box, 152, 93, 97, 17, false, "DetailTextures", Font::Form, Arrow, 9, ""},
    {"tripleBufferingBox", Kind::Box, 152, 140, 97, 17, false, "TripleBuffering", Font::Form, Arrow, 10, ""},
    {"trilinearBox", Kind::Box, 152, 181, 97, 17, false, "UseTrilinear", Font::Form, Arrow, 11, ""},
    {"vsyncBox", Kind::Box, 152, 222, 97, 17, false, "UseVSync", Font::Form, Arrow, 12, ""},
    {"windowFrameBox", Kind::Box, 187, 408, 139, 17, false, "Использовать рамку", Font::Form, Arrow, 13, ""},
    {"renderMapDetailBox", Kind::List, 20, 340, 72, 21, false, "", Font::Form, Arrow, 14, ""},
    {"lightmapDetailBox", Kind::List, 116, 339, 72, 21, false, "", Font::Form, Arrow, 15, ""},
};

// Form and None both end in the default branch, but the table test does not ask for the font of a
// None row.
QFont ExpectedFont(Font font)
{
    switch (font) {
    case Font::Link: return LinkFont();
    case Font::Mark: return MarkFont();
    case Font::Heading: return HeadingFont();
    case Font::Folder: return FolderFont();
    default: return FormFont();
    }
}

// The fixed colours belong to links, marks and the folder line. Headings and form text take the
// colour the application palette gives this kind of widget, so a desktop theme may change it
// without failing the test.
QColor ExpectedTextColour(Font font, const QWidget* widget)
{
    switch (font) {
    case Font::Link: return QColor(0, 0, 255);
    case Font::Mark: return QColor(0, 128, 0);
    case Font::Folder: return QColor(192, 192, 192);
    // The Active group is named outright, since a disabled widget such as a heading would
    // otherwise be measured by its greyed colour.
    default: return QApplication::palette(widget).color(QPalette::Active, QPalette::WindowText);
    }
}

// The one place that splits the kinds in two. A new kind that takes focus must be added here, or
// the font, background, stacking and tab checks treat it as part of the drawn backdrop.
bool IsWindowed(Kind kind)
{
    return kind == Kind::Edit || kind == Kind::List || kind == Kind::Box;
}

// Reads the text by trying one widget type after another. For a list it is the text in its edit
// field, which need not be one of its items.
QString TextOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->currentText();
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return box->text();
    // Widgets of no listed type, such as a rule, count as having no text and so match the empty
    // string in their row.
    return {};
}

// Builds a fresh Russian window for each test without showing it. Tests that grab pixels, press
// keys or rely on move events show it themselves and wait first.
class WindowLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainWindowEnvironment environment = ProgramEnvironment();
        // The language must be in the environment before the window is built from it.
        environment.language = Language::Russian;
        form = std::make_unique<MainWindow>(environment);
    }
    // Searches the window's own children and not their children, so the edit field inside a list
    // is never found by mistake. A name that matches nothing gives null.
    QWidget* control(const char* name) const
    {
        return form->findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    }
    // Members are destroyed in reverse order, so this one must stay declared before form for the
    // window to go first.
    ScopedLanguage russian{Language::Russian};  // and English again after the window is gone
    std::unique_ptr<MainWindow> form;
};

// The size is fixed by making the minimum and the maximum equal to it, so all three are checked.
TEST_F(WindowLayout, WindowIsFramelessAndOfFixedSize)
{
    EXPECT_EQ(form->objectName(), "mainWindow");
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The picture starts at -2, -2 and measures 800 by 535, so it reaches x 798 and y 533 and
    // covers the whole window.
    EXPECT_EQ(form->size(), QSize(798, 531));
    EXPECT_EQ(form->minimumSize(), QSize(798, 531));
    EXPECT_EQ(form->maximumSize(), QSize(798, 531));
    EXPECT_EQ(form->windowTitle(), "Quellmark");
}

// Walks the table once and checks each widget against its row. The trace names the row, since the
// loop would otherwise report failures without saying which control they concern.
TEST_F(WindowLayout, EveryControlHasItsPlaceSizeTextFontAndState)
{
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE(row.name);
        QWidget* widget = control(row.name);
        // A missing control ends the test here, because the lines below use the pointer.
        ASSERT_NE(widget, nullptr);

        EXPECT_EQ(widget->pos(), QPoint(row.left, row.top));
        // Two ways to judge size: labels that follow their text are measured against the font in
        // use, while the others must match the table to the pixel.
        if (row.autoSize) {
            // Self-sizing: exactly as wide as its text in its font, which
            // is close to the width the layout was measured with, and of
            // the layout's line height.
            auto* label = qobject_cast<QLabel*>(widget);
            // A row marked as self-sizing must belong to a label, or the lines below would use a
            // null pointer.
            ASSERT_NE(label, nullptr);
            const QFontMetrics metrics(label->font());
            EXPECT_EQ(widget->width(), metrics.horizontalAdvance(label->text()));
            EXPECT_FALSE(label->text().isEmpty());
            // The work folder line has width 0 in the table, because its path differs between
            // machines. Other labels may be 3 pixels off: weaponSkinCaption, listed at 62, passes
            // from 59 to 65.
            if (row.width > 0)
                EXPECT_NEAR(widget->width(), row.width, 3);
            EXPECT_EQ(widget->height(), row.height);
            // The row height must hold a full line of the font, or letters would be cut at the
            // bottom.
            EXPECT_GE(widget->height(), metrics.height());
            EXPECT_TRUE(label->alignment().testFlag(Qt::AlignTop));
        } else {
            EXPECT_EQ(widget->size(), QSize(row.width, row.height));
        }

        // Skipped for the work folder line and the help panel, whose texts are null in the table.
        if (row.text)
            EXPECT_EQ(TextOf(widget), QString::fromUtf8(row.text));
        // The family, pixel size, weight and underline are compared one by one, so a failure shows
        // which of them differs.
        if (row.font != Font::None) {
            const QFont expected = ExpectedFont(row.font);
            EXPECT_EQ(widget->font().family(), expected.family());
            EXPECT_EQ(widget->font().pixelSize(), expected.pixelSize());
            EXPECT_EQ(widget->font().bold(), expected.bold());
            EXPECT_EQ(widget->font().underline(), expected.underline());
            if (!IsWindowed(row.kind))
                EXPECT_EQ(widget->palette().color(QPalette::Active, QPalette::WindowText).rgb(),
                          ExpectedTextColour(row.font, widget).rgb());
        }
        // The picture is left out because it is the backdrop. A label or rule that filled its own
        // background would hide the picture behind it.
        if (row.kind != Kind::Picture && !IsWindowed(row.kind))
            EXPECT_FALSE(widget->autoFillBackground()) << "windowless controls are see-through";
        EXPECT_EQ(widget->cursor().shape(), row.cursor);
        // The undo link waits for a save to undo.
        EXPECT_EQ(widget->isEnabled(), row.kind != Kind::Heading && std::string(row.name) != "undoLink");
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(row.tip));
        // Taking focus and having a place in the tab order must go together: a control with tab -1
        // has to refuse focus, and one from 0 up has to accept it.
        EXPECT_EQ(widget->focusPolicy() != Qt::NoFocus, row.tab >= 0);
    }
}

// Needs no window, so it stands outside the fixture and asks the font functions directly.
TEST(WindowFonts, LayoutFontOrAStandInWithCyrillicLetters)
{
    const QString family = FormFontFamily();
    // The layout's font is demanded where it is installed; elsewhere any family will do that
    // passes the checks below.
    if (QFontDatabase::families().contains("MS Sans Serif"))
        EXPECT_EQ(family, "MS Sans Serif");
    // Without Cyrillic letters the Russian texts would be drawn from some other font, with other
    // widths than the ones measured here.
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic)) << family.toStdString();
    // The stand-in measures close to the layout's own font.
    const QFontMetrics form(FormFont());
    // The 62 and 90 are the widths of weaponSkinCaption and cacheSizeEditCaption in kControls, so
    // a change there belongs here too.
    EXPECT_NEAR(form.horizontalAdvance("WeaponSkin"), 62, 3);
    EXPECT_NEAR(form.horizontalAdvance("Размер кеша(МБ)"), 90, 3);
    for (const QFont& font : {FormFont(), LinkFont(), MarkFont(), HeadingFont(), FolderFont()})
        EXPECT_EQ(QFontInfo(font).family(), family);
    // Bold captions reach the layout's widths with wider letters, not with
    // gaps between them, which read as letter-spaced text.
    for (const QFont& font : {LinkFont(), HeadingFont()}) {
        // Zero is Qt's value for no extra space between letters.
        EXPECT_EQ(font.letterSpacing(), 0);
        // The 213 and 106 are the table's widths for saveLink and textureQualityHeading, again
        // with 3 pixels to spare either way.
        EXPECT_NEAR(QFontMetrics(font).horizontalAdvance(font == LinkFont() ? "2.Сохранить и закодировать"
                                                                             : "Качество текстур"),
                    font == LinkFont() ? 213 : 106, 3);
    }
}

// Compares names in both directions: a control without a row fails, and so does a row without a
// control. A child with no object name adds an empty name and fails as well.
TEST_F(WindowLayout, EveryControlOfTheWindowIsInTheTable)
{
    QStringList named;
    for (QWidget* child : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Notes that come and go: after a save, while a codec runs, while a
        // plain-text game file is shown.
        if (child->objectName() != "saveNote" && child->objectName() != "codecProgress"
            && child->objectName() != "plainFileNote")
            named << child->objectName();
    }
    QStringList listed;
    for (const ControlRow& row : kControls)
        listed << QString::fromUtf8(row.name);
    // The children come in stacking order and the rows in table order, so both lists are sorted
    // before they are compared.
    named.sort();
    listed.sort();
    EXPECT_EQ(named, listed);
}

// Qt keeps sibling widgets in children() in stacking order, the last on top. The test turns each
// control into its place in that list and compares places.
TEST_F(WindowLayout, StackingFollowsTheTableWithWindowedControlsOnTop)
{
    const QObjectList children = form->children();
    // These starting values lie outside the list, so the first control met of each group replaces
    // them: -1 is below any place and the list's size is above the last.
    qsizetype lastWindowless = -1;
    qsizetype firstWindowed = children.size();
    qsizetype previous = -1;
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE(row.name);
        const qsizetype place = children.indexOf(control(row.name));
        // A missing control gives -1 and stops the test.
        ASSERT_GE(place, 0);
        // The windowed controls may stand in any order among themselves; what counts is the lowest
        // of them.
        if (IsWindowed(row.kind)) {
            firstWindowed = std::min(firstWindowed, place);
        } else {
            // Each windowless control must lie above the one listed before it, which is why the
            // order of their rows in kControls matters.
            EXPECT_GT(place, previous) << "drawn below a control listed before it";
            previous = place;
            lastWindowless = std::max(lastWindowless, place);
        }
    }
    // The highest windowless control still has to lie below the lowest windowed one.
    EXPECT_LT(lastWindowless, firstWindowed);
    // Nothing windowless covers a windowed control.
    for (const ControlRow& row : kControls) {
        if (!IsWindowed(row.kind))
            continue;
        SCOPED_TRACE(row.name);
        QWidget* widget = control(row.name);
        // This gives the innermost widget at the point. In a list that may be its edit field, so a
        // descendant of the control is accepted too.
        QWidget* top = form->childAt(widget->geometry().center());
        EXPECT_TRUE(top == widget || widget->isAncestorOf(top));
    }
}

// Goes once round with Tab and once back with Shift+Tab, and checks the focus after each key.
TEST_F(WindowLayout, TabVisitsTheSixteenSettingControlsInOrder)
{
    form->show();
    form->activateWindow();
    // Keyboard focus exists only in the active window; without this wait focusWidget() could be
    // null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    std::vector<const ControlRow*> order;
    for (const ControlRow& row : kControls) {
        if (row.tab >= 0)
            order.push_back(&row);
    }
    // Sorted by tab number, so the walk does not depend on the order of the rows.
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    // Stops here if rows were added or lost, before order is indexed.
    ASSERT_EQ(order.size(), 16u);

    control(order.front()->name)->setFocus();
    // The remainder makes the last step wrap: step 1 expects order[1], step 15 expects order[15],
    // and step 16 expects order[0] again.
    for (size_t step = 1; step <= order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const ControlRow* expected = order[step % order.size()];
        EXPECT_EQ(QApplication::focusWidget(), control(expected->name)) << "after Tab number " << step;
    }
    // The first loop ended on order[0], and this one starts from there. Step 1 expects order[(16 -
    // 1) % 16], which is order[15], and step 16 expects order[0].
    for (size_t step = 1; step <= order.size(); ++step) {
        // Qt reports Shift+Tab as a key of its own, so both that key and the modifier are sent.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        const ControlRow* expected = order[(order.size() - step) % order.size()];
        EXPECT_EQ(QApplication::focusWidget(), control(expected->name)) << "after Shift+Tab number " << step;
    }
}

// Measures the Russian texts in the font each widget really has. Pictures, rules and edits reach
// the default branch and are not measured.
TEST_F(WindowLayout, EveryCaptionFitsItsControl)
{
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE(row.name);
        QWidget* widget = control(row.name);
        ASSERT_NE(widget, nullptr);
        const QFontMetrics metrics(widget->font());
        switch (row.kind) {
        case Kind::Label:
        case Kind::Heading:
        case Kind::Caption: {
            auto* label = qobject_cast<QLabel*>(widget);
            if (label->wordWrap())
                break;  // the help panel wraps; its texts are checked with the panel
            // Line metrics suffice here, because a label that does not wrap shows its text on one
            // line.
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width());
            EXPECT_LE(metrics.height(), label->height());
            break;
        }
        case Kind::Box:
            // A check box's size hint covers the box, the gap and the caption together, which the
            // text width alone would not.
            EXPECT_LE(widget->sizeHint().width(), widget->width());
            EXPECT_LE(metrics.height(), widget->height());
            break;
        case Kind::List: {
            auto* list = qobject_cast<QComboBox*>(widget);
            // The items are measured against the inner edit field, which is narrower than the list
            // by the room for its arrow.
            for (const QString& item : DetailItems())
                EXPECT_LE(metrics.horizontalAdvance(item), list->lineEdit()->width()) << item.toStdString();
            break;
        }
        default:
            break;
        }
    }
}

// The panel keeps its rectangle whatever its text, so a long help text cannot push it over the
// controls around it.
TEST_F(WindowLayout, HelpPanelIsAFixedTopLeftWrappingLabel)
{
    QLabel* panel = NamedChild<QLabel>(*form, "helpPanel");
    EXPECT_EQ(panel->text(), WelcomeText());
    EXPECT_TRUE(panel->wordWrap());
    EXPECT_EQ(panel->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(panel->geometry(), QRect(531, 32, 235, 105));
    panel->setText(WelcomeText().repeated(6));  // far more than fits
    EXPECT_EQ(panel->geometry(), QRect(531, 32, 235, 105));
}

// Looks for each colour in a grab of the whole window, which shows what remains visible once all
// controls are painted over one another.
TEST_F(WindowLayout, LinksAndMarksDrawInTheirColoursOverThePicture)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Pixels are looked up by window coordinates below, so the test relies on a device pixel ratio
    // of 1.
    const QImage shot = form->grab().toImage();
    // One pixel of the exact colour is enough: smoothed edges are blends, while the full strokes
    // of a letter carry the pure colour.
    const auto hasColour = [&](QWidget* widget, QColor colour) {
        // Keeps the lookups inside the grabbed image for a control that reaches past the window's
        // edge.
        const QRect area = widget->geometry().intersected(form->rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shot.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasColour(NamedChild<QLabel>(*form, "loadLink"), QColor(0, 0, 255)));
    EXPECT_TRUE(hasColour(NamedChild<QLabel>(*form, "saveLink"), QColor(0, 0, 255)));
    EXPECT_TRUE(hasColour(NamedChild<QLabel>(*form, "exitLink"), QColor(0, 0, 255)));
    EXPECT_TRUE(hasColour(NamedChild<QLabel>(*form, "languageLink"), QColor(0, 0, 255)));
    for (QLabel* mark : NamedChildren<QLabel>(*form, {"cacheSizeHelpMark", "mipBiasHelpMark", "terrainHelpMark", "detailTexturesHelpMark", "tripleBufferingHelpMark", "trilinearHelpMark", "vsyncHelpMark"}))
        EXPECT_TRUE(hasColour(mark, QColor(0, 128, 0))) << mark->objectName().toStdString();
}

TEST_F(WindowLayout, LinkTextsStayOnOneLineAndTheExitAndLanguageLinksAreCentred)
{
    EXPECT_FALSE(NamedChild<QLabel>(*form, "loadLink")->wordWrap());
    EXPECT_FALSE(NamedChild<QLabel>(*form, "saveLink")->wordWrap());
    for (QLabel* link : NamedChildren<QLabel>(*form, {"exitLink", "languageLink"})) {
        EXPECT_FALSE(link->wordWrap());
        // The mask drops the vertical flags, so only the sideways alignment is compared.
        EXPECT_EQ(link->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    // Twenty copies of 19 characters make 380, far more than 353 pixels can show.
    const QString longFolder = QStringLiteral("/home/player/Games/").repeated(20);
    NamedChild<QLabel>(*form, "loadLink")->setText(longFolder);
    EXPECT_EQ(NamedChild<QLabel>(*form, "loadLink")->size(), QSize(353, 17));  // cut at its right edge, no wrap
}

// Checks two things about headings: they are disabled and ignored by the mouse, and they are drawn
// as grey text over a lighter copy.
TEST_F(WindowLayout, HeadingsAreGreyedEmbossedAndLetPressesThrough)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // RGB32 makes each pixel opaque, so pixel() can be compared directly with the palette's rgb()
    // values.
    const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QLabel* heading : NamedChildren<QLabel>(*form, {"textureQualityHeading", "windowHeading", "miscHeading"})) {
        SCOPED_TRACE(heading->objectName().toStdString());
        EXPECT_FALSE(heading->isEnabled());
        EXPECT_TRUE(heading->testAttribute(Qt::WA_TransparentForMouseEvents));
        // A heading that lets presses through is skipped by childAt(), which then finds the
        // picture underneath, as a press would.
        EXPECT_EQ(form->childAt(heading->geometry().center()), NamedChild<PictureBox>(*form, "backgroundPicture"));

        // Greyed: the shadow colour appears in the text on the window.
        const QRgb shadow = heading->palette().color(QPalette::Active, QPalette::Dark).rgb();
        // A single exact match is enough, since smoothing blends the edges of the letters with
        // what lies behind.
        bool sawShadow = false;
        const QRect area = heading->geometry();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                sawShadow = sawShadow || shot.pixel(x, y) == shadow;
        EXPECT_TRUE(sawShadow);

        // Embossed: a highlight copy one pixel down and right under the grey
        // text. White on the picture's white panel, so it is looked for over
        // a dark backdrop.
        const QRgb highlight = heading->palette().color(QPalette::Active, QPalette::Light).rgb();
        // Two pixels larger each way than the heading, so a copy shifted down and right has room.
        QImage onDark(heading->size() + QSize(2, 2), QImage::Format_RGB32);
        onDark.fill(QColor(40, 40, 40));
        heading->render(&onDark);
        // Text is smoothed, so colours are matched loosely: grey text never
        // comes near white, and the white copy's middle lies down-right of
        // the grey text's middle (only its right and lower edges show).
        const auto near = [](QRgb a, QRgb b) {
            // Each colour channel may differ by up to 15. Both tones are far enough from the
            // backdrop's 40 only if the palette keeps them so.
            return std::abs(qRed(a) - qRed(b)) < 16 && std::abs(qGreen(a) - qGreen(b)) < 16
                   && std::abs(qBlue(a) - qBlue(b)) < 16;
        };
        // Sums of pixel positions and their counts, from which the middle of each colour is worked
        // out below.
        QPointF greySum, whiteSum;
        int greys = 0, whites = 0;
        for (int y = 0; y < onDark.height(); ++y) {
            for (int x = 0; x < onDark.width(); ++x) {
                const QRgb pixel = onDark.pixel(x, y);
                // A pixel counts for one colour at most, and grey is tried first.
                if (near(pixel, shadow)) {
                    greySum += QPointF(x, y);
                    ++greys;
                } else if (near(pixel, highlight)) {
                    whiteSum += QPointF(x, y);
                    ++whites;
                }
            }
        }
        // More than 20 pixels of each colour make the averages meaningful, and the check also
        // keeps the division below from dividing by zero.
        ASSERT_GT(greys, 20);
        ASSERT_GT(whites, 20);
        // The difference between the two average positions. If the grey pixels average (30, 6) and
        // the white ones (30.8, 6.9), the offset is (0.8, 0.9), which lies within 0.2 to 3.0 on
        // both axes.
        const QPointF offset = whiteSum / whites - greySum / greys;
        EXPECT_GT(offset.x(), 0.2);
        EXPECT_GT(offset.y(), 0.2);
        EXPECT_LT(offset.x(), 3.0);
        EXPECT_LT(offset.y(), 3.0);
    }
}

// A rule is a dark line with a light one under it. The rest of its rectangle must show the picture
// unchanged, yet still belong to the rule for the mouse.
TEST_F(WindowLayout, BevelsDrawOnlyTheirTopLineAndCatchPresses)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QImage withBevels = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The picture is grabbed alone, as the reference for what should show through.
    const QImage picture = NamedChild<PictureBox>(*form, "backgroundPicture")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (Bevel* bevel : NamedChildren<Bevel>(*form, {"saveLinkRule", "miscRule", "textureQualityRule", "windowRule"})) {
        SCOPED_TRACE(bevel->objectName().toStdString());
        const QRect area = bevel->geometry();
        // Sampled in the middle column, away from the ends of the line.
        const int midX = area.center().x();
        EXPECT_EQ(withBevels.pixel(midX, area.top()), bevel->palette().color(QPalette::Dark).rgb());
        EXPECT_EQ(withBevels.pixel(midX, area.top() + 1), bevel->palette().color(QPalette::Light).rgb());
        // The picture's corner lies at -2, -2, so window pixel (x, y) is picture pixel (x + 2, y +
        // 2). For saveLinkRule, 439 is dark, 440 is light, and rows 441 to 447 at column 272 must
        // equal picture column 274.
        for (int y = area.top() + 2; y <= area.bottom(); ++y)
            EXPECT_EQ(withBevels.pixel(midX, y), picture.pixel(midX + 2, y + 2)) << "row " << y;
        EXPECT_EQ(form->childAt(area.center()), bevel);
    }
}

TEST_F(WindowLayout, EditCaptionsStandSixteenPixelsAboveTheirEdits)
{
    for (LabeledEdit* edit : NamedChildren<LabeledEdit>(*form, {"cacheSizeEdit", "terrainRangeEdit", "mipBiasEdit"})) {
        SCOPED_TRACE(edit->objectName().toStdString());
        ASSERT_NE(edit->caption(), nullptr);
        // The caption's name is the edit's name with "Caption" added, as in cacheSizeEditCaption;
        // the table looks captions up by that name.
        EXPECT_EQ(edit->caption()->objectName(), edit->objectName() + "Caption");
        EXPECT_EQ(edit->caption()->x(), edit->x());
        // The table agrees: 91 - 16 = 75, 179 - 16 = 163 and 139 - 16 = 123.
        EXPECT_EQ(edit->caption()->y(), edit->y() - 16);
    }
    // A shown field that moves takes its caption along.
    form->show();
    // Qt holds back a hidden widget's move event until it is shown, so the window must be up
    // before the edits move.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (LabeledEdit* edit : NamedChildren<LabeledEdit>(*form, {"cacheSizeEdit", "terrainRangeEdit", "mipBiasEdit"})) {
        SCOPED_TRACE(edit->objectName().toStdString());
        // The steps differ sideways and down, so a caption that mixed up the two would be noticed.
        edit->move(edit->x() + 5, edit->y() + 7);
        EXPECT_EQ(edit->caption()->pos(), edit->pos() - QPoint(0, 16));
    }
}

TEST_F(WindowLayout, EditFieldsTakeValuesOfAnyLength)
{
    // Longer than the 32767 characters a QLineEdit accepts by default, so a field left at that
    // limit would cut the value and fail.
    const QString longValue(40000, QLatin1Char('7'));
    for (LabeledEdit* edit : NamedChildren<LabeledEdit>(*form, {"cacheSizeEdit", "terrainRangeEdit", "mipBiasEdit"})) {
        edit->setText(longValue);
        EXPECT_EQ(edit->text(), longValue) << edit->objectName().toStdString();
    }
    for (QComboBox* list : NamedChildren<QComboBox>(*form, {"terrainDetailBox", "lightmapDetailBox"})) {
        // The lists are filled through settingControls(), by name, and read back from the widget
        // itself.
        form->settingControls().setText(list->objectName(), longValue);
        EXPECT_EQ(list->currentText(), longValue) << list->objectName().toStdString();
    }
}

TEST_F(WindowLayout, ListsOfferTheFiveItemsAndKeepAnyTypedText)
{
    form->show();
    form->activateWindow();
    // The keys typed below need focus, which needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (QComboBox* list : NamedChildren<QComboBox>(*form, {"terrainDetailBox", "weaponSkinDetailBox", "playerSkinDetailBox", "worldDetailBox", "renderMapDetailBox", "lightmapDetailBox"})) {
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_TRUE(list->isEditable());
        EXPECT_EQ(list->insertPolicy(), QComboBox::NoInsert);
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        EXPECT_EQ(items, QStringList({"Higher", "High", "Normal", "Low", "Lower"}));
        // Before a file is loaded no item is chosen, so an empty list cannot be mistaken for one
        // set to its first item.
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_TRUE(list->currentText().isEmpty());

        // Typed text that is no item stays as typed and adds no item.
        list->setFocus();
        // With all text selected, the typed keys replace what the field held instead of adding to
        // it.
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), "UltraHigh");
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(list->currentText(), "UltraHigh");
        // Return in an editable list could add the text as a new item; the count shows that it did
        // not.
        EXPECT_EQ(list->count(), 5);

        // Typing completes from the items whatever the letter case, and the
        // item shows as the list spells it.
        const struct {
            // What is typed, and what the field must read after Return. "h" gives "Higher", the
            // first item that begins with it, and "LOWE" gives "Lower", since "Low" is too short
            // to match. "hight" begins no item and stays as typed.
            const char* typed;
            const char* shown;
        } completions[] = {{"Nor", "Normal"}, {"normal", "Normal"}, {"low", "Low"}, {"LOWE", "Lower"},
                           {"h", "Higher"}, {"hight", "hight"}, {"ultra", "ultra"}};
        for (const auto& c : completions) {
            // Each case starts by replacing the text the previous one left.
            list->lineEdit()->selectAll();
            QTest::keyClicks(list->lineEdit(), c.typed);
            QTest::keyClick(list->lineEdit(), Qt::Key_Return);
            EXPECT_EQ(list->currentText(), c.shown) << "typed " << c.typed;
            EXPECT_EQ(list->count(), 5);
        }
    }
}

TEST_F(WindowLayout, OnlyTheTwoEditsHaveTooltipsWithTheirTiming)
{
    for (LabeledEdit* edit : NamedChildren<LabeledEdit>(*form, {"cacheSizeEdit", "terrainRangeEdit"})) {
        SCOPED_TRACE(edit->objectName().toStdString());
        // In milliseconds, like the delay on the next line.
        EXPECT_EQ(edit->toolTipDuration(), 2500);
        // The delay before a tip appears is a style hint and no property of the widget, so the
        // edit's own style is asked, with the edit passed in.
        EXPECT_EQ(edit->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, edit), 500);
    }
    // The other controls were checked to have none in the table test.
}

TEST_F(WindowLayout, CheckBoxesHaveTwoStatesAndWhiteBackgrounds)
{
    for (QCheckBox* box : NamedChildren<QCheckBox>(*form, {"fullscreenBox", "screenFlashesBox", "detailTexturesBox", "tripleBufferingBox", "trilinearBox", "vsyncBox", "windowFrameBox"})) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_FALSE(box->isTristate());
        EXPECT_TRUE(box->autoFillBackground());
        // detailTexturesBox takes the palette's Base colour and the other six plain white, so they
        // differ under a palette whose Base is not white.
        const QColor expected = box == NamedChild<QCheckBox>(*form, "detailTexturesBox") ? box->palette().color(QPalette::Base) : QColor(Qt::white);
        EXPECT_EQ(box->palette().color(QPalette::Window), expected);
        // As painted: the free room right of the caption.
        const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Two pixels in from the right edge at half height; in a box of 97 by 17 that is pixel
        // (95, 8).
        EXPECT_EQ(shot.pixel(shot.width() - 2, shot.height() / 2), expected.rgb());
    }
}

// Writes and reads each setting through its name in SettingsCatalogue, so a name there that
// matches no control fails here.
TEST_F(WindowLayout, SettingControlsReachTheSixteenControlsByName)
{
    SettingControls& controls = form->settingControls();
    for (const SettingRow& row : SettingsCatalogue) {
        SCOPED_TRACE(row.control);
        const QString name = QString::fromLatin1(row.control);
        if (row.kind == SettingKind::Flag) {
            // Set both ways, because a box that ignored the call would still pass one of the two
            // checks.
            controls.setChecked(name, true);
            EXPECT_TRUE(controls.isChecked(name));
            EXPECT_TRUE(form->findChild<QCheckBox*>(name)->isChecked());
            controls.setChecked(name, false);
            EXPECT_FALSE(controls.isChecked(name));
        } else {
            // The values must come back exactly as given: a misspelt word, spaces at both ends, an
            // empty text, a word that is no item, and an item in other letter case.
            for (const QString value : {QStringLiteral("Hight"), QStringLiteral(" 6.0 "), QString(),
                                        QStringLiteral("none"), QStringLiteral("normal")}) {
                controls.setText(name, value);
                EXPECT_EQ(controls.text(name), value);
            }
        }
    }
    // An item's exact text selects that item; anything else selects none.
    controls.setText("playerSkinDetailBox", "Low");
    // The items run Higher, High, Normal, Low, Lower from 0, so "Low" is number 3.
    EXPECT_EQ(NamedChild<QComboBox>(*form, "playerSkinDetailBox")->currentIndex(), 3);
    controls.setText("playerSkinDetailBox", "low");
    // Letter case counts here, unlike in typed completion: "low" is shown as given but selects no
    // item.
    EXPECT_EQ(NamedChild<QComboBox>(*form, "playerSkinDetailBox")->currentIndex(), -1);
    EXPECT_EQ(NamedChild<QComboBox>(*form, "playerSkinDetailBox")->currentText(), "low");
}

} // namespace
