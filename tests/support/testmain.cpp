#include <QApplication>

#include <gtest/gtest.h>

// Every test program runs with a QApplication, so that widgets, signals
// across threads and Qt's clipboard work as they do in the program. Unless a
// test asks for a real display (the x11 label sets QT_QPA_PLATFORM=xcb), it
// uses Qt's offscreen platform and never touches an X server.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
