#include "input/heldinput.h"
#include "input/inputactions.h"
#include "platform/platform.h"

#include "support/probeprocess.h"
#include "support/runcommand.h"
#include "support/waits.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <X11/XKBlib.h>

// Typed text as other programs receive it: a terminal, a GTK entry and a Qt
// line edit, under layouts that put the same characters on different keys
// and levels (and lack others), compared byte for byte.
namespace {

using testsupport::ProbeProcess;
using testsupport::runCommand;
using testsupport::waitUntil;

// Digits that need Shift on the French layout, symbols on AltGr on the German
// and French ones, letters of neither, the euro sign, CJK and emoji beyond
// the basic plane. The line end makes the terminal pass the line on and the
// GTK entry finish.
const QByteArray kText = "Tarnwick 1/2 @#$%^&*()_+{}[]|\\~`'\"<>?,.;: y z q a m w "
                         "\xc3\xa9\xc3\xbc\xc3\x9f\xc3\xa7\xc3\x80\xc3\xb1 \xe2\x82\xac "
                         "\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c \xf0\x9f\x98\x80\xf0\x9f\x8e\x89\n";

const char* const kLayouts[] = {"us", "de", "fr"};

// Runs an action on a worker thread, as the script runner does, and lets go
// of what it held when it ends.
void onWorker(const std::function<void()>& action)
{
    std::unique_ptr<QThread> worker(QThread::create([action] {
        action();
        HeldInput::releaseCurrentThread();
    }));
    worker->start();
    ASSERT_TRUE(waitUntil([&] { return worker->isFinished(); }, 4 * testsupport::kWaitMs));
}

bool typeText(const QByteArray& text)
{
    bool typed = false;
    onWorker([&] { typed = sayString(text); });
    return typed;
}

void pointAt(int x, int y)
{
    onWorker([x, y] { mouseMove(x, y); });
}

// Sets the X server's layout for a while and the US layout back after.
class LayoutGuard {
public:
    explicit LayoutGuard(const char* layout)
        : m_set(runCommand(QStringLiteral("setxkbmap"), {QString::fromLatin1(layout)}).exitCode == 0)
    {
    }
    ~LayoutGuard() { runCommand(QStringLiteral("setxkbmap"), {QStringLiteral("us")}); }
    LayoutGuard(const LayoutGuard&) = delete;
    LayoutGuard& operator=(const LayoutGuard&) = delete;

    bool set() const { return m_set; }

private:
    bool m_set;
};

bool shownOnScreen(const QString& title)
{
    return runCommand(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^" + title + "$"}).exitCode
        == 0;
}

// The clipboard's text as another program reads it.
QString clipboardByXclip()
{
    return runCommand(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"}).out;
}

// The modifiers in effect and the locked ones, as a client of the test's own
// sees them.
XkbStateRec keyboardState()
{
    XkbStateRec state{};
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), &XCloseDisplay);
    if (display)
        XkbGetState(display.get(), XkbUseCoreKbd, &state);
    return state;
}

// The number of keycodes that the keymap leaves empty: what there is to
// borrow for characters that no key has.
int spareKeycodes()
{
    const QString keymap = runCommand(QStringLiteral("xmodmap"), {"-pke"}).out;
    return int(keymap.split('\n').filter(QRegularExpression(QStringLiteral("^keycode\\s+\\d+ =\\s*$"))).size());
}

// A terminal whose shell writes what it reads to a file: the bytes the
// terminal sent for the keys, after the line discipline turned Return into a
// line feed.
class TerminalTarget {
public:
    explicit TerminalTarget(const QString& title)
        : m_file(m_dir.filePath(QStringLiteral("typed"))),
          m_xterm(QStringLiteral("xterm"), {"-u8", "-title", title, "-geometry", "80x12+100+100", "-e", "sh", "-c",
                                            "exec cat > \"$0\"", m_file})
    {
        m_visible = waitUntil([&] { return shownOnScreen(title); });
    }

    bool visible() const { return m_visible; }
    // The bytes in the file once as many as expected are there (or fewer
    // when they did not come in time).
    QByteArray received(int expected)
    {
        QByteArray bytes;
        waitUntil([&] {
            QFile file(m_file);
            bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            return bytes.size() >= expected;
        });
        return bytes;
    }

private:
    QTemporaryDir m_dir;
    QString m_file;
    ProbeProcess m_xterm;
    bool m_visible = false;
};

class SayStringX11 : public ::testing::Test {
protected:
    void SetUp() override { qputenv("NO_AT_BRIDGE", "1"); }
};

TEST_F(SayStringX11, ATerminalGetsEveryByteAndTheClipboardStaysTheUsers)
{
    for (const char* layout : kLayouts) {
        SCOPED_TRACE(layout);
        const LayoutGuard guard(layout);
        ASSERT_TRUE(guard.set());
        ASSERT_TRUE(runCommand(QStringLiteral("sh"),
                               {"-c", "printf 'the user'\"'\"'s own' | xclip -i -selection clipboard"})
                        .finished);
        ASSERT_TRUE(waitUntil([] { return clipboardByXclip() == "the user's own"; }));

        TerminalTarget terminal(QStringLiteral("typing terminal"));
        ASSERT_TRUE(terminal.visible());
        pointAt(300, 150);
        ASSERT_TRUE(typeText(kText));
        EXPECT_EQ(terminal.received(kText.size()), kText);
        EXPECT_EQ(clipboardByXclip(), "the user's own");
    }
}

TEST_F(SayStringX11, AGtkEntryGetsEveryCharacter)
{
    for (const char* layout : kLayouts) {
        SCOPED_TRACE(layout);
        const LayoutGuard guard(layout);
        ASSERT_TRUE(guard.set());
        // zenity prints the entry's text when Return finishes it.
        ProbeProcess entry(QStringLiteral("zenity"),
                           {"--entry", "--title", "typing entry", "--text", "text", "--width", "600"});
        ASSERT_TRUE(waitUntil([] { return shownOnScreen(QStringLiteral("typing entry")); }));
        const platform::WindowHandle window = platform::current().windows().findWindow("Zenity", "typing entry");
        ASSERT_NE(window, 0u);
        platform::WinRect rect;
        ASSERT_TRUE(platform::current().windows().windowRect(window, &rect));
        // The entry has the focus; the click lands beside it on the dialog.
        pointAt(rect.left + 20, (rect.top + rect.bottom) / 2);
        ASSERT_TRUE(typeText(kText));
        const QRegularExpressionMatch line = entry.waitForLine(QRegularExpression(QStringLiteral("^.*$")));
        ASSERT_TRUE(line.hasMatch()) << "the entry printed nothing";
        EXPECT_EQ(line.captured(0).toUtf8() + '\n', kText);
    }
}

TEST_F(SayStringX11, AQtLineEditGetsEveryCharacter)
{
    for (const char* layout : kLayouts) {
        SCOPED_TRACE(layout);
        const LayoutGuard guard(layout);
        ASSERT_TRUE(guard.set());
        ProbeProcess probe(QStringLiteral(TARNWICK_QTPROBE), {"--geometry", "200,200,600,300", "--title", "qt"});
        ASSERT_TRUE(probe.waitForLine(QRegularExpression("^ready")).hasMatch());
        // The line edit sits at the top of the probe's window.
        pointAt(500, 222);
        ASSERT_TRUE(typeText(kText));
        // A line edit takes no line end: Return leaves its text as it is.
        const QByteArray expected = kText.chopped(1);
        const QRegularExpressionMatch line = probe.waitForLine(
            QRegularExpression("^text (" + QRegularExpression::escape(QString::fromUtf8(expected)) + ")$"));
        ASSERT_TRUE(line.hasMatch()) << "the whole text did not arrive: " << probe.takeAll().join('\n').toStdString();
        EXPECT_EQ(line.captured(1).toUtf8(), expected);
    }
}

// Shift held by the script and Caps Lock locked by the user change neither
// the letters nor the symbols, and both are as they were afterwards.
TEST_F(SayStringX11, HeldShiftAndCapsLockLeaveTheTextAsWritten)
{
    ProbeProcess probe(QStringLiteral(TARNWICK_QTPROBE), {"--geometry", "200,200,600,300", "--title", "qt"});
    ASSERT_TRUE(probe.waitForLine(QRegularExpression("^ready")).hasMatch());
    pointAt(500, 222);
    ASSERT_TRUE(runCommand(QStringLiteral("xdotool"), {"key", "Caps_Lock"}).finished);
    ASSERT_TRUE(waitUntil([] { return keyboardState().locked_mods & LockMask; }));

    const QByteArray text = "aB1!-\xc3\xa9\xc3\x89\xe4\xb8\xad";
    bool typed = false;
    unsigned modifiersAfter = 0;
    onWorker([&] {
        keyDown(0x10);
        typed = sayString(text);
        modifiersAfter = keyboardState().mods;
    });
    ASSERT_TRUE(typed);
    const QRegularExpressionMatch line =
        probe.waitForLine(QRegularExpression("^text (" + QRegularExpression::escape(QString::fromUtf8(text)) + ")$"));
    EXPECT_TRUE(line.hasMatch()) << probe.takeAll().join('\n').toStdString();
    EXPECT_TRUE(modifiersAfter & ShiftMask) << "the script's Shift is down again";
    EXPECT_TRUE(modifiersAfter & LockMask) << "Caps Lock is locked again";

    ASSERT_TRUE(runCommand(QStringLiteral("xdotool"), {"key", "Caps_Lock"}).finished);
    EXPECT_TRUE(waitUntil([] { return !(keyboardState().locked_mods & LockMask); }));
}

// More distinct characters that no key has than the keymap has spare
// keycodes: typing waits for borrowed keycodes to come free instead of
// binding one over before the terminal has looked its key up.
TEST_F(SayStringX11, MoreRareCharactersThanSpareKeycodesAllArrive)
{
    const int spare = spareKeycodes();
    ASSERT_GT(spare, 0);
    QString rare;
    for (int i = 0; i < spare + 12; ++i)
        rare += QChar(0x4E00 + i);
    const QByteArray text = rare.toUtf8() + '\n';

    TerminalTarget terminal(QStringLiteral("rare terminal"));
    ASSERT_TRUE(terminal.visible());
    pointAt(300, 150);
    ASSERT_TRUE(typeText(text));
    EXPECT_EQ(terminal.received(text.size()), text);
    EXPECT_TRUE(waitUntil([&] { return spareKeycodes() == spare; })) << "every borrowed keycode is given back";
}

} // namespace
