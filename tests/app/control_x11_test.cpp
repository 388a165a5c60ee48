// The program controlled from outside: a private session bus of the test's
// own, the program on the test's X server, and an independent X client that
// counts the clicks.
#include "support/envguard.h"
#include "support/probeprocess.h"
#include "support/programcopy.h"
#include "support/runcommand.h"
#include "support/sessionbus.h"
#include "support/waits.h"

#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using testsupport::ProgramCopy;
using testsupport::waitUntil;

namespace {

const QString kProgram = QStringLiteral(TARNWICK_PROGRAM);
const QString kService = QStringLiteral("org.tarnwick.Tarnwick");
const QString kPath = QStringLiteral("/org/tarnwick/Tarnwick");
const QString kInterface = QStringLiteral("org.tarnwick.Tarnwick");
const QString kErrors = QStringLiteral("org.tarnwick.Tarnwick.Error.");

// A start under the sanitizers on a busy machine takes long.
constexpr int kStartWaitMs = 3 * testsupport::kWaitMs;

// The probe window lies away from the program's centred window; the pointer
// rests inside it, where the clicker clicks.
const QPoint kProbeOrigin(20, 20);
const QPoint kInProbe(150, 100);

} // namespace

// The program's run signals as the bus carries them, one line each:
// "started WHAT NAME" and "ended WHAT NAME HOW REASON".
class RunLog : public QObject {
    Q_OBJECT
public:
    QStringList lines;

public slots:
    void onStarted(const QString& what, const QString& name) { lines << "started " + what + ' ' + name; }
    void onEnded(const QString& what, const QString& name, const QString& how, const QString& reason)
    {
        lines << "ended " + what + ' ' + name + ' ' + how + ' ' + reason;
    }
};

namespace {

struct Request {
    int exitCode = -1;
    QString out;
    QString err;
};

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_bus.address().isEmpty()) << m_bus.why().toStdString();
        m_connection = std::make_unique<QDBusConnection>(m_bus.connection());
        ASSERT_TRUE(m_connection->isConnected());
        m_connection->connect(QString(), kPath, kInterface, "RunStarted", &m_log,
                              SLOT(onStarted(QString, QString)));
        m_connection->connect(QString(), kPath, kInterface, "RunEnded", &m_log,
                              SLOT(onEnded(QString, QString, QString, QString)));
        ASSERT_TRUE(QDir().mkpath(m_home.path() + "/tarnwick/script/hong"));
    }

    QProcessEnvironment busEnvironment(const QProcessEnvironment& more = QProcessEnvironment()) const
    {
        QProcessEnvironment env = more;
        env.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.address());
        return env;
    }

    // A macro script in screen coordinates, run once.
    void writeMacro(const QString& name, const QByteArray& lua)
    {
        const QString folder = m_home.path() + "/tarnwick/script/hong/" + name;
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile script(folder + "/default");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(lua);
        QFile settings(folder + "/sing.ini");
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nwinMode=380\n");
    }

    bool onBus() const { return m_connection->interface()->isServiceRegistered(kService).value(); }

    std::unique_ptr<ProgramCopy> startProgram(const QProcessEnvironment& more = QProcessEnvironment())
    {
        auto copy = std::make_unique<ProgramCopy>(kProgram, m_home.path(), QByteArray(), busEnvironment(more));
        EXPECT_TRUE(waitUntil([this] { return onBus(); }, kStartWaitMs)) << "the program took no name on the bus";
        return copy;
    }

    QDBusMessage call(const QString& method, const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
        message.setArguments(arguments);
        return m_connection->call(message, QDBus::Block, testsupport::kWaitMs);
    }

    QString state()
    {
        QDBusInterface tarnwick(kService, kPath, kInterface, *m_connection);
        return tarnwick.property("State").toString();
    }

    // The program run as a request, with the test's bus and folders.
    Request request(const QStringList& arguments)
    {
        ProgramCopy requester(kProgram, m_home.path(), QByteArray(), busEnvironment(), arguments);
        Request result;
        if (!requester.waitForExit(kStartWaitMs))
            return result;
        result.exitCode = requester.process().exitCode();
        result.out = QString::fromUtf8(requester.process().readAllStandardOutput());
        result.err = QString::fromUtf8(requester.process().readAllStandardError());
        return result;
    }

    bool logged(const QString& line)
    {
        return waitUntil([&] { return m_log.lines.contains(line); });
    }

    // A probe window with the pointer resting inside it.
    std::unique_ptr<testsupport::ProbeProcess> probeUnderPointer()
    {
        auto probe = std::make_unique<testsupport::ProbeProcess>(
            QStringLiteral(TARNWICK_XPROBE),
            QStringList{"--geometry",
                        QStringLiteral("300x200+%1+%2").arg(kProbeOrigin.x()).arg(kProbeOrigin.y()), "--title",
                        "counted clicks"});
        EXPECT_TRUE(probe->waitForLine(QRegularExpression("^ready ")).hasMatch());
        const QPoint at = kProbeOrigin + kInProbe;
        testsupport::runCommand("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
        return probe;
    }

    // Left clicks stopped: between two right clicks of the test's own,
    // sent after the stop, the probe sees no left press.
    void expectNoMoreClicks(testsupport::ProbeProcess& probe)
    {
        const QRegularExpression marker("^press 3 ");
        testsupport::runCommand("xdotool", {"click", "3"});
        ASSERT_TRUE(probe.waitForLine(marker).hasMatch());
        testsupport::runCommand("xdotool", {"click", "3"});
        QStringList between;
        ASSERT_TRUE(waitUntil([&] {
            between << probe.takeAll();
            return between.filter(marker).size() == 1;
        }));
        EXPECT_EQ(between.filter(QRegularExpression("^press 1 ")), QStringList()) << "clicks after the stop";
    }

    void expectClicks(testsupport::ProbeProcess& probe, int count)
    {
        for (int i = 0; i < count; ++i) {
            const QRegularExpressionMatch click = probe.waitForLine(QRegularExpression("^press 1 (\\d+) (\\d+) "));
            ASSERT_TRUE(click.hasMatch()) << "click " << i << " did not come";
            EXPECT_EQ(QPoint(click.captured(1).toInt(), click.captured(2).toInt()), kInProbe);
        }
    }

    QTemporaryDir m_home;
    testsupport::SessionBus m_bus;
    std::unique_ptr<QDBusConnection> m_connection;
    RunLog m_log;
};

TEST_F(ControlTest, ToggleStartsTheClickerAndASecondToggleStopsIt)
{
    auto program = startProgram();
    ASSERT_TRUE(onBus());
    auto probe = probeUnderPointer();
    EXPECT_EQ(state(), "idle");

    const QDBusMessage started = call("ToggleClicker");
    ASSERT_EQ(started.type(), QDBusMessage::ReplyMessage) << started.errorMessage().toStdString();
    EXPECT_TRUE(logged("started clicker "));
    expectClicks(*probe, 3);
    EXPECT_EQ(state(), "clicker");

    const QDBusMessage stopped = call("ToggleClicker");
    ASSERT_EQ(stopped.type(), QDBusMessage::ReplyMessage) << stopped.errorMessage().toStdString();
    EXPECT_TRUE(logged("ended clicker  stopped "));
    EXPECT_EQ(state(), "idle");
    expectNoMoreClicks(*probe);
}

// A script clicks where it says and its end is told with how it ended; a
// failed script's notice then holds the window, and a start under it is
// refused as such.
TEST_F(ControlTest, ScriptsRunByNameAndTheirEndsAreSignalled)
{
    const QPoint at = kProbeOrigin + kInProbe;
    writeMacro("click here", QStringLiteral("mouseMove(%1, %2)\nmouseLeftClick(%1, %2)\n").arg(at.x()).arg(at.y()).toUtf8());
    writeMacro("broken", "mSleep(1)\nerror('broken on purpose')\n");
    auto program = startProgram();
    ASSERT_TRUE(onBus());
    auto probe = probeUnderPointer();
    testsupport::runCommand("xdotool", {"mousemove", "--sync", "1000", "1000"});

    const QDBusMessage ran = call("RunScript", {"click here"});
    ASSERT_EQ(ran.type(), QDBusMessage::ReplyMessage) << ran.errorMessage().toStdString();
    EXPECT_TRUE(logged("started script click here"));
    expectClicks(*probe, 1);
    EXPECT_TRUE(logged("ended script click here finished "));

    const QDBusMessage failing = call("RunScript", {"broken"});
    ASSERT_EQ(failing.type(), QDBusMessage::ReplyMessage) << failing.errorMessage().toStdString();
    ASSERT_TRUE(waitUntil([&] { return m_log.lines.filter(QRegularExpression("^ended script broken")).size() == 1; }));
    const QString end = m_log.lines.filter(QRegularExpression("^ended script broken")).first();
    EXPECT_TRUE(end.startsWith("ended script broken failed ")) << end.toStdString();
    EXPECT_TRUE(end.contains("broken on purpose")) << end.toStdString();

    const QDBusMessage underNotice = call("RunScript", {"click here"});
    EXPECT_EQ(underNotice.errorName(), kErrors + "DialogOpen") << underNotice.errorMessage().toStdString();
    EXPECT_FALSE(underNotice.errorMessage().isEmpty());
}

TEST_F(ControlTest, RefusalsAreNamedErrorsWithSentences)
{
    writeMacro("click here", "mSleep(1)\n");
    auto program = startProgram();
    ASSERT_TRUE(onBus());
    auto probe = probeUnderPointer();

    struct Case {
        const char* what;
        QString method;
        QVariantList arguments;
        QString error;
        bool whileClicking;
    };
    const Case cases[] = {
        {"an unknown macro script", "RunScript", {"no such script"}, "UnknownScript", false},
        {"an unknown recorded script", "RunRecording", {"no such script"}, "UnknownScript", false},
        {"a stop of what does not run", "StopKeys", {}, "NotRunning", false},
        {"a stop of nothing", "Stop", {}, "NotRunning", false},
        {"a script beside the clicker", "RunScript", {"click here"}, "Busy", true},
        {"the key presser beside the clicker", "StartKeys", {}, "Busy", true},
        {"a recording beside the clicker", "StartRecording", {}, "Busy", true},
    };
    for (bool clicking : {false, true}) {
        if (clicking) {
            ASSERT_EQ(call("StartClicker").type(), QDBusMessage::ReplyMessage);
            ASSERT_EQ(state(), "clicker");
        }
        for (const Case& c : cases) {
            if (c.whileClicking != clicking)
                continue;
            SCOPED_TRACE(c.what);
            const QDBusMessage reply = call(c.method, c.arguments);
            EXPECT_EQ(reply.errorName(), kErrors + c.error);
            EXPECT_FALSE(reply.errorMessage().isEmpty());
        }
    }
    EXPECT_EQ(state(), "clicker") << "a refusal changed the run";
    ASSERT_EQ(call("Stop").type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(state(), "idle");
    expectNoMoreClicks(*probe);
}

TEST_F(ControlTest, CommandLineRequestsReachTheRunningCopy)
{
    const QPoint at = kProbeOrigin + kInProbe;
    writeMacro("click here", QStringLiteral("mouseMove(%1, %2)\nmouseLeftClick(%1, %2)\n").arg(at.x()).arg(at.y()).toUtf8());
    auto program = startProgram();
    ASSERT_TRUE(onBus());
    auto probe = probeUnderPointer();

    Request r = request({"--toggle", "clicker"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    expectClicks(*probe, 3);
    r = request({"--status"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "clicker\n");
    r = request({"--run-script", "click here"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Another run is active")) << r.err.toStdString();
    r = request({"--toggle", "clicker"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    expectNoMoreClicks(*probe);

    struct Case {
        QStringList arguments;
        int exitCode;
        QString says; // on standard error
    };
    const Case cases[] = {
        {{"--run-script", "no such script"}, 1, "no macro script named \"no such script\""},
        {{"--stop"}, 1, "Nothing is running"},
        {{"--toggle", "mice"}, 2, "--toggle takes clicker or keys"},
        {{"--run-script"}, 2, "--run-script needs a value"},
        {{"--stop", "--status"}, 2, "one request at a time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        r = request(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(c.says, Qt::CaseInsensitive)) << r.err.toStdString();
    }

    r = request({"--run-script", "click here"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    expectClicks(*probe, 1);
    EXPECT_TRUE(logged("ended script click here finished "));
    r = request({"--status"});
    EXPECT_EQ(r.out, "idle\n");
}

// Ends the program that a request started, found through its name on the
// bus, whatever the test's outcome.
class BusOwnerGuard {
public:
    BusOwnerGuard(QDBusConnection& bus)
        : m_bus(bus)
    {
    }
    ~BusOwnerGuard()
    {
        const QDBusReply<uint> pid = m_bus.interface()->servicePid(kService);
        if (pid.isValid() && pid.value() > 0)
            ::kill(pid_t(pid.value()), SIGKILL);
    }

private:
    QDBusConnection& m_bus;
};

TEST_F(ControlTest, ARequestStartsTheProgramWhenNoneRuns)
{
    auto probe = probeUnderPointer();
    EXPECT_EQ(request({"--status"}).out, "not running\n");
    Request r = request({"--stop"});
    EXPECT_EQ(r.exitCode, 1) << "a stop started the program";
    EXPECT_FALSE(onBus());

    const BusOwnerGuard started(*m_connection);
    r = request({"--toggle", "clicker"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(onBus());
    expectClicks(*probe, 3);
    r = request({"--toggle", "clicker"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    expectNoMoreClicks(*probe);
}

// The portal stand-in on the test's bus: lines it prints are read as they
// come, and lines written to it are its commands.
class PortalStandIn {
public:
    explicit PortalStandIn(const QString& busAddress)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(TARNWICK_PORTAL_STANDIN), QStringList());
    }
    ~PortalStandIn()
    {
        m_process.kill();
        m_process.waitForFinished(testsupport::kWaitMs);
    }

    bool waitFor(const QString& line)
    {
        return waitUntil([&] {
            m_out += QString::fromUtf8(m_process.readAllStandardOutput());
            return m_out.split('\n').contains(line);
        });
    }
    void send(const QByteArray& line) { m_process.write(line + '\n'); }

private:
    QProcess m_process;
    QString m_out;
};

TEST_F(ControlTest, TheDesktopsShortcutPortalCarriesTheHotKeys)
{
    PortalStandIn portal(m_bus.address());
    ASSERT_TRUE(portal.waitFor("ready"));
    QProcessEnvironment asked;
    asked.insert("TARNWICK_HOTKEYS", "desktop");
    auto program = startProgram(asked);
    ASSERT_TRUE(onBus());
    auto probe = probeUnderPointer();

    ASSERT_TRUE(portal.waitFor("session /org/freedesktop/portal/desktop/session/"
                               + m_connection->interface()->serviceOwner(kService).value().mid(1).replace('.', '_')
                               + "/tarnwick"));
    EXPECT_TRUE(portal.waitFor("bind clicker 鼠标连点 开始/停止"));
    EXPECT_TRUE(portal.waitFor("bind keys 键盘连点 开始/停止"));

    portal.send("activate clicker");
    EXPECT_TRUE(logged("started clicker "));
    expectClicks(*probe, 3);
    portal.send("activate clicker");
    EXPECT_TRUE(logged("ended clicker  stopped "));
    expectNoMoreClicks(*probe);
}

} // namespace

#include "control_x11_test.moc"
