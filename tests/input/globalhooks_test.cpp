#include "hooks/globalhooks.h"
#include "hooks/globalkeyevent.h"
#include "hooks/globalmouseevent.h"
#include "platform/platform.h"
#include "platform/winconst.h"
#include "support/logcapture.h"
#include "support/qtprinters.h"
#include "support/simfixture.h"
#include "support/waits.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform;

namespace {

struct KeySeen {
    QString hook;
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat;
    int winKey;
    quint32 scanCode;
    quint32 virtualKey;
    quint32 nativeModifiers;
};

struct MouseSeen {
    QString hook;
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    QPointF position;
    Qt::KeyboardModifiers modifiers;
    int wheelDelta;
};

const KeyHook kKeyHooks[] = {KeyHook::Recorder, KeyHook::ConCli, KeyHook::Hong, KeyHook::KeyClick, KeyHook::ChoK};
const MouseHook kMouseHooks[] = {MouseHook::Recorder, MouseHook::Con, MouseHook::Hong, MouseHook::AddArea,
    MouseHook::GetWin, MouseHook::GetHWNDWin};

// Every hook test starts with no instance installed and the events of all of
// them collected, named by the instance they are for.
class GlobalHooksTest : public testsupport::SimDesktopTest {
protected:
    GlobalHooksTest()
    {
        connectKey("keyEvent", KeyHook::Recorder);
        connectKey("conCliKeyEvent", KeyHook::ConCli);
        connectKey("hongHotKeyEvent", KeyHook::Hong);
        connectKey("keyClickHotKeyEvent", KeyHook::KeyClick);
        connectKey("choKKeyEvent", KeyHook::ChoK);
        connectMouse("mouseEvent", "wheelEvent", MouseHook::Recorder);
        connectMouse("conMouseEvent", "conWheelEvent", MouseHook::Con);
        connectMouse("hongMouseEvent", "hongWheelEvent", MouseHook::Hong);
        connectMouse("addAreaMouseEvent", "addAreaWheelEvent", MouseHook::AddArea);
        connectMouse("getWinMouseEvent", "getWinWheelEvent", MouseHook::GetWin);
        connectMouse("getHWNDWinMouseEvent", "getHWNDWinWheelEvent", MouseHook::GetHWNDWin);
    }

    ~GlobalHooksTest() override
    {
        for (QMetaObject::Connection& c : m_connections)
            QObject::disconnect(c);
        for (KeyHook hook : kKeyHooks)
            removeKeyHook(hook);
        for (MouseHook hook : kMouseHooks)
            removeMouseHook(hook);
    }

    void connectKey(const QString& name, KeyHook hook)
    {
        m_connections << GlobalKeyEvent::listen(hook, qApp, [this, name](const QKeyEvent& e, int winKey) {
            // The modifiers as made: QKeyEvent::modifiers() flips the bit of a
            // modifier key's own event.
            m_keys.push_back({name, e.type(), e.key(), e.QInputEvent::modifiers(), e.text(), e.isAutoRepeat(), winKey,
                e.nativeScanCode(), e.nativeVirtualKey(), e.nativeModifiers()});
            m_order.push_back(name);
            if (m_afterKey)
                m_afterKey(name);
        });
    }

    void connectMouse(const QString& mouseName, const QString& wheelName, MouseHook hook)
    {
        m_connections << GlobalMouseEvent::listen(hook, qApp, [this, mouseName](const QMouseEvent& e) {
            m_mice.push_back({mouseName, e.type(), e.button(), e.buttons(), e.screenPos(), e.modifiers(), 0});
            m_order.push_back(mouseName);
        });
        m_connections << GlobalMouseEvent::listenToWheel(hook, qApp, [this, wheelName](const QWheelEvent& e) {
            m_mice.push_back({wheelName, e.type(), Qt::NoButton, e.buttons(), e.globalPosition(), e.modifiers(),
                e.angleDelta().y()});
            m_order.push_back(wheelName);
        });
    }

    void key(quint32 message, int vk, quint32 flags = 0, int scan = 0)
    {
        KeyHookRecord record;
        record.message = message;
        record.vkCode = vk;
        record.scanCode = scan;
        record.flags = flags;
        sim().simObserver().feed(record);
    }

    void mouse(quint32 message, int x = 0, int y = 0, quint32 data = 0)
    {
        MouseHookRecord record;
        record.message = message;
        record.x = x;
        record.y = y;
        record.mouseData = data;
        sim().simObserver().feed(record);
    }

    // The records fed so far have all been handled once a marker fed after
    // them arrives: delivery is in order. The marker is a key of its own
    // (0xFF) or a move to (-1, -1), and is taken out again (once per
    // installed instance).
    void settleKeys()
    {
        key(WM_KEYUP, 0xFF);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !m_keys.empty() && m_keys.back().winKey == 0xFF; }));
        while (!m_keys.empty() && m_keys.back().winKey == 0xFF) {
            m_keys.pop_back();
            m_order.pop_back();
        }
    }

    void settleMice()
    {
        mouse(WM_MOUSEMOVE, -1, -1);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return !m_mice.empty() && m_mice.back().position == QPointF(-1, -1);
        }));
        m_mice.pop_back();
        m_order.pop_back();
    }

    std::vector<KeySeen> m_keys;
    std::vector<MouseSeen> m_mice;
    QStringList m_order;
    std::function<void(const QString&)> m_afterKey;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace

TEST_F(GlobalHooksTest, KeyMessagesMakePressesAndReleasesAndNothingElse)
{
    ASSERT_TRUE(installKeyHook(KeyHook::Recorder));
    struct Case {
        quint32 message;
        bool makesEvent;
        QEvent::Type type;
    } cases[] = {
        {WM_KEYDOWN, true, QEvent::KeyPress},
        {WM_KEYUP, true, QEvent::KeyRelease},
        {WM_SYSKEYDOWN, true, QEvent::KeyPress},
        {WM_SYSKEYUP, true, QEvent::KeyRelease},
        {0x0102, false, QEvent::None}, // WM_CHAR
        {0x0106, false, QEvent::None}, // WM_SYSCHAR
    };
    for (const Case& c : cases) {
        m_keys.clear();
        key(c.message, 0x41);
        settleKeys();
        ASSERT_EQ(m_keys.size(), c.makesEvent ? 1u : 0u) << "message 0x" << std::hex << c.message;
        if (c.makesEvent) {
            EXPECT_EQ(m_keys[0].type, c.type);
            EXPECT_EQ(m_keys[0].winKey, 0x41);
            EXPECT_EQ(m_keys[0].hook, QString("keyEvent"));
        }
    }
}

TEST_F(GlobalHooksTest, KeyEventsCarryTheStateTheyFound)
{
    ASSERT_TRUE(installKeyHook(KeyHook::ConCli));
    key(WM_KEYDOWN, VK_LSHIFT, 0, 0x2A);
    key(WM_KEYDOWN, 0x31, 0, 0x02);
    key(WM_KEYUP, 0x31, LLKHF_UP, 0x02);
    key(WM_KEYUP, VK_LSHIFT, LLKHF_UP, 0x2A);
    key(WM_KEYDOWN, VK_RCONTROL, LLKHF_EXTENDED, 0x1D);
    settleKeys();

    ASSERT_EQ(m_keys.size(), 5u);
    // Shift's own press does not see Shift down; its release does.
    EXPECT_EQ(m_keys[0].type, QEvent::KeyPress);
    EXPECT_EQ(m_keys[0].key, int(Qt::Key_Shift));
    EXPECT_EQ(m_keys[0].modifiers, Qt::NoModifier);
    EXPECT_EQ(m_keys[0].nativeModifiers, 0u);
    EXPECT_FALSE(m_keys[0].autoRepeat);

    EXPECT_EQ(m_keys[1].key, int(Qt::Key_Exclam));
    EXPECT_EQ(m_keys[1].text, QString("!"));
    EXPECT_EQ(m_keys[1].modifiers, Qt::ShiftModifier);
    EXPECT_EQ(m_keys[1].nativeModifiers, 1u);
    EXPECT_EQ(m_keys[1].scanCode, 0x02u);
    EXPECT_EQ(m_keys[1].virtualKey, 0x31u);
    EXPECT_EQ(m_keys[1].winKey, 0x31);
    EXPECT_FALSE(m_keys[1].autoRepeat);

    EXPECT_EQ(m_keys[2].type, QEvent::KeyRelease);
    EXPECT_EQ(m_keys[2].key, int(Qt::Key_Exclam));
    EXPECT_FALSE(m_keys[2].autoRepeat);

    EXPECT_EQ(m_keys[3].type, QEvent::KeyRelease);
    EXPECT_EQ(m_keys[3].modifiers, Qt::ShiftModifier);

    EXPECT_EQ(m_keys[4].key, int(Qt::Key_Control));
    EXPECT_EQ(m_keys[4].modifiers, Qt::NoModifier);
    EXPECT_EQ(m_keys[4].nativeModifiers, 1u << 24);
    EXPECT_EQ(m_keys[4].winKey, VK_RCONTROL);
}

TEST_F(GlobalHooksTest, HeldKeyRepeatsWithTheFlagAndIsReleasedOnce)
{
    ASSERT_TRUE(installKeyHook(KeyHook::KeyClick));
    for (int i = 0; i < 4; ++i)
        key(WM_KEYDOWN, 0x41);
    key(WM_KEYUP, 0x41, LLKHF_UP);
    key(WM_KEYDOWN, 0x41);
    settleKeys();

    ASSERT_EQ(m_keys.size(), 6u);
    const bool expected[] = {false, true, true, true, false, false};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(m_keys[i].autoRepeat, expected[i]) << "event " << i;
    EXPECT_EQ(m_keys[4].type, QEvent::KeyRelease);
    EXPECT_EQ(m_keys[5].type, QEvent::KeyPress);
}

TEST_F(GlobalHooksTest, AltCombinationsArriveAsOrdinaryPressesAndReleases)
{
    testsupport::LogCapture log;
    ASSERT_TRUE(installKeyHook(KeyHook::Hong));
    key(WM_SYSKEYDOWN, VK_LMENU, LLKHF_ALTDOWN);
    key(WM_SYSKEYDOWN, 0x73, LLKHF_ALTDOWN);
    key(WM_SYSKEYUP, 0x73, LLKHF_ALTDOWN | LLKHF_UP);
    key(WM_KEYUP, VK_LMENU, LLKHF_UP);
    settleKeys();

    ASSERT_EQ(m_keys.size(), 4u);
    EXPECT_EQ(m_keys[0].type, QEvent::KeyPress);
    EXPECT_EQ(m_keys[0].key, int(Qt::Key_Alt));
    EXPECT_EQ(m_keys[1].type, QEvent::KeyPress);
    EXPECT_EQ(m_keys[1].key, int(Qt::Key_F4));
    EXPECT_EQ(m_keys[1].modifiers, Qt::AltModifier);
    EXPECT_EQ(m_keys[1].nativeModifiers, 1u << 2);
    EXPECT_EQ(m_keys[2].type, QEvent::KeyRelease);
    EXPECT_EQ(m_keys[3].type, QEvent::KeyRelease);
    EXPECT_EQ(log.lines().filter("system key Alt pressed").size(), 2);
    EXPECT_EQ(log.lines().filter("system key Alt released").size(), 1);
}

TEST_F(GlobalHooksTest, MouseMessagesMakeEventsByTheTable)
{
    ASSERT_TRUE(installMouseHook(MouseHook::Recorder));
    // Held keys do not reach mouse events.
    key(WM_KEYDOWN, VK_LSHIFT);
    struct Case {
        quint32 message;
        quint32 data;
        bool makesEvent;
        QEvent::Type type;
        Qt::MouseButton button;
        int wheelDelta;
    } cases[] = {
        {WM_MOUSEMOVE, 0, true, QEvent::MouseMove, Qt::NoButton, 0},
        {WM_LBUTTONDOWN, 0, true, QEvent::MouseButtonPress, Qt::LeftButton, 0},
        {WM_LBUTTONUP, 0, true, QEvent::MouseButtonRelease, Qt::LeftButton, 0},
        {WM_RBUTTONDOWN, 0, true, QEvent::MouseButtonPress, Qt::RightButton, 0},
        {WM_RBUTTONUP, 0, true, QEvent::MouseButtonRelease, Qt::RightButton, 0},
        {WM_MBUTTONDOWN, 0, true, QEvent::MouseButtonPress, Qt::MiddleButton, 0},
        {WM_MBUTTONUP, 0, true, QEvent::MouseButtonRelease, Qt::MiddleButton, 0},
        {WM_XBUTTONDOWN, XBUTTON1 << 16, true, QEvent::MouseButtonPress, Qt::XButton1, 0},
        {WM_XBUTTONUP, XBUTTON1 << 16, true, QEvent::MouseButtonRelease, Qt::XButton1, 0},
        {WM_XBUTTONDOWN, XBUTTON2 << 16, true, QEvent::MouseButtonPress, Qt::XButton2, 0},
        {WM_XBUTTONUP, XBUTTON2 << 16, true, QEvent::MouseButtonRelease, Qt::XButton2, 0},
        {WM_XBUTTONDOWN, 3u << 16, false, QEvent::None, Qt::NoButton, 0},
        {WM_XBUTTONUP, 0, false, QEvent::None, Qt::NoButton, 0},
        {WM_XBUTTONDOWN, XBUTTON1, false, QEvent::None, Qt::NoButton, 0}, // low word only
        {WM_MOUSEWHEEL, quint32(120) << 16, true, QEvent::Wheel, Qt::NoButton, 120},
        {WM_MOUSEWHEEL, quint32(quint16(-120)) << 16, true, QEvent::Wheel, Qt::NoButton, -120},
        {WM_MOUSEWHEEL, quint32(quint16(-360)) << 16, true, QEvent::Wheel, Qt::NoButton, -360},
        {WM_LBUTTONDBLCLK, 0, false, QEvent::None, Qt::NoButton, 0},
        {WM_RBUTTONDBLCLK, 0, false, QEvent::None, Qt::NoButton, 0},
        {WM_MBUTTONDBLCLK, 0, false, QEvent::None, Qt::NoButton, 0},
        {WM_MOUSEHWHEEL, quint32(120) << 16, false, QEvent::None, Qt::NoButton, 0},
    };
    for (const Case& c : cases) {
        m_mice.clear();
        mouse(c.message, 300, 200, c.data);
        settleMice();
        ASSERT_EQ(m_mice.size(), c.makesEvent ? 1u : 0u)
            << "message 0x" << std::hex << c.message << " data 0x" << c.data;
        if (!c.makesEvent)
            continue;
        const MouseSeen& seen = m_mice[0];
        EXPECT_EQ(seen.type, c.type);
        EXPECT_EQ(seen.position, QPointF(300, 200));
        EXPECT_EQ(seen.modifiers, Qt::NoModifier);
        if (c.type == QEvent::Wheel) {
            EXPECT_EQ(seen.hook, QString("wheelEvent"));
            EXPECT_EQ(seen.wheelDelta, c.wheelDelta);
            EXPECT_EQ(seen.buttons, Qt::MouseButtons(Qt::MiddleButton));
        } else {
            EXPECT_EQ(seen.hook, QString("mouseEvent"));
            EXPECT_EQ(seen.button, c.button);
            EXPECT_EQ(seen.buttons, Qt::MouseButtons(c.button));
        }
    }
}

TEST_F(GlobalHooksTest, OnlyInstalledInstancesReceive)
{
    ASSERT_TRUE(installKeyHook(KeyHook::ConCli));
    ASSERT_TRUE(installMouseHook(MouseHook::GetWin));
    key(WM_KEYDOWN, 0x77);
    mouse(WM_LBUTTONDOWN, 5, 6);
    settleKeys();
    settleMice();
    EXPECT_EQ(m_order, QStringList({"conCliKeyEvent", "getWinMouseEvent"}));

    // A page switch: the clicker's hot-key goes inert, the macro page's is live.
    m_order.clear();
    EXPECT_TRUE(removeKeyHook(KeyHook::ConCli));
    EXPECT_TRUE(installKeyHook(KeyHook::Hong));
    EXPECT_TRUE(removeMouseHook(MouseHook::GetWin));
    EXPECT_TRUE(installMouseHook(MouseHook::AddArea));
    key(WM_KEYDOWN, 0x77);
    mouse(WM_MOUSEWHEEL, 5, 6, quint32(120) << 16);
    settleKeys();
    settleMice();
    EXPECT_EQ(m_order, QStringList({"hongHotKeyEvent", "addAreaWheelEvent"}));

    EXPECT_FALSE(isKeyHookInstalled(KeyHook::ConCli));
    EXPECT_TRUE(isKeyHookInstalled(KeyHook::Hong));
    EXPECT_FALSE(isMouseHookInstalled(MouseHook::GetWin));
    EXPECT_TRUE(isMouseHookInstalled(MouseHook::AddArea));
}

TEST_F(GlobalHooksTest, InstallAndRemoveAreIdempotent)
{
    EXPECT_TRUE(removeKeyHook(KeyHook::ChoK));
    EXPECT_TRUE(removeMouseHook(MouseHook::Hong));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(installKeyHook(KeyHook::ChoK));
        EXPECT_TRUE(installMouseHook(MouseHook::Hong));
    }
    key(WM_KEYDOWN, 0x41);
    mouse(WM_RBUTTONDOWN);
    settleKeys();
    settleMice();
    EXPECT_EQ(m_order, QStringList({"choKKeyEvent", "hongMouseEvent"}));

    m_order.clear();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(removeKeyHook(KeyHook::ChoK));
        EXPECT_TRUE(removeMouseHook(MouseHook::Hong));
    }
    EXPECT_TRUE(installKeyHook(KeyHook::Recorder));
    EXPECT_TRUE(installMouseHook(MouseHook::Recorder));
    key(WM_KEYDOWN, 0x41);
    mouse(WM_RBUTTONDOWN);
    settleKeys();
    settleMice();
    EXPECT_EQ(m_order, QStringList({"keyEvent", "mouseEvent"}));
}

TEST_F(GlobalHooksTest, EventsArriveInTheOrderTheyHappened)
{
    ASSERT_TRUE(installKeyHook(KeyHook::Recorder));
    ASSERT_TRUE(installMouseHook(MouseHook::Recorder));
    QStringList expected;
    for (int i = 0; i < 50; ++i) {
        key(WM_KEYDOWN, 0x41 + i % 26);
        mouse(WM_MOUSEMOVE, i, i);
        mouse(WM_MOUSEWHEEL, i, i, quint32(120) << 16);
        key(WM_KEYUP, 0x41 + i % 26, LLKHF_UP);
        expected << "keyEvent" << "mouseEvent" << "wheelEvent" << "keyEvent";
    }
    settleKeys();
    EXPECT_EQ(m_order, expected);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(m_keys[size_t(2 * i)].winKey, 0x41 + i % 26);
        EXPECT_EQ(m_mice[size_t(2 * i)].position, QPointF(i, i));
    }
}

TEST_F(GlobalHooksTest, LaterInstalledInstancesAreCalledFirst)
{
    ASSERT_TRUE(installKeyHook(KeyHook::ConCli));
    ASSERT_TRUE(installKeyHook(KeyHook::ChoK));
    key(WM_KEYDOWN, 0x41);
    settleKeys();
    EXPECT_EQ(m_order, QStringList({"choKKeyEvent", "conCliKeyEvent"}));
}

TEST_F(GlobalHooksTest, InstanceRemovedByAnEarlierSlotMissesTheEvent)
{
    ASSERT_TRUE(installKeyHook(KeyHook::ConCli));
    ASSERT_TRUE(installKeyHook(KeyHook::ChoK));
    m_afterKey = [](const QString& hook) {
        if (hook == "choKKeyEvent")
            removeKeyHook(KeyHook::ConCli);
    };
    key(WM_KEYDOWN, 0x41);
    settleKeys();
    EXPECT_EQ(m_order, QStringList({"choKKeyEvent"}));
}

TEST_F(GlobalHooksTest, SlotRunningAModalLoopKeepsOrderAndItsOwnState)
{
    ASSERT_TRUE(installKeyHook(KeyHook::Recorder));
    bool aStillUpInsideItsSlot = false;
    int nested = 0;
    QEventLoop* modal = nullptr;
    m_afterKey = [&](const QString&) {
        if (m_keys.size() == 3 && modal)
            modal->quit();
        if (m_keys.size() != 1)
            return;
        // Like a modal dialog opened from a hot-key slot: the following events
        // arrive while it is open.
        ++nested;
        QEventLoop loop;
        modal = &loop;
        loop.exec();
        modal = nullptr;
        aStillUpInsideItsSlot = !platform::current().observer().keyboardState().isDown(0x41);
    };
    key(WM_KEYDOWN, 0x41);
    key(WM_KEYDOWN, 0x42);
    key(WM_KEYUP, 0x42, LLKHF_UP);
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_keys.size() == 3 && !modal; }));

    EXPECT_EQ(nested, 1);
    ASSERT_EQ(m_keys.size(), 3u);
    EXPECT_EQ(m_keys[0].winKey, 0x41);
    EXPECT_EQ(m_keys[1].winKey, 0x42);
    EXPECT_EQ(m_keys[2].type, QEvent::KeyRelease);
    EXPECT_TRUE(aStillUpInsideItsSlot);
    // Between deliveries the state is the one after every event.
    const KeyboardState after = platform::current().observer().keyboardState();
    EXPECT_TRUE(after.isDown(0x41));
    EXPECT_FALSE(after.isDown(0x42));
}
