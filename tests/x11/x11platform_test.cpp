#include "platform/x11/x11platform.h"

#include "support/envguard.h"
#include "support/runcommand.h"
#include "support/xvfbserver.h"

#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::x11::X11Platform;
using testsupport::EnvGuard;

TEST(X11PlatformFactory, WorksOnTheTestServer)
{
    QString why;
    const auto backend = X11Platform::create(&why);
    ASSERT_NE(backend, nullptr) << why.toStdString();
    EXPECT_EQ(backend->name(), QStringLiteral("x11"));
    EXPECT_EQ(backend->displayName(), qgetenv("DISPLAY"));
    EXPECT_EQ(backend->windows().screenSize(), QSize(1920, 1080));
}

TEST(X11PlatformFactory, SaysThatAPureWaylandSessionIsNotSupported)
{
    EnvGuard display("DISPLAY", {}, true);
    EnvGuard wayland("WAYLAND_DISPLAY", "wayland-0");
    QString why;
    EXPECT_EQ(X11Platform::create(&why), nullptr);
    EXPECT_TRUE(why.contains(QStringLiteral("Wayland"))) << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("DISPLAY is not set"))) << why.toStdString();
}

TEST(X11PlatformFactory, SaysThatNoDisplayIsSet)
{
    EnvGuard display("DISPLAY", {}, true);
    EnvGuard wayland("WAYLAND_DISPLAY", {}, true);
    QString why;
    EXPECT_EQ(X11Platform::create(&why), nullptr);
    EXPECT_TRUE(why.contains(QStringLiteral("DISPLAY is not set"))) << why.toStdString();
    EXPECT_FALSE(why.contains(QStringLiteral("Wayland"))) << why.toStdString();
}

TEST(X11PlatformFactory, NamesTheDisplayItCannotOpen)
{
    EnvGuard display("DISPLAY", ":64999");
    QString why;
    EXPECT_EQ(X11Platform::create(&why), nullptr);
    EXPECT_EQ(why, QStringLiteral("cannot open X display ':64999'"));
}

// Servers started without XTEST or RECORD (this Xvfb drops the two together):
// the message names every extension that xdpyinfo does not list, and no other.
TEST(X11PlatformFactory, NamesTheMissingExtensions)
{
    for (const char* disabled : {"XTEST", "RECORD"}) {
        QString why;
        const auto server = testsupport::XvfbServer::start(
            {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24"),
             QStringLiteral("-extension"), QLatin1String(disabled)},
            &why);
        ASSERT_NE(server, nullptr) << why.toStdString();
        const auto info = testsupport::runCommand(
            QStringLiteral("xdpyinfo"), {QStringLiteral("-display"), QString::fromLatin1(server->display())});
        ASSERT_TRUE(info.finished && info.out.contains(QStringLiteral("number of extensions")))
            << info.err.toStdString();
        EnvGuard display("DISPLAY", server->display());
        EXPECT_EQ(X11Platform::create(&why), nullptr) << disabled;
        EXPECT_TRUE(why.startsWith(QStringLiteral("the X server on '%1' lacks ")
                                       .arg(QString::fromLatin1(server->display()))))
            << why.toStdString();
        for (const char* needed : {"XTEST", "RECORD"}) {
            const QRegularExpression listing(QStringLiteral("\\n\\s+%1\\n").arg(QLatin1String(needed)));
            const bool listed = info.out.contains(listing);
            EXPECT_EQ(why.contains(QStringLiteral("the %1 extension").arg(QLatin1String(needed))), !listed)
                << needed << " with " << disabled << " disabled: " << why.toStdString();
        }
        EXPECT_TRUE(why.contains(QStringLiteral("the %1 extension").arg(QLatin1String(disabled))));
    }
}

TEST(X11Clock, IsTheWallClockAndSleepsAtLeastAsAsked)
{
    platform::Clock& clock = platform::current().clock();
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const qint64 now = clock.epochMs();
    EXPECT_GE(now, before);
    EXPECT_LE(now, QDateTime::currentMSecsSinceEpoch());

    clock.sleepMs(-5);
    const qint64 start = clock.epochMs();
    clock.sleepMs(30);
    EXPECT_GE(clock.epochMs() - start, 30);
}

} // namespace
