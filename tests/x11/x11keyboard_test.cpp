#include "xprobewindow.h"
#include "xtools.h"

#include "platform/platform.h"
#include "platform/winconst.h"
#include "platform/x11/x11platform.h"

#include "support/probeprocess.h"
#include "support/qtprinters.h"
#include "support/runcommand.h"
#include "support/waits.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <X11/Xlib.h>

namespace {

using namespace platform;

struct Stroke {
    int vk;
    bool down;
};

std::vector<Stroke> tap(int vk)
{
    return {{vk, true}, {vk, false}};
}

std::vector<Stroke> held(int modifier, int vk)
{
    return {{modifier, true}, {vk, true}, {vk, false}, {modifier, false}};
}

void send(const std::vector<Stroke>& strokes)
{
    InputInjector& input = current().input();
    for (const Stroke& s : strokes)
        input.keybdEvent(s.vk, input.scanCode(s.vk), KEYEVENTF_EXTENDEDKEY | (s.down ? 0 : KEYEVENTF_KEYUP));
}

QString keymap()
{
    return testsupport::runCommand(QStringLiteral("xmodmap"), {QStringLiteral("-pke")}).out;
}

bool keymapHas(const QString& keysym)
{
    return keymap().contains(QRegularExpression(QStringLiteral("= .*\\b%1\\b").arg(keysym)));
}

// The keycodes that the X server holds down, as a client of the test's own
// sees them, separated by spaces.
std::string keycodesDown()
{
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), &XCloseDisplay);
    if (!display)
        return "(cannot open the display)";
    char keys[32] = {};
    XQueryKeymap(display.get(), keys);
    QStringList down;
    for (int keycode = 0; keycode < 256; ++keycode) {
        if (keys[keycode / 8] & (1 << (keycode % 8)))
            down << QString::number(keycode);
    }
    return down.join(' ').toStdString();
}

class X11Keyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_probe.ready());
        // The probe takes the focus itself; the pointer over it keeps it
        // there whatever the focus policy.
        current().input().setCursorPos(300, 250);
        // Xlib loads a client's keyboard description on its first key and
        // loses a keymap change that arrives meanwhile (a borrowed keycode).
        // A program in use has long done so; so has the probe after one key.
        send(tap(0x1B));
        ASSERT_TRUE(m_probe.events().waitForLine(QRegularExpression(QStringLiteral("^keyrelease Escape$"))).hasMatch());
    }

    XProbeWindow m_probe{{QStringLiteral("--geometry"), QStringLiteral("400x300+100+100")}};
};

struct KeyCase {
    const char* name;
    std::vector<Stroke> strokes;
    QStringList lines;
};

TEST_F(X11Keyboard, KeysArriveWithTheirKeysymInOrder)
{
    const KeyCase cases[] = {
        {"letter", tap(0x41), {"keypress a", "keyrelease a"}},
        {"digit", tap(0x37), {"keypress 7", "keyrelease 7"}},
        {"F5", tap(0x74), {"keypress F5", "keyrelease F5"}},
        {"generic shift with a letter", held(0x10, 0x41),
         {"keypress Shift_L", "keypress A", "keyrelease A", "keyrelease Shift_L"}},
        {"right shift with a digit", held(0xA1, 0x31),
         {"keypress Shift_R", "keypress exclam", "keyrelease exclam", "keyrelease Shift_R"}},
        {"left control", tap(0xA2), {"keypress Control_L", "keyrelease Control_L"}},
        {"right control", tap(0xA3), {"keypress Control_R", "keyrelease Control_R"}},
        {"generic control", tap(0x11), {"keypress Control_L", "keyrelease Control_L"}},
        {"left alt", tap(0xA4), {"keypress Alt_L", "keyrelease Alt_L"}},
        {"right alt", tap(0xA5), {"keypress Alt_R", "keyrelease Alt_R"}},
        {"left windows key", tap(0x5B), {"keypress Super_L", "keyrelease Super_L"}},
        {"semicolon key", tap(0xBA), {"keypress semicolon", "keyrelease semicolon"}},
        {"shifted semicolon key", held(0xA0, 0xBA),
         {"keypress Shift_L", "keypress colon", "keyrelease colon", "keyrelease Shift_L"}},
        {"return", tap(0x0D), {"keypress Return", "keyrelease Return"}},
        {"keypad plus", tap(0x6B), {"keypress KP_Add", "keyrelease KP_Add"}},
        {"volume up", tap(0xAF), {"keypress XF86AudioRaiseVolume", "keyrelease XF86AudioRaiseVolume"}},
        // This keyboard has no F13: a spare keycode carries it.
        {"key the keyboard lacks", tap(0x7C), {"keypress F13", "keyrelease F13"}},
        {"it again", tap(0x7C), {"keypress F13", "keyrelease F13"}},
    };
    QStringList expected;
    for (const KeyCase& c : cases) {
        send(c.strokes);
        expected += c.lines;
    }
    // Joined, so that a failure shows the lines that differ.
    EXPECT_EQ(m_probe.events().takeLines(expected.size()).join('\n'), expected.join('\n'));
}

TEST_F(X11Keyboard, ScanCodesArePcScanCodes)
{
    const std::pair<int, int> cases[] = {{0x41, 0x1E}, {0x1B, 0x01}, {0x20, 0x39}, {0x0D, 0x1C}, {0x74, 0x3F},
                                         {0x31, 0x02}, {0xA0, 0x2A}, {0xA1, 0x36}, {0xA2, 0x1D}, {0x10, 0x2A},
                                         {0xA4, 0x38}, {0x14, 0x3A}, {0xBA, 0x27}, {0x07, 0}, {0x7C, 0}};
    for (const auto& [vk, scan] : cases)
        EXPECT_EQ(current().input().scanCode(vk), scan) << "vk 0x" << std::hex << vk;
}

// Another program changes the keymap under the backend: the next key follows.
TEST_F(X11Keyboard, FollowsKeymapChanges)
{
    ASSERT_EQ(current().input().scanCode(0x41), 0x1E);
    ASSERT_TRUE(testsupport::runCommand(QStringLiteral("xmodmap"), {"-e", "keycode 38 = b B"}).finished);
    EXPECT_TRUE(testsupport::waitUntil([] { return current().input().scanCode(0x41) == 0; }));
    send(tap(0x41));
    EXPECT_EQ(m_probe.events().takeLines(2), (QStringList{"keypress a", "keyrelease a"}));

    ASSERT_TRUE(testsupport::runCommand(QStringLiteral("xmodmap"), {"-e", "keycode 38 = a A"}).finished);
    EXPECT_TRUE(testsupport::waitUntil([] { return current().input().scanCode(0x41) == 0x1E; }));
    send(tap(0x41));
    EXPECT_EQ(m_probe.events().takeLines(2), (QStringList{"keypress a", "keyrelease a"}));
}

// Another program changes the layout while a key is down: the key comes up
// on the keycode it went down on, though its symbol now lies on another.
// Y and Z trade places between the US and the German layout.
TEST_F(X11Keyboard, AKeyComesUpWhereItWentDownWhateverTheLayoutDidMeanwhile)
{
    const struct {
        const char* what;
        const char* program;
        QStringList change;
        QStringList back;
    } cases[] = {
        {"another layout", "setxkbmap", {"de"}, {"us"}},
        {"keys remapped", "xmodmap", {"-e", "keycode 29 = z Z", "-e", "keycode 52 = y Y"},
         {"-e", "keycode 29 = y Y", "-e", "keycode 52 = z Z"}},
    };
    const auto scanCodeOfY = [] { return current().input().scanCode(0x59); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(scanCodeOfY(), 29 - 8);
        send({{0x59, true}});
        ASSERT_TRUE(testsupport::waitUntil([] { return keycodesDown() == "29"; })) << keycodesDown();
        ASSERT_TRUE(testsupport::runCommand(QString::fromLatin1(c.program), c.change).finished);
        ASSERT_TRUE(testsupport::waitUntil([&] { return scanCodeOfY() == 52 - 8; }));
        send({{0x59, false}});
        EXPECT_TRUE(testsupport::waitUntil([] { return keycodesDown().empty(); })) << keycodesDown();
        ASSERT_TRUE(testsupport::runCommand(QString::fromLatin1(c.program), c.back).finished);
        ASSERT_TRUE(testsupport::waitUntil([&] { return scanCodeOfY() == 29 - 8; }));
    }
}

void typeCharacters(const QString& text)
{
    InputInjector& input = current().input();
    for (const QChar unit : text) {
        input.keybdEvent(0, unit.unicode(), KEYEVENTF_UNICODE);
        input.keybdEvent(0, unit.unicode(), KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    }
}

// A character goes through the layout where it has it, with the modifier
// keys its level needs, and onto a borrowed keycode where it has not.
TEST_F(X11Keyboard, CharactersGoThroughTheLayoutWithTheModifiersOfTheirLevel)
{
    const QStringList shifted = {"keypress Shift_L", "keypress %1", "keyrelease %1", "keyrelease Shift_L"};
    const QStringList levelThree = {"keypress ISO_Level3_Shift", "keypress %1", "keyrelease %1",
                                    "keyrelease ISO_Level3_Shift"};
    const QStringList alone = {"keypress %1", "keyrelease %1"};
    const struct {
        const char* layout;
        QString text;
        QStringList lines;
        const char* keysym;
    } cases[] = {
        {"us", "a", alone, "a"},
        {"us", "A", shifted, "A"},
        {"us", "@", shifted, "at"},
        {"us", "\n", alone, "Return"},
        {"us", QString::fromUtf8("é"), alone, "eacute"},
        {"us", QString::fromUtf8("中"), alone, "U4E2D"},
        {"us", QString::fromUtf8("😀"), alone, "U0001F600"},
        {"de", "z", alone, "z"},
        {"de", "@", levelThree, "at"},
        {"de", QString::fromUtf8("ü"), alone, "udiaeresis"},
        {"de", QString::fromUtf8("€"), levelThree, "EuroSign"},
        {"fr", "1", shifted, "1"},
        {"fr", "a", alone, "a"},
        {"fr", "#", levelThree, "numbersign"},
        {"fr", QString::fromUtf8("ñ"), alone, "ntilde"},
    };
    QString layout = "us";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.text.toStdString());
        if (layout != c.layout) {
            layout = c.layout;
            ASSERT_EQ(testsupport::runCommand(QStringLiteral("setxkbmap"), {layout}).exitCode, 0);
        }
        typeCharacters(c.text);
        QStringList expected;
        for (const QString& line : c.lines)
            expected << line.arg(QLatin1String(c.keysym));
        EXPECT_EQ(m_probe.events().takeLines(expected.size()).join('\n'), expected.join('\n'));
    }
    ASSERT_EQ(testsupport::runCommand(QStringLiteral("setxkbmap"), {"us"}).exitCode, 0);
}

// A borrowed keycode is free again for other programs a while after its key
// came up, though the backend that borrowed it lives on.
TEST(X11KeyboardMapping, ABorrowedKeycodeIsGivenBackAfterItsKeyCameUp)
{
    ASSERT_FALSE(keymapHas(QStringLiteral("F21")));
    QString why;
    auto backend = x11::X11Platform::create(&why);
    ASSERT_NE(backend, nullptr) << why.toStdString();
    backend->input().keybdEvent(0x84, 0, 0);
    ASSERT_TRUE(testsupport::waitUntil([] { return keymapHas(QStringLiteral("F21")); }));
    backend->input().keybdEvent(0x84, 0, KEYEVENTF_KEYUP);
    EXPECT_TRUE(testsupport::waitUntil([] { return !keymapHas(QStringLiteral("F21")); }));
}

TEST(X11KeyboardMapping, BorrowedKeycodesAreGivenBackAtTheEnd)
{
    ASSERT_FALSE(keymapHas(QStringLiteral("F20")));
    QString why;
    auto backend = x11::X11Platform::create(&why);
    ASSERT_NE(backend, nullptr) << why.toStdString();
    backend->input().keybdEvent(0x83, 0, 0);
    backend->input().keybdEvent(0x83, 0, KEYEVENTF_KEYUP);
    EXPECT_TRUE(testsupport::waitUntil([] { return keymapHas(QStringLiteral("F20")); }));
    backend.reset();
    EXPECT_FALSE(keymapHas(QStringLiteral("F20")));
}

// A toolkit that reads the keyboard through XKB types what the keys say.
TEST(X11KeyboardText, TypesIntoAQtLineEdit)
{
    testsupport::ProbeProcess qtProbe(QStringLiteral(TARNWICK_QTPROBE),
                                      {QStringLiteral("--geometry"), QStringLiteral("200,200,400,300")});
    ASSERT_TRUE(qtProbe.waitForLine(QRegularExpression(QStringLiteral("^ready "))).hasMatch());
    current().input().setCursorPos(400, 350);

    std::vector<Stroke> strokes = held(0x10, 0x48);
    for (int vk : {0x49, 0x20, 0x35})
        for (const Stroke& s : tap(vk))
            strokes.push_back(s);
    for (const Stroke& s : held(0xA1, 0x31))
        strokes.push_back(s);
    send(strokes);
    EXPECT_EQ(qtProbe.takeLines(5),
              (QStringList{"text H", "text Hi", "text Hi ", "text Hi 5", "text Hi 5!"}));
}

} // namespace
