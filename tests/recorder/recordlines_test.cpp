#include "recorder/recorderkeys.h"
#include "recorder/recordlines.h"
#include "recorder/recordwriter.h"

#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

QMouseEvent mouse(QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    return QMouseEvent(type, QPointF(at), QPointF(at), QPointF(at), button, button, Qt::NoModifier);
}

TEST(RecordLines, EveryPointerEventHasItsLine)
{
    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        const char* line;
    };
    const Case cases[] = {
        {QEvent::MouseMove, Qt::NoButton, "mouseMove(640,480);"},
        {QEvent::MouseButtonPress, Qt::LeftButton, "mouseLeftPress(640,480);"},
        {QEvent::MouseButtonRelease, Qt::LeftButton, "mouseLeftUp(640,480);"},
        {QEvent::MouseButtonPress, Qt::RightButton, "mouseRightPress(640,480);"},
        {QEvent::MouseButtonRelease, Qt::RightButton, "mouseRightUp(640,480);"},
        // Not replayable: an empty line, whose pause still keeps the timing.
        {QEvent::MouseButtonPress, Qt::MiddleButton, ""},
        {QEvent::MouseButtonRelease, Qt::MiddleButton, ""},
        {QEvent::MouseButtonPress, Qt::XButton1, ""},
        {QEvent::MouseButtonRelease, Qt::XButton2, ""},
    };
    for (const Case& c : cases) {
        const QMouseEvent event = mouse(c.type, c.button, {640, 480});
        EXPECT_EQ(mouseLine(event), QString::fromUtf8(c.line)) << c.line;
    }
}

TEST(RecordLines, PointsAreScreenPixelsIncludingNegativeOnesOfALeftScreen)
{
    EXPECT_EQ(mouseLine(mouse(QEvent::MouseMove, Qt::NoButton, {-1280, 17})), "mouseMove(-1280,17);");
    EXPECT_EQ(mouseLine(mouse(QEvent::MouseMove, Qt::NoButton, {0, 0})), "mouseMove(0,0);");
}

TEST(RecordLines, KeysAndPauses)
{
    EXPECT_EQ(keyLine(true, 0xA0), "keyDown(160);");
    EXPECT_EQ(keyLine(false, 0x77), "keyUp(119);");
    EXPECT_EQ(pauseLine(1532), "mSleep(1532);");
    EXPECT_EQ(pauseLine(-3), "mSleep(-3);");
}

TEST(RecordLines, PausesComeFromTheServerStampsAcrossTheirWrap)
{
    struct Case {
        quint32 from;
        quint32 to;
        qint32 pause;
    };
    const quint32 max = std::numeric_limits<quint32>::max();
    const Case cases[] = {
        {1000, 2532, 1532},
        {5, 5, 0},
        {max - 9, 10, 20},   // the 32-bit millisecond clock wrapped
        {2000, 1990, -10},   // an earlier stamp is written as it comes
    };
    for (const Case& c : cases)
        EXPECT_EQ(pauseBetween(c.from, c.to), c.pause) << c.from << " -> " << c.to;
}

TEST(RecorderKeys, DispatchTable)
{
    constexpr int F8 = 0x77;
    constexpr int F5 = 0x74;
    constexpr int A = 65;
    const RecorderKeyState idle{false, true, true, F8};
    const RecorderKeyState recording{true, true, false, F8};
    const RecorderKeyState playing{false, false, true, F8};
    const RecorderKeyState dialogOpen{false, false, false, F8};
    const RecorderKeyState recordingDialogOpen{true, false, false, F8};
    const RecorderKeyState otherRecordKey{false, true, true, A};
    using A_ = RecorderKeyAction;
    struct Case {
        const char* what;
        RecorderKeyState state;
        int key;
        bool press;
        bool autoRepeat;
        bool scriptKey;
        RecorderKeyAction action;
    };
    const Case cases[] = {
        {"record key starts", idle, F8, true, false, false, A_::ToggleRecording},
        {"record key stops", recording, F8, true, false, false, A_::ToggleRecording},
        {"its release while recording is recorded", recording, F8, false, false, false, A_::Record},
        {"its release while idle is nothing", idle, F8, false, false, false, A_::Ignore},
        {"holding it toggles once", recording, F8, true, true, false, A_::Ignore},
        {"a changed record key", otherRecordKey, A, true, false, false, A_::ToggleRecording},
        {"F8 after the change is an ordinary key", otherRecordKey, F8, true, false, false, A_::Ignore},
        {"script key when idle", idle, F5, true, false, true, A_::ToggleScript},
        {"script key release", idle, F5, false, false, true, A_::Ignore},
        {"script key held", playing, F5, true, true, true, A_::Ignore},
        {"script key while recording is a key", recording, F5, true, false, true, A_::Record},
        {"script key while playing stops or is refused", playing, F5, true, false, true, A_::ToggleScript},
        {"record key while playing", playing, F8, true, false, false, A_::Ignore},
        {"record key under a dialog", dialogOpen, F8, true, false, false, A_::Ignore},
        {"script key under a dialog", dialogOpen, F5, true, false, true, A_::Ignore},
        {"record key under a dialog while recording", recordingDialogOpen, F8, true, false, false, A_::Record},
        {"ordinary press recorded", recording, A, true, false, false, A_::Record},
        {"auto-repeat recorded", recording, A, true, true, false, A_::Record},
        {"ordinary release recorded", recording, A, false, false, false, A_::Record},
        {"ordinary key when idle", idle, A, true, false, false, A_::Ignore},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recorderKeyAction(c.state, c.key, c.press, c.autoRepeat, c.scriptKey), c.action) << c.what;
}

class RecordWriterTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("default"); }
    QByteArray written() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    QTemporaryDir m_dir;
};

TEST_F(RecordWriterTest, EachEventIsOnDiskAtOnceWithThePauseFromThePreviousStamp)
{
    RecordWriter writer;
    QString error;
    ASSERT_TRUE(writer.open(path(), &error)) << error.toStdString();
    writer.start(100000, 0);
    // Arrival times are deliberately late and uneven: they must not matter.
    ASSERT_TRUE(writer.write(101532, 9000, "mouseMove(640,480);", &error));
    EXPECT_EQ(written(), "mSleep(1532);\nmouseMove(640,480);\n");
    ASSERT_TRUE(writer.write(101627, 9900, "mouseLeftPress(640,480);", &error));
    ASSERT_TRUE(writer.write(101747, 9901, "", &error));
    EXPECT_EQ(written(), "mSleep(1532);\nmouseMove(640,480);\nmSleep(95);\nmouseLeftPress(640,480);\n"
                         "mSleep(120);\n\n");
}

TEST_F(RecordWriterTest, InputFromBeforeTheStartArrivingLateIsLeftOut)
{
    RecordWriter writer;
    QString error;
    ASSERT_TRUE(writer.open(path(), &error));
    writer.start(5000, 0);
    ASSERT_TRUE(writer.write(4990, 0, "keyDown(13);", &error)); // the confirming Return, late
    ASSERT_TRUE(writer.write(5000, 0, "keyDown(13);", &error));
    ASSERT_TRUE(writer.write(5040, 0, "keyUp(13);", &error));
    // Once recording, a stamp going backwards is written as it comes.
    ASSERT_TRUE(writer.write(5030, 0, "keyDown(65);", &error));
    EXPECT_EQ(written(), "mSleep(40);\nkeyUp(13);\nmSleep(-10);\nkeyDown(65);\n");
}

TEST_F(RecordWriterTest, AnUntimedStartCountsTheFirstPauseOnTheLocalClock)
{
    RecordWriter writer;
    QString error;
    ASSERT_TRUE(writer.open(path(), &error));
    writer.start(0, 1'000'000);
    ASSERT_TRUE(writer.write(777, 1'000'250, "keyDown(65);", &error));
    ASSERT_TRUE(writer.write(807, 1'000'900, "keyUp(65);", &error));
    EXPECT_EQ(written(), "mSleep(250);\nkeyDown(65);\nmSleep(30);\nkeyUp(65);\n");
}

TEST_F(RecordWriterTest, AFileThatCannotBeCreatedIsAnErrorWithItsReason)
{
    RecordWriter writer;
    QString error;
    EXPECT_FALSE(writer.open(m_dir.filePath("missing/folder/default"), &error));
    EXPECT_FALSE(writer.isOpen());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(RecordWriterTest, AWriteThatDoesNotReachTheDiskIsAnErrorWithItsReason)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    RecordWriter writer;
    QString error;
    ASSERT_TRUE(writer.open("/dev/full", &error)) << error.toStdString();
    writer.start(1, 0);
    EXPECT_FALSE(writer.write(2, 0, "keyDown(65);", &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
