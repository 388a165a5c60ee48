#include "xprobewindow.h"
#include "xwarp.h"

#include "hooks/globalhooks.h"
#include "hooks/globalkeyevent.h"
#include "hooks/globalmouseevent.h"
#include "platform/platform.h"
#include "platform/winconst.h"

#include "support/logcapture.h"
#include "support/qtprinters.h"
#include "support/runcommand.h"
#include "support/waits.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

// The global hooks on a real X server: input made by xdotool, an independent
// client, reaches the installed hook instances through the RECORD extension,
// and still reaches the focused window (an xprobe window that prints what it
// receives).

namespace {

using namespace platform;

struct KeySeen {
    QString hook;
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat;
    int winKey;
    quint32 scanCode;
};

struct MouseSeen {
    QString hook;
    QEvent::Type type;
    Qt::MouseButton button;
    QPointF position;
    int wheelDelta;
};

bool xdotool(const QStringList& arguments)
{
    const testsupport::CommandResult result = testsupport::runCommand(QStringLiteral("xdotool"), arguments);
    return result.finished && result.exitCode == 0;
}

// Puts the US layout back whatever a test set.
class LayoutGuard {
public:
    ~LayoutGuard() { testsupport::runCommand(QStringLiteral("setxkbmap"), {QStringLiteral("us")}); }
};

class X11Hooks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_probe.ready());
        // The probe takes the focus itself; the pointer over it keeps it there.
        current().input().setCursorPos(300, 250);
        collectKeys("keyEvent", KeyHook::Recorder);
        collectKeys("conCliKeyEvent", KeyHook::ConCli);
        collectKeys("hongHotKeyEvent", KeyHook::Hong);
        m_connections << GlobalMouseEvent::listen(MouseHook::Recorder, qApp, [this](const QMouseEvent& e) {
            m_mice.push_back({"mouseEvent", e.type(), e.button(), e.screenPos(), 0});
        });
        m_connections << GlobalMouseEvent::listenToWheel(MouseHook::Recorder, qApp, [this](const QWheelEvent& e) {
            m_mice.push_back({"wheelEvent", e.type(), Qt::NoButton, e.globalPosition(), e.angleDelta().y()});
        });
    }

    void TearDown() override
    {
        for (const QMetaObject::Connection& c : m_connections)
            QObject::disconnect(c);
        for (KeyHook hook : {KeyHook::Recorder, KeyHook::ConCli, KeyHook::Hong, KeyHook::KeyClick, KeyHook::ChoK})
            removeKeyHook(hook);
        removeMouseHook(MouseHook::Recorder);
    }

    void collectKeys(const QString& name, KeyHook hook)
    {
        m_connections << GlobalKeyEvent::listen(hook, qApp, [this, name](const QKeyEvent& e, int winKey) {
            m_keys.push_back({name, e.type(), e.key(), e.QInputEvent::modifiers(), e.text(), e.isAutoRepeat(), winKey,
                e.nativeScanCode()});
        });
    }

    bool waitForKeys(size_t count)
    {
        return testsupport::waitUntil([&] { return m_keys.size() >= count; });
    }

    bool waitForMice(size_t count)
    {
        return testsupport::waitUntil([&] { return m_mice.size() >= count; });
    }

    // Lets anything still on its way arrive: a key of its own, pressed and
    // released, marks the end. Pause has a key in the server's own keymap; a
    // key without one would make xdotool bind a spare keycode for a moment,
    // and an observer that reads the keymap after xdotool has put it back
    // names the key otherwise.
    void settle()
    {
        const size_t before = m_keys.size();
        ASSERT_TRUE(xdotool({"key", "Pause"}));
        ASSERT_TRUE(testsupport::waitUntil([&] {
            for (size_t i = before; i < m_keys.size(); ++i) {
                if (m_keys[i].winKey == kSettleKey && m_keys[i].type == QEvent::KeyRelease)
                    return true;
            }
            return false;
        }));
        while (!m_keys.empty() && m_keys.back().winKey == kSettleKey)
            m_keys.pop_back();
    }

    static constexpr int kSettleKey = 0x13; // Pause

    XProbeWindow m_probe{{QStringLiteral("--geometry"), QStringLiteral("400x300+100+100")}};
    std::vector<KeySeen> m_keys;
    std::vector<MouseSeen> m_mice;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace

TEST_F(X11Hooks, KeysArriveWithTheirVirtualKeysInOrderAndStillReachTheWindow)
{
    ASSERT_TRUE(installKeyHook(KeyHook::Recorder));
    ASSERT_TRUE(xdotool({"key", "a", "F5", "shift+1", "Return"}));
    ASSERT_TRUE(waitForKeys(10));
    settle();

    const struct {
        QEvent::Type type;
        int winKey;
        int key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
    } expected[] = {
        {QEvent::KeyPress, 0x41, Qt::Key_A, "a", Qt::NoModifier},
        {QEvent::KeyRelease, 0x41, Qt::Key_A, "a", Qt::NoModifier},
        {QEvent::KeyPress, 0x74, Qt::Key_F5, "", Qt::NoModifier},
        {QEvent::KeyRelease, 0x74, Qt::Key_F5, "", Qt::NoModifier},
        // xdotool lets go of the modifier first.
        {QEvent::KeyPress, 0xA0, Qt::Key_Shift, "", Qt::NoModifier},
        {QEvent::KeyPress, 0x31, Qt::Key_Exclam, "!", Qt::ShiftModifier},
        {QEvent::KeyRelease, 0xA0, Qt::Key_Shift, "", Qt::ShiftModifier},
        {QEvent::KeyRelease, 0x31, Qt::Key_1, "1", Qt::NoModifier},
        {QEvent::KeyPress, 0x0D, Qt::Key_Return, "\r", Qt::NoModifier},
        {QEvent::KeyRelease, 0x0D, Qt::Key_Return, "\r", Qt::NoModifier},
    };
    ASSERT_EQ(m_keys.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(m_keys[i].hook, QString("keyEvent"));
        EXPECT_EQ(m_keys[i].type, expected[i].type) << i;
        EXPECT_EQ(m_keys[i].winKey, expected[i].winKey) << i;
        EXPECT_EQ(m_keys[i].key, expected[i].key) << i;
        EXPECT_EQ(m_keys[i].text, QString(expected[i].text)) << i;
        EXPECT_EQ(m_keys[i].modifiers, expected[i].modifiers) << i;
        EXPECT_FALSE(m_keys[i].autoRepeat) << i;
    }
    // The scan code is the keycode less 8: 38 for A on every evdev keymap.
    EXPECT_EQ(m_keys[0].scanCode, 30u);

    // Nothing was taken from the focused window.
    for (const char* line : {"keypress a", "keyrelease a", "keypress F5", "keyrelease F5", "keypress exclam",
             "keypress Return"}) {
        EXPECT_TRUE(m_probe.events().waitForLine(QRegularExpression(QStringLiteral("^%1$").arg(line))).hasMatch())
            << line;
    }
}

TEST_F(X11Hooks, AltCombinationsArriveAsSystemKeysAndOrdinaryEvents)
{
    testsupport::LogCapture log;
    ASSERT_TRUE(installKeyHook(KeyHook::Recorder));
    ASSERT_TRUE(xdotool({"keydown", "alt", "key", "x", "keyup", "alt"}));
    ASSERT_TRUE(waitForKeys(4));
    settle();

    ASSERT_EQ(m_keys.size(), 4u);
    EXPECT_EQ(m_keys[0].winKey, 0xA4);
    EXPECT_EQ(m_keys[0].type, QEvent::KeyPress);
    EXPECT_EQ(m_keys[1].winKey, 0x58);
    EXPECT_EQ(m_keys[1].type, QEvent::KeyPress);
    EXPECT_EQ(m_keys[1].key, int(Qt::Key_X));
    EXPECT_EQ(m_keys[1].modifiers, Qt::AltModifier);
    EXPECT_EQ(m_keys[2].winKey, 0x58);
    EXPECT_EQ(m_keys[2].type, QEvent::KeyRelease);
    EXPECT_EQ(m_keys[3].winKey, 0xA4);
    EXPECT_EQ(m_keys[3].type, QEvent::KeyRelease);
    // Alt and Alt+X went down as system keys, X came up as one; Alt's own
    // release after a combination is an ordinary key release.
    EXPECT_EQ(log.lines().filter("system key Alt pressed").size(), 2);
    EXPECT_EQ(log.lines().filter("system key Alt released").size(), 1);
}

TEST_F(X11Hooks, ClicksOfEveryButtonWheelAndMovesArriveInOrder)
{
    ASSERT_TRUE(installMouseHook(MouseHook::Recorder));
    // The pointer placed before the hook was installed may still be on its
    // way; the clicks start once the move here has arrived.
    ASSERT_TRUE(xdotool({"mousemove", "250", "200"}));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return !m_mice.empty() && m_mice.back().position == QPointF(250, 200);
    }));
    m_mice.clear();
    for (const char* button : {"1", "2", "3", "8", "9", "4", "5"})
        ASSERT_TRUE(xdotool({"click", button}));
    ASSERT_TRUE(xdotool({"mousemove", "260", "210"}));
    ASSERT_TRUE(waitForMice(13));

    const struct {
        const char* hook;
        QEvent::Type type;
        Qt::MouseButton button;
        int delta;
        QPointF at;
    } expected[] = {
        {"mouseEvent", QEvent::MouseButtonPress, Qt::LeftButton, 0, {250, 200}},
        {"mouseEvent", QEvent::MouseButtonRelease, Qt::LeftButton, 0, {250, 200}},
        {"mouseEvent", QEvent::MouseButtonPress, Qt::MiddleButton, 0, {250, 200}},
        {"mouseEvent", QEvent::MouseButtonRelease, Qt::MiddleButton, 0, {250, 200}},
        {"mouseEvent", QEvent::MouseButtonPress, Qt::RightButton, 0, {250, 200}},
        {"mouseEvent", QEvent::MouseButtonRelease, Qt::RightButton, 0, {250, 200}},
        {"mouseEvent", QEvent::MouseButtonPress, Qt::XButton1, 0, {250, 200}},
        {"mouseEvent", QEvent::MouseButtonRelease, Qt::XButton1, 0, {250, 200}},
        {"mouseEvent", QEvent::MouseButtonPress, Qt::XButton2, 0, {250, 200}},
        {"mouseEvent", QEvent::MouseButtonRelease, Qt::XButton2, 0, {250, 200}},
        {"wheelEvent", QEvent::Wheel, Qt::NoButton, 120, {250, 200}},
        {"wheelEvent", QEvent::Wheel, Qt::NoButton, -120, {250, 200}},
        {"mouseEvent", QEvent::MouseMove, Qt::NoButton, 0, {260, 210}},
    };
    QStringList seen;
    for (const MouseSeen& m : m_mice)
        seen << QStringLiteral("%1/%2/%3").arg(m.hook).arg(int(m.type)).arg(int(m.button));
    ASSERT_EQ(m_mice.size(), std::size(expected)) << seen.join(' ').toStdString();
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(m_mice[i].hook, QString(expected[i].hook)) << i;
        EXPECT_EQ(m_mice[i].type, expected[i].type) << i;
        EXPECT_EQ(m_mice[i].button, expected[i].button) << i;
        EXPECT_EQ(m_mice[i].wheelDelta, expected[i].delta) << i;
        EXPECT_EQ(m_mice[i].position, expected[i].at) << i;
    }
    // The probe under the pointer got the clicks as well.
    for (const char* line : {"press 1", "release 1", "press 3", "release 3", "press 8", "press 4"}) {
        EXPECT_TRUE(m_probe.events().waitForLine(QRegularExpression(QStringLiteral("^%1 ").arg(line))).hasMatch())
            << line;
    }
}

// A warp makes no raw input event, which is what wakes the observer from
// its quiet state; the slow flush of a quiet desktop still brings it.
TEST_F(X11Hooks, PointerWarpsOfOtherProgramsArrive)
{
    ASSERT_TRUE(installMouseHook(MouseHook::Recorder));
    for (const QPointF& to : {QPointF(333, 222), QPointF(444, 111)}) {
        ASSERT_TRUE(warpPointer(int(to.x()), int(to.y())));
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return !m_mice.empty() && m_mice.back().type == QEvent::MouseMove && m_mice.back().position == to;
        })) << "no move to " << to.x() << "," << to.y();
    }
}

TEST_F(X11Hooks, HeldKeyRepeatsWithTheFlagAndIsReleasedOnce)
{
    ASSERT_TRUE(testsupport::runCommand(QStringLiteral("xset"), {"r", "on"}).finished);
    ASSERT_TRUE(testsupport::runCommand(QStringLiteral("xset"), {"r", "rate", "150", "50"}).finished);
    ASSERT_TRUE(installKeyHook(KeyHook::Recorder));
    ASSERT_TRUE(xdotool({"keydown", "b"}));
    const bool repeated = waitForKeys(4);
    ASSERT_TRUE(xdotool({"keyup", "b"}));
    ASSERT_TRUE(repeated) << "the server did not repeat the held key";
    settle();

    ASSERT_GE(m_keys.size(), 5u);
    EXPECT_FALSE(m_keys.front().autoRepeat);
    for (size_t i = 0; i + 1 < m_keys.size(); ++i) {
        EXPECT_EQ(m_keys[i].type, QEvent::KeyPress) << i;
        EXPECT_EQ(m_keys[i].winKey, 0x42) << i;
        if (i > 0) {
            EXPECT_TRUE(m_keys[i].autoRepeat) << i;
        }
    }
    EXPECT_EQ(m_keys.back().type, QEvent::KeyRelease);
    EXPECT_EQ(m_keys.back().winKey, 0x42);
    EXPECT_FALSE(m_keys.back().autoRepeat);
}

TEST_F(X11Hooks, TheProgramsOwnKeysAreObservedLikeTheUsers)
{
    ASSERT_TRUE(installKeyHook(KeyHook::ConCli));
    InputInjector& input = current().input();
    input.keybdEvent(0x77, input.scanCode(0x77), 0);
    input.keybdEvent(0x77, input.scanCode(0x77), KEYEVENTF_KEYUP);
    ASSERT_TRUE(waitForKeys(2));
    settle();
    ASSERT_EQ(m_keys.size(), 2u);
    EXPECT_EQ(m_keys[0].hook, QString("conCliKeyEvent"));
    EXPECT_EQ(m_keys[0].winKey, 0x77);
    EXPECT_EQ(m_keys[0].type, QEvent::KeyPress);
    EXPECT_EQ(m_keys[0].key, int(Qt::Key_F8));
    EXPECT_EQ(m_keys[1].type, QEvent::KeyRelease);
    EXPECT_TRUE(m_probe.events().waitForLine(QRegularExpression("^keypress F8$")).hasMatch());
}

TEST_F(X11Hooks, OnlyInstalledInstancesReceive)
{
    ASSERT_TRUE(installKeyHook(KeyHook::ConCli));
    ASSERT_TRUE(xdotool({"key", "F8"}));
    ASSERT_TRUE(waitForKeys(2));
    settle();
    removeKeyHook(KeyHook::ConCli);
    ASSERT_TRUE(installKeyHook(KeyHook::Hong));
    ASSERT_TRUE(xdotool({"key", "F8"}));
    ASSERT_TRUE(waitForKeys(4));
    settle();

    ASSERT_EQ(m_keys.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m_keys[i].hook, QString(i < 2 ? "conCliKeyEvent" : "hongHotKeyEvent")) << i;
        EXPECT_EQ(m_keys[i].winKey, 0x77) << i;
    }
}

TEST_F(X11Hooks, AnotherLayoutChangesTheKeyText)
{
    LayoutGuard guard;
    ASSERT_TRUE(installKeyHook(KeyHook::Recorder));
    // Keycodes 20 and 29 are US "-" and "y", German "ß" and "z"; 24 with AltGr
    // is German "@".
    ASSERT_TRUE(xdotool({"key", "20", "29"}));
    ASSERT_TRUE(waitForKeys(4));
    settle();
    ASSERT_EQ(m_keys.size(), 4u);
    EXPECT_EQ(m_keys[0].text, QString("-"));
    EXPECT_EQ(m_keys[0].winKey, 0xBD);
    EXPECT_EQ(m_keys[2].text, QString("y"));
    EXPECT_EQ(m_keys[2].winKey, 0x59);

    ASSERT_EQ(testsupport::runCommand(QStringLiteral("setxkbmap"), {"de"}).exitCode, 0);
    m_keys.clear();
    ASSERT_TRUE(xdotool({"key", "20", "29", "ISO_Level3_Shift+24"}));
    ASSERT_TRUE(waitForKeys(8));
    settle();
    ASSERT_EQ(m_keys.size(), 8u);
    EXPECT_EQ(m_keys[0].text, QString::fromUtf8("ß"));
    EXPECT_EQ(m_keys[0].key, 0xDF);
    EXPECT_EQ(m_keys[2].text, QString("z"));
    EXPECT_EQ(m_keys[2].winKey, 0x5A);
    EXPECT_EQ(m_keys[4].winKey, 0xA5);
    EXPECT_EQ(m_keys[5].text, QString("@"));
    EXPECT_EQ(m_keys[5].key, int(Qt::Key_At));
    EXPECT_EQ(m_keys[5].winKey, 0x51);
}
