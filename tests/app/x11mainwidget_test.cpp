#include "app/mainwidget.h"
#include "context/mycontext.h"
#include "support/openboxguard.h"
#include "support/qtprinters.h"
#include "support/runcommand.h"
#include "support/waits.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

static void initIcons()
{
    Q_INIT_RESOURCE(tarnwick);
}

namespace {

QString num(int n)
{
    return QString::number(n);
}

// The window's position as xdotool, an independent client, reports it.
QPoint reportedPosition(WId window)
{
    const testsupport::CommandResult r = testsupport::runCommand(
        QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QString::number(window)});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(r.out);
    return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-100000, -100000);
}

// Notes the global position of every pointer move that the program's
// windows receive, so that a test can tell when the program has handled
// everything the user did up to a marker move.
class MoveWatcher : public QObject {
public:
    MoveWatcher() { qApp->installEventFilter(this); }
    ~MoveWatcher() override { qApp->removeEventFilter(this); }
    QPoint last() const { return m_last; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && watched->isWidgetType())
            m_last = static_cast<QMouseEvent*>(event)->globalPos();
        return false;
    }

private:
    QPoint m_last;
};

struct DragCase {
    const char* name;
    QPoint press; // from the window's top-right corner when x < 0
    bool drags;
};

// The main window under openbox, dragged with the real pointer.
class X11MainWidgetDrag : public ::testing::TestWithParam<DragCase> {
protected:
    void SetUp() override
    {
        initIcons();
        m_openbox = std::make_unique<testsupport::OpenboxGuard>();
        ASSERT_TRUE(m_openbox->running()) << m_openbox->error().toStdString();
    }

    std::unique_ptr<testsupport::OpenboxGuard> m_openbox;
};

TEST_P(X11MainWidgetDrag, FollowsThePointerOnlyFromTheTitleBand)
{
    const DragCase& c = GetParam();
    MainWidget w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QPoint start = reportedPosition(w.winId());
    ASSERT_TRUE(testsupport::waitUntil([&] { return reportedPosition(w.winId()) == w.pos(); }));
    const QPoint local = c.press.x() < 0 ? QPoint(w.width() + c.press.x(), c.press.y()) : c.press;
    const QPoint from = w.mapToGlobal(local);
    const QPoint to = from + QPoint(120, 70);

    const testsupport::CommandResult drag = testsupport::runCommand(QStringLiteral("xdotool"),
        {"mousemove", num(from.x()), num(from.y()), "sleep", "0.2", "mousedown", "1", "sleep", "0.2", "mousemove",
         num(from.x() + 60), num(from.y() + 35), "sleep", "0.2", "mousemove", num(to.x()), num(to.y()), "sleep",
         "0.2", "mouseup", "1"});
    ASSERT_TRUE(drag.finished && drag.exitCode == 0) << drag.err.toStdString();
    const QPoint expected = c.drags ? start + QPoint(120, 70) : start;
    EXPECT_TRUE(testsupport::waitUntil([&] { return reportedPosition(w.winId()) == expected; }))
        << "at " << reportedPosition(w.winId()).x() << "," << reportedPosition(w.winId()).y();
    if (!c.drags) {
        // A marker move back over the window: once the window has it, it has
        // handled the whole drag, and a wrong move would have been made.
        MoveWatcher watcher;
        const QPoint marker = w.mapToGlobal(QPoint(w.width() / 2, w.height() / 2));
        ASSERT_TRUE(testsupport::runCommand(QStringLiteral("xdotool"),
                                            {"mousemove", "--sync", num(marker.x()), num(marker.y())})
                        .finished);
        ASSERT_TRUE(testsupport::waitUntil([&] { return watcher.last() == marker; }));
        EXPECT_EQ(w.pos(), start);
        EXPECT_EQ(reportedPosition(w.winId()), start);
    }
}

INSTANTIATE_TEST_SUITE_P(Band, X11MainWidgetDrag,
    ::testing::Values(DragCase{"titleArea", QPoint(300, 30), true},
                      DragCase{"besideTheWindowButtons", QPoint(-60, 30), false},
                      DragCase{"toolBar", QPoint(300, 100), false}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

} // namespace
