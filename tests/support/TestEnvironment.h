#pragma once
// Every test process runs quiet and repeatable: offscreen platform, Fusion style, 96 dpi, and private
// runtime and settings folders, so no test ever touches the real user's settings. The screen's scale is
// 1, or LUMENFOLD_TEST_SCALE (Qt's QT_SCALE_FACTOR) where a run asks for another.
#include <QApplication>
#include <QSize>
#include <QtTest>

namespace TestEnvironment
{
// The screen, in logical pixels at any scale: larger than every window, or LUMENFOLD_TEST_SCREEN
// ("683x384") where a run asks for another.
inline constexpr QSize LargeScreen(1600, 1200);
QSize ScreenSize();
// Call first in main(), before the application object exists.
void Prepare();
// Call right after the application object exists.
void Finish(QApplication& app);
} // namespace TestEnvironment

// A QtTest main with the environment above.
#define LUMENFOLD_TEST_MAIN(TestClass)                                                                       \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        TestEnvironment::Prepare();                                                                          \
        QApplication app(argc, argv);                                                                        \
        TestEnvironment::Finish(app);                                                                        \
        TestClass tc;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
