#include "support/openboxguard.h"
#include "support/qtprinters.h"
#include "support/runcommand.h"
#include "support/waits.h"
#include "widgets/answerdialog.h"
#include "widgets/mydialog.h"

#include <QDialog>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The frame a window manager put around the window, as another client of the
// server reads it: left, right, top, bottom; empty when none is set.
QString frameExtents(WId window)
{
    const testsupport::CommandResult r
        = testsupport::runCommand("xprop", {"-id", QString::number(window), "_NET_FRAME_EXTENTS"});
    const QRegularExpressionMatch m = QRegularExpression("= (\\d+, \\d+, \\d+, \\d+)").match(r.out);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The dialogs that draw their own card get no second frame from openbox.
TEST(NoticesX11, ADialogThatDrawsItsOwnFrameAsksForNone)
{
    testsupport::OpenboxGuard openbox;
    ASSERT_TRUE(openbox.running()) << openbox.error().toStdString();
    const struct {
        const char* what;
        std::function<QDialog*()> make;
    } cases[] = {
        {"notice", [] { return new MyDialog("说明文字"); }},
        {"question", [] { return new AnswerDialog("是否继续？"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QDialog> dialog(c.make());
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->show();
        QString extents;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            extents = frameExtents(dialog->winId());
            return !extents.isEmpty();
        })) << "openbox never managed the dialog";
        EXPECT_EQ(extents, "0, 0, 0, 0");
        EXPECT_EQ(dialog->windowTitle(), "提示") << "the title still names it for the task bar";
    }
}

} // namespace
