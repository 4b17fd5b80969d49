// SPDX-License-Identifier: GPL-3.0-or-later
// The grey line under the load link says that it is the work folder, and a
// click on it opens that folder. The test puts its own opener in place of
// the system's file manager.

#include "MainWindow.h"
#include "NamedChild.h"
#include "ScopedLanguage.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The language a run starts in and the texts expected in it. The texts are UTF-8 and are compared
// as std::string, so a mismatch prints readably.
struct LineCase {
    Language language;
    const char* tip;
    const char* notOpened;  // the message when the folder cannot be opened, %1 the folder
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineCase. Failures then show the language code instead of raw bytes.
void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << LanguageCode(c.language).toStdString();
}

class WorkFolderLine : public ::testing::TestWithParam<LineCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        ASSERT_TRUE(QDir().mkpath(folder()));
        MainWindowEnvironment environment{WorkFolder(folder()), QString()};
        environment.language = GetParam().language;
        form = std::make_unique<MainWindow>(environment);
        // The opener reads openerWorks at the time of the click, so a test can change the outcome
        // between two clicks without installing another opener. It captures the fixture, which
        // outlives the window.
        form->setFolderOpener([this](const QUrl& url) {
            opened << url;
            return openerWorks;
        });
        auto reporter = std::make_unique<RecordingReporter>();
        // The plain pointer is taken before the move, because the reporter then belongs to the
        // window. It must not be used once form is reset.
        messages = reporter.get();
        form->setActionReporter(std::move(reporter));
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        // The window goes first, so the language is put back with no window of this test left.
        // Without the reset, a Russian run could leave its language to later tests in the same
        // process.
        form.reset();
        ApplyLanguage(Language::English);
    }

    // A subfolder of the scratch directory, so that a test can delete it and leave the scratch
    // directory itself in place.
    QString folder() const { return QDir(scratch.path()).filePath(QStringLiteral("work")); }
    QLabel* line() const { return NamedChild<QLabel>(*form, "workFolderLine"); }

    QTemporaryDir scratch;
    std::unique_ptr<MainWindow> form;
    RecordingReporter* messages = nullptr;
    QList<QUrl> opened;
    bool openerWorks = true;
};

TEST_P(WorkFolderLine, ItsTipSaysWhatItIs)
{
    EXPECT_EQ(line()->text(), QDir::toNativeSeparators(folder()));
    EXPECT_EQ(line()->toolTip().toStdString(), GetParam().tip);
    EXPECT_EQ(line()->cursor().shape(), Qt::PointingHandCursor);

    // As the pointer resting on it asks for it.
    const QPoint centre = line()->rect().center();
    QHelpEvent ask(QEvent::ToolTip, centre, line()->mapToGlobal(centre));
    QApplication::sendEvent(line(), &ask);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 10000));
    EXPECT_EQ(QToolTip::text().toStdString(), GetParam().tip);
    // The tip is shared by the whole application; left visible, it could satisfy the wait in the
    // next run too early.
    QToolTip::hideText();
}

TEST_P(WorkFolderLine, AClickOpensTheFolder)
{
    // The right click comes first, while the list is still empty, so the single entry counted
    // below belongs to the left click alone.
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, Qt::NoModifier, line()->geometry().center());
    EXPECT_TRUE(opened.isEmpty()) << "a right click opened the folder";

    ClickOn(line());
    // Fatal on failure, since front() on an empty list is undefined.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), QUrl::fromLocalFile(folder()));
    EXPECT_TRUE(opened.front().isLocalFile());
    EXPECT_TRUE(QDir(opened.front().toLocalFile()).exists()) << "the window opens a folder that is there";
    EXPECT_TRUE(messages->errors.isEmpty()) << messages->errors.join('\n').toStdString();
}

// The file manager failed, or the folder has gone since the start (it is
// then not handed to a file manager at all).
TEST_P(WorkFolderLine, AFolderThatCannotBeOpenedIsSaid)
{
    const std::string said =
        QString::fromUtf8(GetParam().notOpened).arg(QDir::toNativeSeparators(folder())).toStdString();
    openerWorks = false;
    ClickOn(line());
    // The opener records the URL before it returns false, so a failed attempt counts too.
    EXPECT_EQ(opened.size(), 1);
    ASSERT_EQ(messages->errors.size(), 1);
    EXPECT_EQ(messages->errors.front().toStdString(), said);

    // With the opener succeeding again, the second error can come only from the missing folder:
    // opened stays at 1 while errors grows from 1 to 2.
    openerWorks = true;
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    ClickOn(line());
    EXPECT_EQ(opened.size(), 1) << "a folder that is not there was handed on";
    ASSERT_EQ(messages->errors.size(), 2);
    EXPECT_EQ(messages->errors.back().toStdString(), said);
}

// Three tests in two languages give six runs, each named by its language code, which must be
// unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    BothLanguages, WorkFolderLine,
    ::testing::Values(
        LineCase{Language::English,
                 "The work folder, where Quellmark keeps its working copies.\nClick to open it in the file manager.",
                 "The work folder %1 could not be opened in a file manager. Open it yourself to look inside."},
        LineCase{Language::Russian,
                 "Рабочая папка, где Quellmark хранит свои рабочие копии.\nЩёлкните, чтобы открыть её в файловом "
                 "менеджере.",
                 "Не удалось открыть рабочую папку %1 в файловом менеджере. Откройте её сами, чтобы заглянуть "
                 "внутрь."}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return LanguageCode(info.param.language).toStdString(); });

}  // namespace
