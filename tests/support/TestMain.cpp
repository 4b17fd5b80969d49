// The one main() of the test programs. Each program is built with the
// application object it needs (tests/support/CMakeLists.txt):
//   QUELLMARK_TEST_APP 0  QCoreApplication: the codec tool's wait runs a
//                         local event loop, which needs one
//   QUELLMARK_TEST_APP 1  QGuiApplication: icons and pixmaps
//   QUELLMARK_TEST_APP 2  QApplication: windows, headless unless a platform
//                         is asked for
// QUELLMARK_TEST_KEEP_RUNNING: tests close windows, and that must not end
// the event loops of later tests.

#if QUELLMARK_TEST_APP == 2
#include <QApplication>
using TestApplication = QApplication;
#elif QUELLMARK_TEST_APP == 1
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
#if QUELLMARK_TEST_APP >= 1
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TestApplication app(argc, argv);
#if defined(QUELLMARK_TEST_KEEP_RUNNING) && QUELLMARK_TEST_APP >= 1
    TestApplication::setQuitOnLastWindowClosed(false);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
