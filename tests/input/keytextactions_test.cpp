#include "input/inputactions.h"
#include "inputtest.h"
#include "platform/winconst.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

using namespace platform;

namespace {

TEST_F(InputTest, KeyDownAndUpSendTheKeyWithItsScanCodeFlaggedExtended)
{
    keyDown(65);
    EXPECT_TRUE(sim().simInput().isKeyDown(65));
    keyUp(65);
    EXPECT_FALSE(sim().simInput().isKeyDown(65));
    keyDown(0x70);
    keyUp(0x70);
    EXPECT_EQ(events(), (std::vector<SimEvent>{SimEvent::key(65, 0x1E, 0x1), SimEvent::key(65, 0x1E, 0x3),
                                               SimEvent::key(0x70, 0x3B, 0x1), SimEvent::key(0x70, 0x3B, 0x3)}));
    EXPECT_EQ(m_log.lines().filter("key up===========================").size(), 2);
    EXPECT_EQ(m_log.lines().size(), 2) << "keyDown writes no line";
}

TEST_F(InputTest, NumbersOutsideTheVirtualKeyRangeSendNothing)
{
    const int notKeys[] = {-1, 256, 65 + 256, std::numeric_limits<int>::min()};
    for (int vk : notKeys) {
        keyDown(vk);
        keyUp(vk);
    }
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(HeldInput::heldByCurrentThread().empty());
}

TEST_F(InputTest, MSleepPausesThroughThePlatformClock)
{
    struct Case {
        int requested;
        qint64 slept;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {250, 250}, {-5, 0}, {std::numeric_limits<int>::min(), 0}};
    for (const Case& c : cases) {
        sim().log().clear();
        m_log.clear();
        const qint64 before = sim().simClock().nowMs();
        mSleep(c.requested);
        EXPECT_EQ(sim().simClock().nowMs() - before, c.slept) << c.requested;
        EXPECT_EQ(events(), (std::vector<SimEvent>{SimEvent::sleep(c.slept)})) << c.requested;
        EXPECT_EQ(m_log.lines(), QStringList{QString("sleep : %1").arg(c.slept)});
    }
}

// Each character is the press and release of its UTF-16 code units, after
// the click that gives the focus and the pause for it; the clipboard stays
// the user's.
TEST_F(InputTest, SayStringTypesEveryCharacterAsKeyEventsAfterItsClick)
{
    sim().ui().setClipboardText("the user's");
    // The code units sent, and the characters typed.
    const struct {
        QByteArray bytes;
        QString units;
        QString typed;
    } cases[] = {
        {QByteArray("héllo 你好"), QString::fromUtf8("héllo 你好"), QString::fromUtf8("héllo 你好")},
        {QByteArray(), QString(), QString()},
        {QByteArray("emoji 😀 and 🎉!"), QString::fromUtf8("emoji 😀 and 🎉!"), QString::fromUtf8("emoji 😀 and 🎉!")},
        {QByteArray("two\r\nlines\n\tend\r"), QStringLiteral("two\nlines\n\tend\r"),
         QStringLiteral("two\nlines\n\tend\r")},
        // NUL is sent like any character, and has nothing to type.
        {QByteArray("a\0b", 3), QString::fromUtf8("a\0b", 3), QStringLiteral("ab")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        placePointer(300, 200);
        m_log.clear();
        const QString before = sim().simInput().typedText();
        const qint64 start = sim().simClock().nowMs();
        QString error;
        ASSERT_TRUE(sayString(c.bytes, &error)) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());

        std::vector<SimEvent> expected = {SimEvent::mouse(0x8006, 10240, 12136, 0), SimEvent::sleep(500)};
        for (const QChar unit : c.units) {
            expected.push_back(SimEvent::key(0, unit.unicode(), KEYEVENTF_UNICODE));
            expected.push_back(SimEvent::key(0, unit.unicode(), KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
        }
        const std::vector<SimEvent> log = events();
        ASSERT_EQ(log, expected);
        EXPECT_EQ(log[0].timeMs, start);
        if (log.size() > 2)
            EXPECT_EQ(log[2].timeMs, start + 500) << "the first key waits for the focus";
        EXPECT_EQ(sim().simInput().typedText(), before + c.typed);
        EXPECT_EQ(pointer(), QPoint(300, 200));
        EXPECT_EQ(sim().ui().clipboardText(), "the user's");
        EXPECT_TRUE(HeldInput::heldByCurrentThread().empty());

        const QStringList lines = m_log.lines();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), "sayString======================" + QString::fromUtf8(c.bytes.constData(), c.bytes.size()));
        EXPECT_TRUE(lines.contains("mouseLeftClickOnOriLoc"));
        EXPECT_EQ(lines.filter("sleep : ").join('|'), "sleep : 500");
    }
}

// The keys a script holds stay held, and typing needs no clipboard.
TEST_F(InputTest, SayStringLeavesHeldKeysAndTheClipboardAlone)
{
    sim().simUi().setClipboardAvailable(false);
    keyDown(0x10);
    keyDown(0x11);
    sim().log().clear();
    ASSERT_TRUE(sayString("Ab"));
    EXPECT_EQ(sim().simInput().typedText(), "Ab");
    EXPECT_TRUE(sim().simInput().isKeyDown(0x10));
    EXPECT_TRUE(sim().simInput().isKeyDown(0x11));
    for (const SimEvent& e : events())
        EXPECT_TRUE(e.kind != SimEvent::Kind::Key || (e.flags & KEYEVENTF_UNICODE)) << e.describe().toStdString();
    EXPECT_EQ(HeldInput::heldByCurrentThread().size(), 2u);
}

const QByteArray kInvalidUtf8[] = {
    QByteArray("\xff"),
    QByteArray("\x80"),
    QByteArray("abc\xc3"),
    QByteArray("\xc0\xaf"),
    QByteArray("\xe0\x80\xaf"),
    QByteArray("\xed\xa0\x80"),
    QByteArray("\xf4\x90\x80\x80"),
    QByteArray("ok \xe4\xbd then"),
};

TEST_F(InputTest, SayStringRefusesInvalidUtf8BeforeSendingAnything)
{
    sim().ui().setClipboardText("before");
    sim().log().clear();
    for (const QByteArray& bytes : kInvalidUtf8) {
        QString error;
        EXPECT_FALSE(sayString(bytes, &error)) << bytes.toHex().toStdString();
        EXPECT_EQ(error, "bad conversion") << bytes.toHex().toStdString();
    }
    EXPECT_FALSE(sayString(QByteArray("\xff")));
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(sim().ui().clipboardText(), "before");
}

TEST_F(InputTest, SayStringKeepsAByteOrderMarkAsText)
{
    ASSERT_TRUE(sayString(QByteArray("\xef\xbb\xbfX")));
    EXPECT_EQ(sim().simInput().typedText(), QString(QChar(0xFEFF)) + "X");
}

TEST_F(InputTest, ShowMsgBoxShowsTheTextUnderItsTitleAndWaitsForTheUser)
{
    std::promise<void> dismiss;
    std::shared_future<void> dismissed = dismiss.get_future().share();
    sim().simUi().setMessageBoxAnswerer([dismissed](const QString&, const QString&) { dismissed.wait(); });

    std::atomic<bool> returned{false};
    bool ok = false;
    std::thread worker([&] {
        ok = showMsgBox("完成 done");
        returned = true;
    });
    ASSERT_TRUE(sim().log().waitForSize(1));
    EXPECT_EQ(events(), (std::vector<SimEvent>{SimEvent::messageBox(QString::fromUtf8("提醒"),
                                                                    QString::fromUtf8("完成 done"))}));
    EXPECT_FALSE(returned) << "the worker waits while the box is up";
    dismiss.set_value();
    worker.join();
    EXPECT_TRUE(ok);
}

TEST_F(InputTest, ShowMsgBoxRefusesInvalidUtf8)
{
    for (const QByteArray& bytes : kInvalidUtf8) {
        QString error;
        EXPECT_FALSE(showMsgBox(bytes, &error)) << bytes.toHex().toStdString();
        EXPECT_EQ(error, "bad conversion");
    }
    EXPECT_TRUE(events().empty());
}

} // namespace
