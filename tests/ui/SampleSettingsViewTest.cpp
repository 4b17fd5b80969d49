// SPDX-License-Identifier: GPL-3.0-or-later
// What a player sees of the realistic sample game file (tools/sample/l2.ini)
// once the window has read it: each setting's control shows the value its
// key holds in the file, under the caption the player reads for it, and each
// "?" mark stands beside the setting it explains. The controls are found by
// the object names the settings table gives them; the values are read from
// the file here, by its section and key, not through the program's reader.

#include "DecodedSettings.h"
#include "MainWindow.h"
#include "NamedChild.h"
#include "SampleGameFile.h"
#include "SettingsCatalogue.h"
#include "TestFiles.h"

#include "Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// The value of key in the first section of that name, from its first
// "key=value" line, as the file spells it.
std::optional<QString> ValueInFile(const QByteArray& file, const char* section, const char* key)
{
    const QString header = QLatin1Char('[') + QLatin1String(section) + QLatin1Char(']');
    const QString prefix = QLatin1String(key) + QLatin1Char('=');
    bool inSection = false;
    bool sectionSeen = false;
    for (QString line : QString::fromUtf8(file).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            if (inSection)
                return std::nullopt;
            inSection = !sectionSeen && line == header;
            sectionSeen = sectionSeen || inSection;
        } else if (inSection && line.startsWith(prefix)) {
            return line.mid(prefix.size());
        }
    }
    return std::nullopt;
}

// The label the player reads above a detail list: the one that starts where
// the list starts and ends just above it.
QLabel* CaptionAbove(const MainWindow& window, const QWidget* list)
{
    for (QLabel* label : window.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const int gap = list->y() - (label->geometry().bottom() + 1);
        if (std::abs(label->x() - list->x()) <= 1 && gap >= 0 && gap <= 4)
            return label;
    }
    return nullptr;
}

class SampleSettingsView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString decoded = m_dir.filePath(QStringLiteral("dec-l2.ini"));
        ASSERT_TRUE(WriteBytes(decoded, SampleGameFile()));
        ReadDecodedSettings(window.settingControls(), decoded);
    }

    QTemporaryDir m_dir;
    MainWindow window{MainWindowEnvironment{WorkFolder(m_dir.path()), QString()}};
};

TEST_F(SampleSettingsView, EachControlShowsItsKeysValueAsTheFileHoldsIt)
{
    const QByteArray file = SampleGameFile();
    for (const SettingRow& row : SettingsCatalogue) {
        SCOPED_TRACE(std::string(row.section) + "/" + row.key);
        const std::optional<QString> value = ValueInFile(file, row.section, row.key);
        ASSERT_TRUE(value.has_value()) << "the sample has no such key, so this row shows nothing";
        switch (row.kind) {
        case SettingKind::Text:
            EXPECT_EQ(NamedChild<QLineEdit>(window, row.control)->text(), *value);
            break;
        case SettingKind::Detail:
            EXPECT_EQ(NamedChild<QComboBox>(window, row.control)->currentText(), *value);
            break;
        case SettingKind::Flag:
            EXPECT_EQ(NamedChild<QCheckBox>(window, row.control)->isChecked(),
                      value->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                << "the file holds " << value->toStdString();
            break;
        }
    }
}

TEST_F(SampleSettingsView, EachControlHasTheCaptionThePlayerReadsForIt)
{
    for (const SettingRow& row : SettingsCatalogue) {
        SCOPED_TRACE(row.control);
        const QString caption = QString::fromUtf8(row.caption);
        switch (row.kind) {
        case SettingKind::Text:
            EXPECT_EQ(NamedChild<LabeledEdit>(window, row.control)->caption()->text(), caption);
            break;
        case SettingKind::Detail: {
            const QLabel* above = CaptionAbove(window, NamedChild<QComboBox>(window, row.control));
            ASSERT_NE(above, nullptr) << "no caption above the list";
            EXPECT_EQ(above->text(), caption);
            break;
        }
        case SettingKind::Flag:
            EXPECT_EQ(NamedChild<QCheckBox>(window, row.control)->text(), caption);
            break;
        }
    }
}

// Each "?" mark, by name, and the key of the setting it explains.
struct MarkBeside {
    const char* mark;
    const char* key;
};

const MarkBeside kMarks[] = {
    {"cacheSizeHelpMark", "CacheSizeMegs"},       {"mipBiasHelpMark", "DefaultTexMipBias"},
    {"terrainHelpMark", "Terrain"},               {"detailTexturesHelpMark", "DetailTextures"},
    {"tripleBufferingHelpMark", "UseTripleBuffering"}, {"trilinearHelpMark", "UseTrilinear"},
    {"vsyncHelpMark", "UseVSync"},
};

// The setting control a mark stands beside: of those on its row that start
// left of it, the nearest.
QString ControlBeside(const MainWindow& window, const QWidget* mark)
{
    const QWidget* nearest = nullptr;
    for (const SettingRow& row : SettingsCatalogue) {
        const QWidget* control = NamedChild<QWidget>(window, row.control);
        const bool sameRow = control->y() <= mark->geometry().center().y()
            && mark->geometry().center().y() <= control->geometry().bottom();
        if (sameRow && control->x() < mark->x() && (!nearest || control->x() > nearest->x()))
            nearest = control;
    }
    return nearest ? nearest->objectName() : QStringLiteral("<none>");
}

TEST_F(SampleSettingsView, EachHelpMarkStandsBesideTheSettingItExplains)
{
    for (const MarkBeside& mark : kMarks) {
        SCOPED_TRACE(mark.mark);
        const char* control = nullptr;
        for (const SettingRow& row : SettingsCatalogue) {
            if (qstrcmp(row.key, mark.key) == 0)
                control = row.control;
        }
        ASSERT_NE(control, nullptr) << "no setting with the key " << mark.key;
        const auto* label = NamedChild<QLabel>(window, mark.mark);
        EXPECT_EQ(label->text(), QStringLiteral("?"));
        EXPECT_EQ(ControlBeside(window, label).toStdString(), control);
    }
}

} // namespace
