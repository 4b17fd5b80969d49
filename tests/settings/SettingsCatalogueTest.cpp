// SPDX-License-Identifier: GPL-3.0-or-later
// The invariants of the table of the sixteen settings, its captions and help
// texts in English and in Russian, the number fields' messages and when two
// spellings are the same number. What each row means
// to the player (the control that shows a key's value, its caption, the help
// beside it) is checked on the window itself, with the sample game file, in
// tests/ui/SampleSettingsViewTest.cpp.

#include "MapControls.h"
#include "NumberFields.h"
#include "ScopedLanguage.h"
#include "SettingsCatalogue.h"

#include <QRegularExpression>

#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace {

// Read order and write order each number the rows 1..N without a gap or a
// repeat, and the table stands in read order.
TEST(SettingsCatalogue, OrdersNumberTheRowsWithoutGaps)
{
    std::set<int> writeOrders;
    for (size_t i = 0; i < SettingsCatalogue.size(); ++i) {
        const SettingRow& row = SettingsCatalogue[i];
        SCOPED_TRACE(row.key);
        EXPECT_EQ(row.readOrder, int(i) + 1);
        EXPECT_GE(row.writeOrder, 1);
        EXPECT_LE(row.writeOrder, int(kSettingCount));
        EXPECT_TRUE(writeOrders.insert(row.writeOrder).second) << "write order " << row.writeOrder << " twice";
    }
    EXPECT_EQ(writeOrders.size(), kSettingCount);
}

// A control's row and caption are found by the control's object name; the
// number examples read as numbers of their own format.
TEST(SettingsCatalogue, ControlsFindTheirOwnRowAndCaption)
{
    for (const SettingRow& row : SettingsCatalogue) {
        SCOPED_TRACE(row.control);
        EXPECT_EQ(&SettingOfControl(row.control), &row);
        EXPECT_EQ(SettingCaption(row.control), QString::fromUtf8(row.caption));
        EXPECT_FALSE(SettingCaption(row.control).isEmpty());
        if (row.number == NumberFormat::None) {
            EXPECT_STREQ(row.example, "");
            continue;
        }
        EXPECT_EQ(row.kind, SettingKind::Text) << "only a text setting is checked as a number";
        bool isNumber = false;
        const QString example = QString::fromLatin1(row.example);
        if (row.number == NumberFormat::WholeNumber) {
            example.toInt(&isNumber);
        } else {
            example.toDouble(&isNumber);
            isNumber = isNumber && example.contains(QLatin1Char('.'));
        }
        EXPECT_TRUE(isNumber) << row.example;
    }
}

TEST(SettingsCatalogue, WriteOrderListsTheKeysInTheirWriteOrder)
{
    const std::vector<std::string> writeOrder = {
        "CacheSizeMegs", "Terrain", "DetailTextures", "UseTrilinear", "TextureDetailTerrain",
        "TextureDetailWeaponSkin", "TextureDetailPlayerSkin", "TextureDetailWorld", "TextureDetailRenderMap",
        "TextureDetailLightmap", "UseTripleBuffering", "UseVSync", "DefaultTexMipBias", "StartupFullscreen",
        "UseWindowFrame", "ScreenFlashes",
    };
    const auto& rows = SettingsInWriteOrder();
    ASSERT_EQ(rows.size(), writeOrder.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(std::string(rows[i].key), writeOrder[i]) << "place " << i + 1;
        EXPECT_EQ(rows[i].writeOrder, int(i) + 1);
    }
}

TEST(SettingsCatalogue, EachControlAndEachKeyOccursOnce)
{
    std::set<std::string> controls;
    std::set<std::string> keys;
    for (const SettingRow& row : SettingsCatalogue) {
        EXPECT_TRUE(controls.insert(row.control).second) << row.control;
        EXPECT_TRUE(keys.insert(std::string(row.section) + "/" + row.key).second) << row.key;
    }
}

TEST(SettingsCatalogue, SectionsHoldOneOneFiveAndNineKeys)
{
    std::map<std::string, int> perSection;
    for (const SettingRow& row : SettingsCatalogue)
        ++perSection[row.section];
    const std::map<std::string, int> expected = {
        {"Engine.GameEngine", 1}, {"ClippingRange", 1}, {"D3DDrv.D3DRenderDevice", 5}, {"WinDrv.WindowsClient", 9}};
    EXPECT_EQ(perSection, expected);
}

TEST(SettingsCatalogue, DetailListOffersTheFiveEntriesInOrder)
{
    const QStringList expected = {"Higher", "High", "Normal", "Low", "Lower"};
    EXPECT_EQ(DetailItems(), expected);
}

TEST(SettingsCatalogue, DefaultsAreNoneForTextsAndListsAndFalseForFlags)
{
    EXPECT_EQ(DefaultValueFor(SettingKind::Text), QStringLiteral("none"));
    EXPECT_EQ(DefaultValueFor(SettingKind::Detail), QStringLiteral("none"));
    EXPECT_EQ(DefaultValueFor(SettingKind::Flag), QStringLiteral("false"));
}

bool HasCyrillic(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return cyrillic.match(text).hasMatch();
}

// Each caption as the Russian window has always shown it.
TEST(SettingsCatalogue, CaptionsReadInRussianAsTheyAlwaysHave)
{
    const std::map<std::string, std::string> russian = {
        {"cacheSizeEdit", "Размер кеша(МБ)"},
        {"terrainRangeEdit", "Terrain"},
        {"detailTexturesBox", "DetailTextures"},
        {"terrainDetailBox", "Terrain"},
        {"weaponSkinDetailBox", "WeaponSkin"},
        {"trilinearBox", "UseTrilinear"},
        {"playerSkinDetailBox", "PlayerSkin"},
        {"tripleBufferingBox", "TripleBuffering"},
        {"worldDetailBox", "World"},
        {"renderMapDetailBox", "RenderMap"},
        {"lightmapDetailBox", "Lightmap"},
        {"vsyncBox", "UseVSync"},
        {"mipBiasEdit", "DefaultTexMipBias"},
        {"fullscreenBox", "Запускать в полный экран"},
        {"windowFrameBox", "Использовать рамку"},
        {"screenFlashesBox", "Включить флеш окно"},
    };
    ASSERT_EQ(russian.size(), kSettingCount);
    const ScopedLanguage inRussian(Language::Russian);
    for (const SettingRow& row : SettingsCatalogue) {
        SCOPED_TRACE(row.control);
        ASSERT_EQ(russian.count(row.control), 1u);
        EXPECT_EQ(SettingCaption(row.control).toStdString(), russian.at(row.control));
    }
}

// Every caption reads in English without a Russian letter.
TEST(SettingsCatalogue, CaptionsReadInEnglish)
{
    for (const SettingRow& row : SettingsCatalogue) {
        SCOPED_TRACE(row.control);
        const QString caption = SettingCaption(row.control);
        EXPECT_FALSE(caption.isEmpty());
        EXPECT_FALSE(HasCyrillic(caption)) << caption.toStdString();
    }
}

// The seven settings with a "?" mark and the two action links have a help
// text in both languages; the English one of a setting is plain sentences
// ending in a recommendation. That each fits the help panel is measured on
// the window (tests/ui/TextFitTest.cpp).
TEST(SettingsCatalogue, HelpTextsComeInBothLanguages)
{
    std::vector<std::pair<std::string, std::function<QString()>>> texts;
    for (const SettingRow& row : SettingsCatalogue) {
        if (row.help)
            texts.emplace_back(row.control, [&row] { return HelpOf(row); });
        else
            EXPECT_TRUE(HelpOf(row).isEmpty()) << row.control;
    }
    EXPECT_EQ(texts.size(), 7u);
    for (const ActionLinkHelpRow& link : kActionLinkHelp)
        texts.emplace_back(link.link, [&link] { return ActionLinkHelp(link.link); });
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        const QString english = text();
        QString russian;
        {
            const ScopedLanguage inRussian(Language::Russian);
            russian = text();
        }
        EXPECT_FALSE(english.trimmed().isEmpty());
        EXPECT_FALSE(HasCyrillic(english)) << english.toStdString();
        EXPECT_TRUE(HasCyrillic(russian)) << russian.toStdString();
        if (name != "loadLink" && name != "saveLink") {
            static const QRegularExpression recommendation(QStringLiteral("\\. Recommended[^.]*: [^.]+(\\.[0-9][^.]*)*\\.$"));
            EXPECT_TRUE(recommendation.match(english).hasMatch()) << english.toStdString();
            EXPECT_TRUE(english.front().isUpper()) << english.toStdString();
        }
        EXPECT_EQ(text(), english) << "back in English";
    }
}

// What a player reads about a number field the game cannot read: whole
// sentences in both languages, the Russian as players have always read it,
// naming the field by its caption in that language.
struct UnreadableNumberCase {
    const char* name;
    const char* control;
    const char* typed;
    const char* english;
    const char* russian;
};

void PrintTo(const UnreadableNumberCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnreadableNumber : public ::testing::TestWithParam<UnreadableNumberCase> {
protected:
    static std::optional<QString> messageFor(const UnreadableNumberCase& c)
    {
        MapControls controls;
        controls.setText(QString::fromLatin1(c.control), QStringLiteral("1"));  // as loaded
        const ShownSettings asLoaded = TakeShownSettings(controls);
        controls.setText(QString::fromLatin1(c.control), QString::fromUtf8(c.typed));
        return UnreadableNumberField(controls, asLoaded);
    }
};

TEST_P(UnreadableNumber, ReadsInBothLanguages)
{
    const UnreadableNumberCase& c = GetParam();
    const std::optional<QString> english = messageFor(c);
    ASSERT_TRUE(english);
    EXPECT_EQ(english->toStdString(), c.english);
    const ScopedLanguage inRussian(Language::Russian);
    const std::optional<QString> russian = messageFor(c);
    ASSERT_TRUE(russian);
    EXPECT_EQ(russian->toStdString(), c.russian);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, UnreadableNumber,
    ::testing::Values(
        UnreadableNumberCase{"CacheWithALetter", "cacheSizeEdit", "12a",
                             "The field “Cache size (MB)” holds “12a”, but the game reads only a whole number of "
                             "megabytes here. Type, for example, “256” and save again.",
                             "В поле «Размер кеша(МБ)» стоит «12a», а игра читает здесь только целое число мегабайт. "
                             "Напишите, например, «256» и сохраните ещё раз."},
        UnreadableNumberCase{"CacheEmpty", "cacheSizeEdit", "",
                             "The field “Cache size (MB)” is empty, but the game reads only a whole number of "
                             "megabytes here. Type, for example, “256” and save again.",
                             "В поле «Размер кеша(МБ)» поле пустое, а игра читает здесь только целое число мегабайт. "
                             "Напишите, например, «256» и сохраните ещё раз."},
        UnreadableNumberCase{"MipBiasDecimalComma", "mipBiasEdit", "-0,75",
                             "The field “DefaultTexMipBias” holds “-0,75”, but the game reads only a number with a "
                             "point here. Type, for example, “-0.75” and save again.",
                             "В поле «DefaultTexMipBias» стоит «-0,75», а игра читает здесь только число с точкой. "
                             "Напишите, например, «-0.75» и сохраните ещё раз."},
        UnreadableNumberCase{"TerrainEmpty", "terrainRangeEdit", "",
                             "The field “Terrain” is empty, but the game reads only a number with a point here. "
                             "Type, for example, “6.0” and save again.",
                             "В поле «Terrain» поле пустое, а игра читает здесь только число с точкой. Напишите, "
                             "например, «6.0» и сохраните ещё раз."}),
    [](const ::testing::TestParamInfo<UnreadableNumberCase>& info) { return std::string(info.param.name); });

// Two spellings of a number field's value, and whether the game reads the
// same number from both: such a field is no change (SettingChanged), and a
// load's spelling is put back (ShowFileSpellingOfSameNumbers).
struct SameNumberCase {
    const char* name;
    NumberFormat format;
    const char* inFile;
    const char* typed;
    bool same;
};

void PrintTo(const SameNumberCase& c, std::ostream* out)
{
    *out << c.name;
}

class NumberValue : public ::testing::TestWithParam<SameNumberCase> {};

TEST_P(NumberValue, SameValueWhateverTheSpelling)
{
    const SameNumberCase& c = GetParam();
    const QString inFile = QString::fromUtf8(c.inFile);
    const QString typed = QString::fromUtf8(c.typed);
    EXPECT_EQ(SameNumber(c.format, inFile, typed), c.same);
    EXPECT_EQ(SameNumber(c.format, typed, inFile), c.same) << "either way round";

    // The same on a field of that format: a change or none, and the file's
    // spelling back in the field only for the same value.
    const char* control = c.format == NumberFormat::WholeNumber ? "cacheSizeEdit" : "mipBiasEdit";
    MapControls controls;
    controls.setText(QString::fromLatin1(control), inFile);
    const ShownSettings asLoaded = TakeShownSettings(controls);
    controls.setText(QString::fromLatin1(control), typed);
    EXPECT_EQ(SettingChanged(SettingOfControl(control), controls, asLoaded), !c.same && inFile != typed);
    ShowFileSpellingOfSameNumbers(controls, asLoaded);
    EXPECT_EQ(controls.text(QString::fromLatin1(control)), c.same ? inFile : typed);
}

INSTANTIATE_TEST_SUITE_P(
    EachFormat, NumberValue,
    ::testing::Values(
        // Whole numbers: digits only.
        SameNumberCase{"WholeSame", NumberFormat::WholeNumber, "256", "256", true},
        SameNumberCase{"WholeLeadingZeros", NumberFormat::WholeNumber, "256", "0256", true},
        SameNumberCase{"WholeZeroAndZeros", NumberFormat::WholeNumber, "0", "000", true},
        SameNumberCase{"WholeBlanksAround", NumberFormat::WholeNumber, "256", " 256 ", true},
        SameNumberCase{"WholeOther", NumberFormat::WholeNumber, "256", "2560", false},
        SameNumberCase{"WholeWithAPointIsNoWholeNumber", NumberFormat::WholeNumber, "256", "256.0", false},
        SameNumberCase{"WholeSignIsNoWholeNumber", NumberFormat::WholeNumber, "256", "+256", false},
        SameNumberCase{"WholeNoneStaysText", NumberFormat::WholeNumber, "none", "None", false},
        SameNumberCase{"WholeEmpty", NumberFormat::WholeNumber, "256", "", false},
        // Decimal numbers: the file's six places, none, or a point alone.
        SameNumberCase{"DecimalSixPlacesAgainstOne", NumberFormat::DecimalNumber, "-0.500000", "-0.5", true},
        SameNumberCase{"DecimalPointZeroAgainstWhole", NumberFormat::DecimalNumber, "8.0", "8", true},
        SameNumberCase{"DecimalPointAlone", NumberFormat::DecimalNumber, "8.0", "8.", true},
        SameNumberCase{"DecimalNoWholePart", NumberFormat::DecimalNumber, "0.500000", ".5", true},
        SameNumberCase{"DecimalPlusSign", NumberFormat::DecimalNumber, "1.000000", "+1", true},
        SameNumberCase{"DecimalLeadingZeros", NumberFormat::DecimalNumber, "12000", "012000.00", true},
        SameNumberCase{"DecimalNegativeZero", NumberFormat::DecimalNumber, "0.000000", "-0", true},
        SameNumberCase{"DecimalOtherSign", NumberFormat::DecimalNumber, "-0.500000", "0.5", false},
        SameNumberCase{"DecimalLastDigitDiffers", NumberFormat::DecimalNumber, "-0.500000", "-0.5000001", false},
        SameNumberCase{"DecimalBeyondFloatPrecision", NumberFormat::DecimalNumber, "0.1", "0.10000000000000000001",
                       false},
        SameNumberCase{"DecimalTenTimes", NumberFormat::DecimalNumber, "8.0", "80", false},
        SameNumberCase{"DecimalCommaIsNoNumber", NumberFormat::DecimalNumber, "-0.500000", "-0,5", false},
        SameNumberCase{"DecimalUnreadableInFileStaysText", NumberFormat::DecimalNumber, "-0,5", "-0.5", false},
        SameNumberCase{"DecimalExponentIsNoNumber", NumberFormat::DecimalNumber, "100.0", "1e2", false}),
    [](const ::testing::TestParamInfo<SameNumberCase>& info) { return std::string(info.param.name); });

// A setting without a number format compares as text only.
TEST(NumberValue, TextsOfOtherSettingsCompareAsText)
{
    EXPECT_FALSE(SameNumber(NumberFormat::None, "8", "8.0"));
    EXPECT_FALSE(SameNumber(NumberFormat::None, "8", "8"));
    EXPECT_TRUE(SameSettingText(SettingOfControl("worldDetailBox"), "Hight", "Hight"));
    EXPECT_FALSE(SameSettingText(SettingOfControl("worldDetailBox"), "Hight", "High"));
    EXPECT_FALSE(SameSettingText(SettingOfControl("worldDetailBox"), "normal", "Normal"));
    EXPECT_TRUE(SameSettingText(SettingOfControl("terrainRangeEdit"), "8.0", "8"));
}

// Only the named field gets its spelling back (as when it loses the focus).
TEST(NumberValue, FileSpellingComesBackInTheNamedFieldOnly)
{
    MapControls controls;
    controls.setText("mipBiasEdit", "-0.500000");
    controls.setText("terrainRangeEdit", "8.0");
    const ShownSettings asLoaded = TakeShownSettings(controls);
    controls.setText("mipBiasEdit", "-0.5");
    controls.setText("terrainRangeEdit", "8");
    ShowFileSpellingOfSameNumbers(controls, asLoaded, "terrainRangeEdit");
    EXPECT_EQ(controls.text("terrainRangeEdit"), "8.0");
    EXPECT_EQ(controls.text("mipBiasEdit"), "-0.5");
    ShowFileSpellingOfSameNumbers(controls, asLoaded);
    EXPECT_EQ(controls.text("mipBiasEdit"), "-0.500000");
}

} // namespace
