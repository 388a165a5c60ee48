// The recorder end to end on a private X server with openbox: the program's
// main window in this process, the user played by xdotool from a thread of
// its own, and the clicks watched by an independent client that prints the
// X server's time of each.

#include "context/scriptpaths.h"
#include "recorder/recorddialog.h"
#include "recorder/recorderwt.h"
#include "recorder/recordingwt.h"
#include "support/mainwindowtest.h"
#include "support/probeprocess.h"
#include "support/qtprinters.h"
#include "support/userdriver.h"
#include "support/waits.h"
#include "widgets/mytable.h"
#include "xtools.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace userdriver;

struct Click {
    QString line; // "press 1 150 150" without state and time
    quint32 time = 0;
};

// The probe's press and release lines, with their server times.
QVector<Click> clicksOf(const QStringList& lines)
{
    QVector<Click> clicks;
    for (const QString& line : lines) {
        const QStringList parts = line.split(' ');
        if ((parts.value(0) == "press" || parts.value(0) == "release") && parts.size() >= 6)
            clicks.push_back({parts.mid(0, 4).join(' '), parts.at(5).toUInt()});
    }
    return clicks;
}

class RecorderE2ETest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (!HasFatalFailure())
            showPage(page());
    }

    RecorderWT* page() { return m_window->recorderWT(); }
};

TEST_F(RecorderE2ETest, F8RecordsWhatTheUserDoesAndTheRecordingReplaysTheClicks)
{
    playUser([this] {
        testsupport::ProbeProcess probe(QStringLiteral(TARNWICK_XPROBE),
                                        {"--geometry", "300x300+1560+120", "--title", "recorded clicks", "--times",
                                         "1"});
        const QRegularExpressionMatch ready = probe.waitForLine(QRegularExpression("^ready (\\d+) "));
        ASSERT_TRUE(ready.hasMatch());
        const xtools::WindowInfo target = xtools::windowInfo(ready.captured(1).toULongLong());
        ASSERT_TRUE(target.found);
        const QPoint left(target.x + target.border + 100, target.y + target.border + 120);
        const QPoint right(target.x + target.border + 200, target.y + target.border + 180);

        // F8 opens the dialog; Return confirms it.
        pressKey("F8");
        RecordDialog* dialog = modalDialog<RecordDialog>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(uiHolds([dialog] { return dialog->isActiveWindow(); }));
        pressKey("Return");
        ASSERT_TRUE(uiHolds([this] { return page()->isRecording(); }));
        // The main window steps aside; the overlay stays on the screen.
        ASSERT_TRUE(waitUntil([this] { return !isViewable(m_windowId); }));
        const quint64 overlay = onUi([this] { return quint64(page()->recordingWT()->winId()); });
        EXPECT_TRUE(waitUntil([overlay] { return isViewable(overlay); })) << "the recording overlay is not shown";
        const int row = onUi([this] { return page()->recordingRow(); });
        const QString name = onUi([this, row] { return page()->scriptName(row); });

        // One xdotool run, so that its sleeps are the intervals between the
        // events.
        xdotool({"mousemove", "--sync", QString::number(left.x()), QString::number(left.y()), "sleep", "0.3",
                 "mousedown", "1", "sleep", "0.15", "mouseup", "1", "sleep", "0.2", "mousemove", "--sync",
                 QString::number(right.x()), QString::number(right.y()), "sleep", "0.25", "mousedown", "3", "sleep",
                 "0.1", "mouseup", "3", "sleep", "0.2", "keydown", "a", "sleep", "0.05", "keyup", "a", "sleep",
                 "0.1"});
        const QVector<Click> recorded = clicksOf(linesUntil(probe, QRegularExpression("^release 3 ")));
        ASSERT_EQ(recorded.size(), 4);
        pressKey("F8");
        ASSERT_TRUE(uiHolds([this] { return !page()->isRecording(); }));
        ASSERT_TRUE(waitUntil([this] { return isViewable(m_windowId); })) << "the main window comes back";

        QFile file(recordedDefaultFile(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        // Pauses and calls alternate; neither the confirming Return's release
        // nor F8's stopping press is there.
        ASSERT_EQ(lines.size() % 2, 0) << lines.join(" | ").toStdString();
        QStringList calls;
        QVector<int> pauses;
        for (int i = 0; i < lines.size(); i += 2) {
            const QRegularExpressionMatch pause = QRegularExpression("^mSleep\\((-?\\d+)\\);$").match(lines.at(i));
            ASSERT_TRUE(pause.hasMatch()) << lines.at(i).toStdString();
            pauses << pause.captured(1).toInt();
            calls << lines.at(i + 1);
        }
        const auto at = [](const QPoint& p) { return QString("(%1,%2);").arg(p.x()).arg(p.y()); };
        const QStringList expected = {"mouseMove" + at(left),
                                      "mouseLeftPress" + at(left),
                                      "mouseLeftUp" + at(left),
                                      "mouseMove" + at(right),
                                      "mouseRightPress" + at(right),
                                      "mouseRightUp" + at(right),
                                      "keyDown(65);",
                                      "keyUp(65);"};
        ASSERT_EQ(calls, expected);
        // The recorded pauses are the server's own intervals, as the probe
        // saw them, and near what xdotool slept: the server stamps an event
        // when it gets round to xdotool's request, so a request it took late
        // shortens the interval after it, and any may be stretched.
        EXPECT_EQ(pauses[2], qint32(recorded[1].time - recorded[0].time));
        EXPECT_EQ(pauses[5], qint32(recorded[3].time - recorded[2].time));
        EXPECT_EQ(pauses[3] + pauses[4], qint32(recorded[2].time - recorded[1].time));
        const int slept[] = {-1, 300, 150, 200, 250, 100, 200, 50};
        for (int i = 1; i < 8; ++i) {
            EXPECT_GT(pauses[i], slept[i] - 50) << calls[i].toStdString();
            EXPECT_LT(pauses[i], slept[i] + 200) << calls[i].toStdString();
        }

        // Replaying from the page clicks the same points of the probe.
        QPushButton* execute = onUi([this, row] {
            return page()->table()->cellWidget(row, 3)->findChild<QPushButton*>("executeBtn");
        });
        clickWidget(execute);
        ASSERT_TRUE(uiHolds([this] { return page()->isRunning(); }));
        const QVector<Click> replayed = clicksOf(linesUntil(probe, QRegularExpression("^release 3 ")));
        ASSERT_TRUE(uiHolds([this] { return !page()->isRunning(); }));
        ASSERT_EQ(replayed.size(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(replayed[i].line, recorded[i].line) << i;
        EXPECT_EQ(onUi([this, row] { return page()->statusLabel(row)->text(); }), "执行结束");
    });
}

} // namespace
