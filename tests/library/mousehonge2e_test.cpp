// The macro list page end to end on a private X server with openbox: the
// program's main window in this process, the user played by xdotool from a
// thread of its own, and the clicks counted by an independent client.

#include "context/scriptpaths.h"
#include "editor/dragdroptreewt.h"
#include "editor/hongdialog.h"
#include "engine/playscriptthread.h"
#include "forms/addcommanddialog.h"
#include "forms/whilewt.h"
#include "keycapture/keypressdialog.h"
#include "library/mousehongwt.h"
#include "support/editordriver.h"
#include "support/mainwindowtest.h"
#include "support/notices.h"
#include "support/probeprocess.h"
#include "support/qtprinters.h"
#include "support/userdriver.h"
#include "support/waits.h"
#include "editor/hongdialogtoolbar.h"
#include "widgets/answerdialog.h"
#include "widgets/mycombobox.h"
#include "widgets/mytable.h"
#include "widgets/operbtn.h"
#include "xtools.h"
#include "../editor/treedescription.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

using namespace userdriver;

constexpr int kRuns = 20;

bool writeScript(const QString& name, const QByteArray& lua)
{
    QDir().mkpath(macroScriptDir(name));
    QFile script(macroDefaultFile(name));
    QFile settings(macroSettingsFile(name));
    return script.open(QIODevice::WriteOnly) && script.write(lua) == lua.size()
        && settings.open(QIODevice::WriteOnly) && settings.write("[General]\nwinMode=380\n") > 0;
}

int count(const QStringList& lines, const QString& prefix)
{
    int n = 0;
    for (const QString& line : lines)
        n += line.startsWith(prefix) ? 1 : 0;
    return n;
}

class MouseHongE2ETest : public testsupport::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (!HasFatalFailure())
            showPage(page());
    }

    // The clicks' points are known only once the probe is up: the script's
    // text is written then.
    void prepareData() override
    {
        ASSERT_TRUE(writeScript("twenty clicks", "mSleep(1)"));
        ASSERT_TRUE(writeScript("broken", "mSleep(1)\nerror('broken on purpose')\n"));
    }

    MouseHongWT* page() { return m_window->mouseHongWT(); }

    int row(const QString& name)
    {
        return onUi([this, name] {
            for (int r = 0; r < page()->table()->rowCount(); ++r) {
                if (page()->scriptName(r) == name)
                    return r;
            }
            return -1;
        });
    }

    QPushButton* rowButton(int r, const char* name)
    {
        return onUi([this, r, name] { return page()->table()->cellWidget(r, 3)->findChild<QPushButton*>(name); });
    }

    QString status(int r)
    {
        return onUi([this, r] { return page()->statusLabel(r)->text(); });
    }

    // Runs the row's script from its button and waits until the main
    // window, which steps aside meanwhile, is back.
    void runToEnd(int r)
    {
        clickWidget(rowButton(r, "executeBtn"));
        ASSERT_TRUE(uiHolds([this, r] { return !page()->isRunning() && page()->statusLabel(r)->text() == "执行结束"; }));
        ASSERT_TRUE(waitUntil([this] { return isViewable(m_windowId); })) << "the main window comes back";
    }

    // Opens the row's script in the editor; the editor is shown where the
    // program believes it is.
    HongDialog* openEditor(int r)
    {
        QPushButton* edit = rowButton(r, "editScriptBtn");
        clickAt(seenAt(edit, onUi([edit] { return edit->rect().center(); })));
        HongDialog* editor = modalDialog<HongDialog>();
        EXPECT_TRUE(editor && uiHolds([editor] { return editor->isActiveWindow(); }));
        return editor;
    }

};

TEST_F(MouseHongE2ETest, F7GivenOnThePageStartsTheScriptElsewhereAndStopsItBeforeItsEnd)
{
    playUser([this] {
        testsupport::ProbeProcess probe(QStringLiteral(TARNWICK_XPROBE),
                                        {"--geometry", "300x300+1560+120", "--title", "counted clicks"});
        const QRegularExpressionMatch ready = probe.waitForLine(QRegularExpression("^ready (\\d+) "));
        ASSERT_TRUE(ready.hasMatch());
        const QString probeId = ready.captured(1);
        const xtools::WindowInfo target = xtools::windowInfo(probeId.toULongLong());
        ASSERT_TRUE(target.found);
        const QPoint point(target.x + target.border + 150, target.y + target.border + 150);
        QFile script(macroDefaultFile("twenty clicks"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // A click at a point clicks where the pointer is: the script moves
        // there first, as the editor's click command does.
        script.write(QStringLiteral("for i = 1, %1 do\n    mouseMove(%2, %3)\n    mouseLeftClick(%2, %3)\n"
                                    "    mSleep(50)\nend\n")
                         .arg(kRuns)
                         .arg(point.x())
                         .arg(point.y())
                         .toUtf8());
        script.close();
        const int r = row("twenty clicks");
        ASSERT_GE(r, 0);

        // The hot-key is given through the page, as the user does.
        clickWidget(rowButton(r, "hotKeyBtn"));
        KeyPressDialog* capture = modalDialog<KeyPressDialog>();
        ASSERT_NE(capture, nullptr);
        pressKey("F7");
        ASSERT_TRUE(uiHolds([capture] { return capture->keyText() == "F7"; }));
        clickWidget(capture->okButton());
        QPushButton* hotKey = rowButton(r, "hotKeyBtn");
        ASSERT_TRUE(uiHolds([hotKey] { return hotKey->text() == "启停热键(F7)"; }));

        // Another application has the focus when F7 starts the script.
        xdotool({"windowactivate", "--sync", probeId});
        pressKey("F7");
        ASSERT_TRUE(uiHolds([this] { return page()->isRunning(); }));
        const QPointer<PlayScriptThread> runner = onUi([this] { return page()->runner(); });
        EXPECT_EQ(status(r), "执行中");
        ASSERT_TRUE(waitUntil([this] { return !isViewable(m_windowId); })) << "the main window steps aside";
        // F7 again, at the first click, stops it before its end.
        QStringList lines = linesUntil(probe, QRegularExpression("^release 1 "));
        ASSERT_GE(count(lines, "release 1 "), 1);
        pressKey("F7");
        ASSERT_TRUE(uiHolds([this] { return !page()->isRunning(); }));
        ASSERT_TRUE(uiHolds([&runner] { return runner.isNull(); })) << "the runner's thread has ended";
        // Whatever the probe reports before this right click came first.
        moveTo(point + QPoint(20, 20));
        xdotool({"click", "3"});
        lines += linesUntil(probe, QRegularExpression("^release 3 "));
        const int presses = count(lines, "press 1 ");
        RecordProperty("clicks_before_stop", presses);
        EXPECT_LT(presses, kRuns) << "stopped before the end";
        EXPECT_EQ(count(lines, "release 1 "), presses) << "no button is left down";
        EXPECT_EQ(count(lines, QStringLiteral("press 1 %1 %2").arg(150).arg(150)), presses) << "all at the point";

        ASSERT_TRUE(waitUntil([this] { return isViewable(m_windowId); })) << "the main window comes back";
        EXPECT_EQ(status(r), "执行结束");
    });
}

TEST_F(MouseHongE2ETest, AScriptWithALuaErrorShowsTheFailureAndItsMessage)
{
    playUser([this] {
        const int r = row("broken");
        ASSERT_GE(r, 0);
        clickWidget(rowButton(r, "executeBtn"));
        ASSERT_TRUE(uiHolds([this, r] { return !page()->isRunning() && page()->statusLabel(r)->text() != "创建成功"; }));
        EXPECT_EQ(status(r), "执行失败");
        EXPECT_TRUE(onUi([this, r] { return page()->statusLabel(r)->toolTip(); }).contains("broken on purpose"));
        QStringList shown;
        ASSERT_TRUE(waitUntil([this, &shown] {
            shown = onUi([this] { return testsupport::shownNotices(page()); });
            return !shown.isEmpty();
        }));
        EXPECT_TRUE(shown.first().startsWith("脚本执行失败。")) << shown.first().toStdString();
        EXPECT_TRUE(shown.first().contains("broken on purpose"));
        ASSERT_TRUE(waitUntil([this] { return isViewable(m_windowId); }));
    });
}

// Where the X server shows the inside of a window, against where the toolkit
// believes it is (both in device pixels).
struct Placement {
    std::optional<QPoint> shown;
    QPoint believed;
};

Placement placementOf(const QWidget* window)
{
    const auto [id, believed] = onUi([window] {
        const QPointF device = QPointF(window->geometry().topLeft()) * window->devicePixelRatioF();
        return std::make_pair(static_cast<quint64>(window->winId()), device.toPoint());
    });
    return {shownAt(id), believed};
}

// After a run the main window comes back, and the editor opened then is
// where the toolkit believes it to be: drops land where the drop indicator
// showed, the menu opens at the pointer, the header moves the editor by
// what the pointer moved. Whether the toolkit learns the place wrongly is a
// matter of timing, so it is tried a few times over.
TEST_F(MouseHongE2ETest, AfterARunTheEditorIsWhereTheToolkitBelievesItIs)
{
    constexpr int kRounds = 4;
    playUser([this] {
        const int r = row("twenty clicks");
        ASSERT_GE(r, 0);
        for (int round = 1; round < kRounds; ++round) {
            runToEnd(r);
            HongDialog* editor = openEditor(r);
            ASSERT_NE(editor, nullptr) << "round " << round;
            const Placement placement = placementOf(editor);
            ASSERT_EQ(placement.shown, placement.believed) << "round " << round;
            clickAt(seenAt(onUi([editor] { return editor->findChild<QWidget*>("closeBtn"); }), QPoint(5, 5)));
            auto* question = modalDialog<AnswerDialog>();
            ASSERT_NE(question, nullptr);
            clickAt(seenAt(question->cancelButton(), onUi([question] { return question->cancelButton()->rect().center(); })));
            ASSERT_TRUE(uiHolds([] { return QApplication::activeModalWidget() == nullptr; })) << "the editor stays open";
            ASSERT_TRUE(waitUntil([this] { return isViewable(m_windowId); }));
        }

        runToEnd(r);
        HongDialog* editor = openEditor(r);
        ASSERT_NE(editor, nullptr);
        editordriver::DragWatch* watch = editordriver::watchDrags(editor);
        const auto describe = [editor] {
            return onUi([editor] { return editortest::describe(*editor->treeModel()); });
        };

        // A loop of three rounds, then the loop's exit dropped onto it.
        const QPoint belowEveryRow = onUi([editor] { return QPoint(80, editor->tree()->viewport()->height() - 20); });
        editordriver::dragCommand(editor, watch, "循环", belowEveryRow);
        auto* form = modalDialog<AddCommandDialog>();
        ASSERT_NE(form, nullptr);
        auto* loop = onUi([form] { return form->form<WhileWT>(form->kind()); });
        ASSERT_NE(loop, nullptr) << "the form of another command opened";
        chooseInCombo(loop->timesCom(), 1);
        typeInto(loop->countEdit(), "3");
        clickAt(seenAt(form->okButton(), onUi([form] { return form->okButton()->rect().center(); })));
        ASSERT_TRUE(waitUntil([&] { return describe() == "11 16"; })) << describe().toStdString();
        const QPoint loopRow = onUi([editor] {
            return editor->tree()->visualRect(editor->treeModel()->index(0, 0)).center();
        });
        editordriver::dragCommand(editor, watch, "退出循环", loopRow);
        ASSERT_TRUE(waitUntil([&] { return describe() == "11[20] 16"; })) << describe().toStdString();

        // The context menu of a row opens at the pointer.
        QWidget* viewport = onUi([editor] { return editor->tree()->viewport(); });
        const QPoint pointer = seenAt(viewport, loopRow);
        moveTo(pointer);
        xdotool({"click", "3"});
        QMenu* menu = onUi([editor] { return editor->menu(); });
        ASSERT_TRUE(uiHolds([menu] { return menu->isVisible(); })) << "no menu";
        std::optional<QPoint> menuAt;
        ASSERT_TRUE(waitUntil([&] {
            menuAt = shownAt(onUi([menu] { return static_cast<quint64>(menu->winId()); }));
            return menuAt.has_value();
        }));
        EXPECT_LE((*menuAt - pointer).manhattanLength(), 4)
            << "the menu opened at " << menuAt->x() << "," << menuAt->y() << ", the pointer is at " << pointer.x()
            << "," << pointer.y();
        pressKey("Escape");
        ASSERT_TRUE(uiHolds([menu] { return !menu->isVisible(); }));

        // Dragging the header moves the editor by what the pointer moved.
        const Placement before = placementOf(editor);
        ASSERT_TRUE(before.shown.has_value());
        const QPoint grip = seenAt(editor, QPoint(onUi([editor] { return editor->width() / 2; }), 20));
        const QPoint shift(50, 30);
        moveTo(grip);
        xdotool({"mousedown", "1"});
        constexpr int kSteps = 5;
        for (int step = 1; step <= kSteps; ++step)
            moveTo(grip + shift * step / kSteps);
        xdotool({"mouseup", "1"});
        ASSERT_TRUE(waitUntil([&] { return placementOf(editor).shown == *before.shown + shift; }))
            << "the editor is at " << placementOf(editor).shown.value_or(QPoint()).x() << ","
            << placementOf(editor).shown.value_or(QPoint()).y();
        EXPECT_TRUE(waitUntil([&] {
            const Placement after = placementOf(editor);
            return after.shown == after.believed;
        }));

        QWidget* save = onUi([editor] { return static_cast<QWidget*>(editor->toolbar()->saveBtn()); });
        clickAt(seenAt(save, onUi([save] { return save->rect().center(); })));
        ASSERT_TRUE(uiHolds([] { return QApplication::activeModalWidget() == nullptr; })) << "the editor stays open";
    });
}

} // namespace
