// The clicking pages end to end on a private X server with openbox: the
// program's main window in this process, the user played by xdotool from a
// thread of its own, and what arrives watched by independent clients in
// other processes.

#include "app/toolbar.h"
#include "app/toolbtn.h"
#include "clicking/conclickmainwt.h"
#include "clicking/conclickwt.h"
#include "clicking/keyclickmainwt.h"
#include "keycapture/keypressdialog.h"
#include "platform/platform.h"
#include "support/mainwindowtest.h"
#include "support/probeprocess.h"
#include "support/qtprinters.h"
#include "support/runcommand.h"
#include "support/userdriver.h"
#include "support/waits.h"
#include "pickers/gethwndwindialog.h"
#include "widgets/mycombobox.h"
#include "widgets/mylineedit.h"
#include "xtools.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace userdriver;

class ClickingE2ETest : public testsupport::MainWindowTest {
protected:
    void TearDown() override
    {
        for (const QPointer<QThread>& thread : m_workers) {
            if (thread)
                thread->wait();
        }
        MainWindowTest::TearDown();
    }

    ConClickMainWT* clicker() { return m_window->conClickWT()->mainWT(); }
    KeyClickMainWT* presser() { return m_window->keyClickMainWT(); }

    // The hot-key, pressed as the user does, until the page has started or
    // stopped; the main window then leaves the screen or comes back.
    template <class Page>
    void toggleWithF8(Page* page, bool (Page::*running)() const, bool expectRunning)
    {
        pressKey("F8");
        ASSERT_TRUE(uiHolds([&] { return (page->*running)() == expectRunning; }));
        if (expectRunning) {
            const QPointer<QThread> worker = onUi([page] { return QPointer<QThread>(page->thread()); });
            m_workers.push_back(worker);
            ASSERT_TRUE(waitUntil([this] { return !isViewable(m_windowId); })) << "the main window leaves";
        } else {
            ASSERT_TRUE(waitUntil([this] { return isViewable(m_windowId); })) << "the main window comes back";
        }
    }

    // The workers end, after their current pause, once stopped. A finished
    // worker deletes itself on the user-interface thread, so it is looked
    // at only there.
    void workersEnd()
    {
        for (const QPointer<QThread>& worker : m_workers)
            EXPECT_TRUE(uiHolds([&worker] { return worker.isNull() || worker->isFinished(); }));
    }

    std::vector<QPointer<QThread>> m_workers;
};

TEST_F(ClickingE2ETest, F8ClicksAtTheFixedPointUntilF8AgainAndTheWindowComesBack)
{
    playUser([this] {
        testsupport::ProbeProcess probe(QStringLiteral(TARNWICK_XPROBE),
                                        {"--geometry", "300x300+1560+120", "--title", "click counter"});
        const QRegularExpressionMatch ready = probe.waitForLine(QRegularExpression("^ready (\\d+) "));
        ASSERT_TRUE(ready.hasMatch());
        const xtools::WindowInfo target = xtools::windowInfo(ready.captured(1).toULongLong());
        ASSERT_TRUE(target.found);
        const QPoint centre(target.x + target.border + 150, target.y + target.border + 150);

        ConClickMainWT* page = clicker();
        chooseInCombo(page->cliPosCom(), onUi([page] { return page->cliPosCom()->currentIndex(); }) + 1);
        typeInto(page->xEdit(), QString::number(centre.x()));
        typeInto(page->yEdit(), QString::number(centre.y()));
        moveTo(QPoint(40, 1040));

        toggleWithF8(page, &ConClickMainWT::isClicking, true);
        // Clicks at the fixed point, each a press and a release. The probe
        // has the focus, so the user's F8 reaches it too.
        QStringList lines;
        waitUntil([&] {
            for (const QString& line : probe.takeAll()) {
                if (!line.startsWith("key"))
                    lines << line;
            }
            return lines.size() >= 10;
        });
        ASSERT_GE(lines.size(), 10);
        lines = lines.mid(0, 10);
        for (int i = 0; i < lines.size(); ++i) {
            const QString expected = i % 2 == 0 ? "press 1 150 150" : "release 1 150 150";
            EXPECT_EQ(lines[i].section(' ', 0, 3), expected) << i;
        }
        toggleWithF8(page, &ConClickMainWT::isClicking, false);
        workersEnd();

        // A right click of the user's after the stop: no left click follows.
        xdotool({"click", "3"});
        const QStringList after = linesUntil(probe, QRegularExpression("^release 3 "));
        const int marker = after.indexOf(QRegularExpression("^press 3 .*"));
        ASSERT_GE(marker, 0) << after.join(" | ").toStdString();
        for (const QString& line : after.mid(marker))
            EXPECT_FALSE(line.startsWith("press 1")) << line.toStdString();
    });
}

TEST_F(ClickingE2ETest, BackgroundModeClicksAnotherProgramsWindowWhileThePointerStays)
{
    playUser([this] {
        testsupport::ProbeProcess probe(QStringLiteral(TARNWICK_QTPROBE), {"--title", "qt click target"});
        const QRegularExpressionMatch ready = probe.waitForLine(QRegularExpression("^ready (\\d+)$"));
        ASSERT_TRUE(ready.hasMatch());
        const quint64 targetId = ready.captured(1).toULongLong();
        ASSERT_TRUE(waitUntil([targetId] { return isViewable(targetId); }));
        // Beside the main window, as the user would place it.
        xdotool({"windowmove", "--sync", QString::number(targetId), "1530", "600"});
        xtools::WindowInfo client;
        ASSERT_TRUE(waitUntil([&] {
            client = xtools::windowInfo(targetId);
            return client.x >= 1530 && client.y >= 600;
        }));
        const QPoint targetCentre(client.x + client.width / 2, client.y + client.height / 2);

        // The user drags the crosshair of the picker onto the window.
        ConClickMainWT* page = clicker();
        clickWidget(page->superBtn());
        GetHWNDWinDialog* picker = modalDialog<GetHWNDWinDialog>();
        ASSERT_NE(picker, nullptr);
        const QPoint crosshair = centreOf(picker->getWinBtn());
        moveTo(crosshair);
        xdotool({"mousedown", "1"});
        for (int step = 1; step <= 4; ++step)
            moveTo(crosshair + (targetCentre - crosshair) * step / 4);
        ASSERT_TRUE(uiHolds([picker] { return picker->winTitleEdit()->text() == "qt click target"; }));
        xdotool({"mouseup", "1"});
        clickWidget(picker->okButton());
        ASSERT_TRUE(uiHolds([page] { return page->winMode() == 391; }));
        EXPECT_EQ(onUi([page] { return page->winInfo().title(); }), "qt click target");

        // A fixed point in the window's client area, given relative to its
        // outer rectangle as the picker measured it.
        platform::WinRect outer;
        ASSERT_TRUE(onUi([&] { return platform::current().windows().windowRect(page->winInfo().handle(), &outer); }));
        const QPoint inClient(120, 150);
        const QPoint relative =
            QPoint(client.x + client.border, client.y + client.border) + inClient - QPoint(outer.left, outer.top);
        chooseInCombo(page->cliPosCom(), onUi([page] { return page->cliPosCom()->currentIndex(); }) + 1);
        typeInto(page->xEdit(), QString::number(relative.x()));
        typeInto(page->yEdit(), QString::number(relative.y()));

        moveTo(QPoint(40, 1040));
        const QPoint resting = xtools::pointerLocation();
        ASSERT_EQ(resting, QPoint(40, 1040));
        probe.takeAll();
        toggleWithF8(page, &ConClickMainWT::isClicking, true);
        const QString press = QString("press left %1 %2").arg(inClient.x()).arg(inClient.y());
        const QString release = QString("release left %1 %2").arg(inClient.x()).arg(inClient.y());
        // Clicks ten a second are double clicks to the toolkit, which adds a
        // double-click event to every second press; the presses and
        // releases themselves alternate.
        QStringList lines;
        waitUntil([&] {
            for (const QString& line : probe.takeAll()) {
                if (!line.startsWith("dblclick left"))
                    lines << line;
            }
            return lines.size() >= 6;
        });
        ASSERT_GE(lines.size(), 6);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(lines[i], i % 2 == 0 ? press : release) << i;
        EXPECT_EQ(xtools::pointerLocation(), resting) << "the pointer stays where it was";
        toggleWithF8(page, &ConClickMainWT::isClicking, false);
        workersEnd();
    });
}

TEST_F(ClickingE2ETest, TheKeyPresserHoldsLeftCtrlAndRightShiftAroundEachA)
{
    playUser([this] {
        testsupport::ProbeProcess probe(QStringLiteral(TARNWICK_XPROBE),
                                        {"--geometry", "300x300+1560+120", "--title", "key watcher"});
        const QRegularExpressionMatch ready = probe.waitForLine(QRegularExpression("^ready (\\d+) "));
        ASSERT_TRUE(ready.hasMatch());
        const QString probeId = ready.captured(1);

        clickWidget(onUi([this] { return m_window->toolBar()->buttons().at(1); }));
        ASSERT_TRUE(uiHolds([this] { return m_window->currentPage() == m_window->keyClickMainWT(); }));
        KeyClickMainWT* page = presser();

        clickWidget(page->chooseKeyBtn());
        KeyPressDialog* capture = modalDialog<KeyPressDialog>();
        ASSERT_NE(capture, nullptr);
        pressKey("a");
        ASSERT_TRUE(uiHolds([capture] { return capture->key() == 'A'; }));
        clickWidget(capture->okButton());
        ASSERT_TRUE(uiHolds([page] { return page->keyCode() == 'A'; }));
        EXPECT_EQ(onUi([page] { return page->keyEdit()->text(); }), "A");
        for (QCheckBox* box : onUi([page] { return page->modifierBoxes(); })) {
            const QString text = onUi([box] { return box->text(); });
            if (text == "左Ctrl" || text == "右Shift")
                clickWidget(box);
        }
        ASSERT_TRUE(uiHolds([page] { return page->ctrlCode() == 162 && page->shiftCode() == 161; }));

        // The keys go to the focused window: the watcher's.
        xdotool({"windowactivate", "--sync", probeId});
        probe.takeAll();
        toggleWithF8(page, &KeyClickMainWT::isPressing, true);
        const QStringList cycle = {"keypress Shift_R",   "keypress Control_L",   "keypress A",
                                   "keyrelease A",       "keyrelease Control_L", "keyrelease Shift_R"};
        // The release of the user's F8 may fall into the first cycle; the
        // presser's keys are compared from its first press on.
        QStringList keys;
        waitUntil([&] {
            for (const QString& line : probe.takeAll()) {
                if (!line.contains("F8") && (!keys.isEmpty() || line == cycle.front()))
                    keys << line;
            }
            return keys.size() >= 3 * cycle.size();
        });
        ASSERT_GE(keys.size(), 3 * cycle.size());
        for (int i = 0; i < 3 * cycle.size(); ++i)
            EXPECT_EQ(keys[i], cycle[i % cycle.size()]) << "line " << i;
        toggleWithF8(page, &KeyClickMainWT::isPressing, false);
        workersEnd();
    });
}

} // namespace
