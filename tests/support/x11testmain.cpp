#include "support/xvfbserver.h"

#include "platform/platform.h"
#include "platform/x11/x11platform.h"

#include <QApplication>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <cstdio>

// Test programs of the x11 label run against a private X server of their
// own, started here before Qt connects to it and stopped when the program
// ends, so that they work from a plain shell without a display and never
// disturb a desktop (their pointer moves and key presses are real). The real
// X11 backend is installed for the tests.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    // A test program may ask for another screen size ("1366x768").
    const QString size = qEnvironmentVariable("TARNWICK_TEST_SCREEN", QStringLiteral("1920x1080"));
    QString why;
    const auto server = testsupport::XvfbServer::start(
        {QStringLiteral("-screen"), QStringLiteral("0"), size + QStringLiteral("x24")}, &why);
    if (!server) {
        std::fprintf(stderr, "cannot start a private X server: %s\n", qPrintable(why));
        return 1;
    }
    qputenv("DISPLAY", server->display());
    qputenv("QT_QPA_PLATFORM", "xcb");

    // Titles and clipboard texts cross to other programs as UTF-8, as the
    // program itself sets it up.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    int status = 1;
    {
        QApplication app(argc, argv);
        auto backend = platform::x11::X11Platform::create(&why);
        if (!backend) {
            std::fprintf(stderr, "the X11 backend does not work on the private server: %s\n", qPrintable(why));
            return 1;
        }
        platform::install(std::move(backend));
        status = RUN_ALL_TESTS();
        platform::install(nullptr);
    }
    return status;
}
