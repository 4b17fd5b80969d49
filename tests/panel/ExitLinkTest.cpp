// SPDX-License-Identifier: GPL-3.0-or-later
// The exit link "Выход": a click closes the window and ends the program;
// nothing is asked, saved or deleted.

#include "FormFixture.h"
#include "RememberedGameFolder.h"
#include "TestFiles.h"
#include "WorkFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const char* const kWorkingFiles[] = {"l2.ini", "dec-l2.ini", "enc-dec-l2.ini"};

QByteArray contentOf(const QString& name)
{
    return QByteArray("working file ") + name.toUtf8() + "\r\n[Engine.GameEngine]\r\n";
}

}  // namespace

class ExitLink : public FormFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        for (const char* name : kWorkingFiles)
            ASSERT_TRUE(WriteBytes(m_folder.filePath(QString::fromLatin1(name)), contentOf(QString::fromLatin1(name))));
        FormFixture::SetUp();
    }

    void TearDown() override
    {
        FormFixture::TearDown();
    }

    MainWindowEnvironment environment() const override
    {
        return {WorkFolder(m_folder.path()), RememberedGameFolder()};
    }

    void expectWorkingFilesUntouched()
    {
        for (const char* name : kWorkingFiles)
            EXPECT_EQ(ReadBytes(m_folder.filePath(QString::fromLatin1(name))), contentOf(QString::fromLatin1(name)))
                << name;
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files).size(), 3);
    }

    // Runs the application's event loop while `act` runs inside it; returns
    // the loop's exit code, or -1 when it had to be stopped from outside.
    int runLoopWhile(const std::function<void()>& act)
    {
        bool stoppedFromOutside = false;
        QTimer::singleShot(0, qApp, act);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, qApp, [&] {
            stoppedFromOutside = true;
            QApplication::exit(-1);
        });
        guard.start(10000);
        const int code = QApplication::exec();
        return stoppedFromOutside ? -1 : code;
    }

    QTemporaryDir m_folder;
};

TEST_F(ExitLink, ClickClosesTheWindowAndEndsTheLoopWithCodeZero)
{
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    const int code = runLoopWhile([this] {
        pointTo(centreOf("exitLink"));
        press(Qt::LeftButton);
        release(Qt::LeftButton);
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(lastClosed.count(), 1);
    expectWorkingFilesUntouched();
}

TEST_F(ExitLink, ClickNearTheLinksCornerCloses)
{
    // The link catches the click over its whole rectangle, not only its letters.
    const QPoint corner = control("exitLink")->geometry().topLeft() + QPoint(1, 1);
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    const int code = runLoopWhile([this, corner] {
        pointTo(corner);
        press(Qt::LeftButton);
        release(Qt::LeftButton);
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(lastClosed.count(), 1);
}

TEST_F(ExitLink, PressInsideAndReleaseOutsideDoesNotClose)
{
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    pointTo(centreOf("exitLink"));
    press(Qt::LeftButton);
    moveBy({-60, 40});  // onto the help bubble
    release(Qt::LeftButton);
    // Let anything queued run before looking.
    QTest::qWait(50);
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(lastClosed.count(), 0);

    // Releasing outside the window altogether does not close either.
    pointTo(centreOf("exitLink"));
    press(Qt::LeftButton);
    moveBy({200, -100});
    release(Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(lastClosed.count(), 0);
    expectWorkingFilesUntouched();
}

TEST_F(ExitLink, PressOutsideAndReleaseInsideDoesNotClose)
{
    // The press belongs to the caption where it began, so the release over
    // the link is no click on it.
    pointTo(centreOf("weaponSkinCaption"));
    press(Qt::LeftButton);
    pointTo(centreOf("exitLink"));
    release(Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_TRUE(form().isVisible());
}

TEST_F(ExitLink, OtherButtonsDoNotClose)
{
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        pointTo(centreOf("exitLink"));
        press(button);
        release(button);
    }
    QTest::qWait(50);
    EXPECT_TRUE(form().isVisible());
}
