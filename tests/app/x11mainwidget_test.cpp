#include "app/mainwidget.h"
#include "app/mycontext.h"
#include "support/openboxguard.h"
#include "support/qtprinters.h"
#include "support/runcommand.h"
#include "support/waits.h"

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
        // Give a wrong move every chance to show before calling it absent.
        QTest::qWait(300);
        EXPECT_EQ(reportedPosition(w.winId()), start);
    }
}

INSTANTIATE_TEST_SUITE_P(Band, X11MainWidgetDrag,
    ::testing::Values(DragCase{"titleArea", QPoint(300, 30), true},
                      DragCase{"besideTheWindowButtons", QPoint(-60, 30), false},
                      DragCase{"toolBar", QPoint(300, 100), false}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

} // namespace
