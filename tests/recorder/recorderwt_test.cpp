#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "engine/playscriptthread.h"
#include "forms/inputtimedialog.h"
#include "hooks/globalhooks.h"
#include "keycapture/keypressdialog.h"
#include "keycapture/scriptexehotkeybtn.h"
#include "library/scriptlisttest.h"
#include "packages/scriptpackage.h"
#include "platform/winconst.h"
#include "recorder/recorddialog.h"
#include "recorder/recorderwt.h"
#include "recorder/recordingwt.h"
#include "support/hookfeed.h"
#include "support/notices.h"
#include "support/qtprinters.h"
#include "support/simfixture.h"
#include "support/waits.h"
#include "support/winmodeguard.h"
#include "targeting/runcontext.h"
#include "targeting/winmode.h"
#include "widgets/answerdialog.h"
#include "widgets/mytable.h"
#include "widgets/namewidget.h"
#include "widgets/operbtn.h"
#include "widgets/scriptdialog.h"
#include "widgets/updatenamedialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform;

constexpr int kF8 = 0x77;
constexpr int kF5 = 0x74;
constexpr int kF6 = 0x75;
constexpr int kA = 65;
constexpr int kLShift = 0xA0;

using testsupport::writeAll;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The page over a scratch recorder folder; observed input carries the X
// server time stamps the test chooses.
class RecorderTest : public testsupport::ScriptListTest {
protected:
    static void makeScript(const QString& name, const QByteArray& lua, const QByteArray& ini = QByteArray())
    {
        ASSERT_TRUE(writeAll(recordedDefaultFile(name), lua));
        ASSERT_TRUE(writeAll(recordedSettingsFile(name), "[General]\n" + ini));
    }

    void key(quint32 message, int vk, quint32 time)
    {
        KeyHookRecord record;
        record.message = message;
        record.vkCode = vk;
        record.time = time;
        sim().simObserver().feed(record);
        testsupport::deliverFed();
    }

    void pointer(quint32 message, int x, int y, quint32 time, quint32 mouseData = 0)
    {
        MouseHookRecord record;
        record.message = message;
        record.x = x;
        record.y = y;
        record.mouseData = mouseData;
        record.time = time;
        sim().simObserver().feed(record);
        testsupport::deliverFed();
    }

    // Confirms the recording dialog with Return pressed at the given server
    // time.
    static void confirmWithReturnAt(QObject* context, quint32 time)
    {
        whenModal<RecordDialog>(context, [time](RecordDialog* dialog) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            enter.setTimestamp(time);
            QApplication::sendEvent(dialog, &enter);
        });
    }

    QStringList recordedScripts() const
    {
        return QDir(MyContext::recorderFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

};

TEST_F(RecorderTest, TheRecordKeyRecordsEveryEventKindWithPausesFromTheEventStamps)
{
    makeScript("played", "mSleep(1)", "hotKey=116\n");
    RecorderWT page;
    QSignalSpy started(&page, &RecorderWT::runStarted);
    QSignalSpy ended(&page, &RecorderWT::runEnded);
    ASSERT_TRUE(installKeyHook(KeyHook::Recorder));

    confirmWithReturnAt(&page, 10000);
    key(WM_KEYDOWN, kF8, 9000);
    ASSERT_TRUE(page.isRecording());
    ASSERT_EQ(started.count(), 1);
    ASSERT_EQ(page.table()->rowCount(), 2);
    const int row = page.recordingRow();
    const QString name = page.scriptName(row);
    EXPECT_TRUE(name.startsWith("脚本-")) << name.toStdString();
    EXPECT_EQ(page.statusLabel(row)->text(), "录制中");
    RecordingWT* overlay = page.recordingWT();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->stopButton()->text(), "停止录制(F8)");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(overlay->frameGeometry().right(), area.right() - 5);
    EXPECT_EQ(overlay->frameGeometry().bottom(), area.bottom());

    key(WM_KEYDOWN, 13, 10000);      // the confirming Return, reported late
    key(WM_KEYUP, 13, 10030);        // and its release, left out as its press
    key(WM_KEYUP, kF8, 10100);       // the record key's release is recorded
    // Away from the overlay, at the bottom right of the small offscreen screen.
    pointer(WM_MOUSEMOVE, 340, 280, 11532);
    pointer(WM_LBUTTONDOWN, 340, 280, 11627);
    pointer(WM_LBUTTONUP, 340, 280, 11747);
    pointer(WM_RBUTTONDOWN, 10, 20, 11800);
    pointer(WM_RBUTTONUP, 10, 20, 11810);
    pointer(WM_MBUTTONDOWN, 10, 20, 11900);
    pointer(WM_MBUTTONUP, 10, 20, 11910);
    pointer(WM_MOUSEWHEEL, 10, 20, 11950, quint32(120) << 16);
    key(WM_KEYDOWN, kLShift, 12000);
    key(WM_KEYDOWN, kA, 12010);
    key(WM_KEYDOWN, kA, 12040);      // auto-repeat
    key(WM_KEYUP, kA, 12050);
    key(WM_KEYUP, kLShift, 12060);
    key(WM_KEYDOWN, kF5, 12100);     // a script's key is an ordinary key now
    key(WM_KEYUP, kF5, 12110);
    // What the overlay takes is not recorded: a move over it, a press on it
    // and that press's release, even away from it.
    const QPoint onOverlay = overlay->frameGeometry().center();
    pointer(WM_MOUSEMOVE, onOverlay.x(), onOverlay.y(), 12200);
    pointer(WM_LBUTTONDOWN, onOverlay.x(), onOverlay.y(), 12210);
    pointer(WM_LBUTTONUP, 5, 5, 12220);
    EXPECT_FALSE(page.isRunning());
    key(WM_KEYDOWN, kF8, 13000);     // stops, not recorded

    EXPECT_FALSE(page.isRecording());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(page.statusLabel(row)->text(), "录制完成");
    const QByteArray expected = "mSleep(100);\nkeyUp(119);\n"
                                "mSleep(1432);\nmouseMove(340,280);\n"
                                "mSleep(95);\nmouseLeftPress(340,280);\n"
                                "mSleep(120);\nmouseLeftUp(340,280);\n"
                                "mSleep(53);\nmouseRightPress(10,20);\n"
                                "mSleep(10);\nmouseRightUp(10,20);\n"
                                "mSleep(90);\n\n"
                                "mSleep(10);\n\n"
                                "mSleep(90);\nkeyDown(160);\n"
                                "mSleep(10);\nkeyDown(65);\n"
                                "mSleep(30);\nkeyDown(65);\n"
                                "mSleep(10);\nkeyUp(65);\n"
                                "mSleep(10);\nkeyUp(160);\n"
                                "mSleep(40);\nkeyDown(116);\n"
                                "mSleep(10);\nkeyUp(116);\n";
    EXPECT_EQ(readAll(recordedDefaultFile(name)), expected);

    // Between recordings the pointer writes nothing.
    pointer(WM_MOUSEMOVE, 1, 1, 14000);
    EXPECT_EQ(readAll(recordedDefaultFile(name)), expected);
}

TEST_F(RecorderTest, ADialogClosedWithoutConfirmingRecordsNothingAndGivesTheKeysBack)
{
    RecorderWT page;
    ASSERT_TRUE(installKeyHook(KeyHook::Recorder));
    whenModal<RecordDialog>(&page, [](RecordDialog* dialog) { dialog->reject(); });
    key(WM_KEYDOWN, kF8, 100);
    key(WM_KEYUP, kF8, 150);
    EXPECT_FALSE(page.isRecording());
    EXPECT_TRUE(recordedScripts().isEmpty());

    confirmWithReturnAt(&page, 300);
    key(WM_KEYDOWN, kF8, 200);
    EXPECT_TRUE(page.isRecording()) << "the record key works again";
    button(page, 0, "executeBtn")->click();
    EXPECT_FALSE(page.isRunning());
    EXPECT_EQ(notices(page), QStringList({"正在录制，请先停止录制再执行脚本。"}));
    testsupport::closeNotices();
    page.recordingWT()->stopButton()->click();
    EXPECT_FALSE(page.isRecording());
}

TEST_F(RecorderTest, TwoRecordingsWithinOneSecondGetTwoNames)
{
    RecorderWT page;
    for (int i = 0; i < 2; ++i) {
        confirmWithReturnAt(&page, 1000);
        page.onBeginRecordBtnClicked();
        ASSERT_TRUE(page.isRecording());
        page.onStopRecordBtnClicked();
    }
    const QStringList names = recordedScripts();
    ASSERT_EQ(names.size(), 2);
    // Unless the clock passed a second between them, the second has "-2".
    if (names.at(0).left(11) == names.at(1).left(11)) {
        EXPECT_TRUE(names.at(0).endsWith("-2") || names.at(1).endsWith("-2")) << names.join(' ').toStdString();
    }
    EXPECT_EQ(page.table()->rowCount(), 2);
}

TEST_F(RecorderTest, ARecordingThatCannotBeCreatedIsReportedAndNothingRecords)
{
    RecorderWT page;
    // The recorder folder is a file: no script folder can be made in it.
    ASSERT_TRUE(QDir(MyContext::recorderFolder()).removeRecursively());
    ASSERT_TRUE(writeAll(MyContext::recorderFolder(), "not a folder"));
    QSignalSpy started(&page, &RecorderWT::runStarted);
    confirmWithReturnAt(&page, 1000);
    page.onBeginRecordBtnClicked();
    EXPECT_FALSE(page.isRecording());
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(page.table()->rowCount(), 0);
    EXPECT_FALSE(page.recordingWT()->isVisible());
    ASSERT_EQ(notices(page).size(), 1);
    EXPECT_TRUE(notices(page).first().contains("录制没有开始")) << notices(page).first().toStdString();
}

TEST_F(RecorderTest, ScriptKeysStartAndStopTheirScriptWhileTheRecordKeyRests)
{
    makeScript("long", "keyDown(65) keyUp(65) while true do mSleep(20) end", "hotKey=116\n");
    makeScript("other", "keyDown(66) keyUp(66)", "hotKey=117\n");
    RecorderWT page;
    QSignalSpy started(&page, &RecorderWT::runStarted);
    QSignalSpy ended(&page, &RecorderWT::runEnded);
    ASSERT_TRUE(installKeyHook(KeyHook::Recorder));
    const int row = rowOf(page, "long");

    key(WM_KEYDOWN, kF5, 1);
    key(WM_KEYUP, kF5, 2);
    ASSERT_TRUE(page.isRunning());
    EXPECT_EQ(page.runningRow(), row);
    EXPECT_EQ(page.statusLabel(row)->text(), "执行中");
    EXPECT_FALSE(QUuid::fromString(page.runner()->objectName()).isNull()) << "each runner is named by a new UUID";
    EXPECT_FALSE(page.runner()->runContext().isWindowMode()) << "recorded points are screen points";
    EXPECT_EQ(started.count(), 1);

    key(WM_KEYDOWN, kF6, 3);
    EXPECT_EQ(page.runningRow(), row) << "another script's key does nothing meanwhile";
    key(WM_KEYDOWN, kF8, 4);
    EXPECT_FALSE(page.isRecording()) << "the record key rests while a script plays";
    button(page, rowOf(page, "other"), "executeBtn")->click();
    EXPECT_EQ(notices(page), QStringList({"请等待脚本执行完成！"}));
    testsupport::closeNotices();

    key(WM_KEYDOWN, kF5, 5);
    EXPECT_FALSE(page.isRunning());
    EXPECT_EQ(page.statusLabel(row)->text(), "执行结束");
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(RecorderTest, KeysTypedIntoThePageDialogsTriggerNothing)
{
    makeScript("s", "keyDown(65) keyUp(65)", "hotKey=116\n");
    RecorderWT page;
    ASSERT_TRUE(installKeyHook(KeyHook::Recorder));
    whenModal<InputTimeDialog>(&page, [this](InputTimeDialog* dialog) {
        key(WM_KEYDOWN, kF8, 1);
        key(WM_KEYUP, kF8, 2);
        key(WM_KEYDOWN, kF5, 3);
        key(WM_KEYUP, kF5, 4);
        dialog->reject();
    });
    button(page, 0, "settingBtn")->click();
    EXPECT_FALSE(page.isRecording());
    EXPECT_FALSE(page.isRunning());
    key(WM_KEYDOWN, kF5, 5);
    EXPECT_TRUE(page.isRunning()) << "the keys are back after the dialog";
    ASSERT_TRUE(testsupport::waitUntil([&page] { return !page.isRunning(); }));
}

TEST_F(RecorderTest, AReplayUsesTheRunSettingsAndAFailureSaysWhy)
{
    const struct {
        const char* name;
        QByteArray lua;
        QString status;
        QString reason;
    } cases[] = {
        // Files written elsewhere with "\r\n" replay as well.
        {"crlf", "mSleep(5);\r\nkeyDown(65);\r\nmSleep(5);\r\nkeyUp(65);\r\n", "执行结束", QString()},
        {"broken", "keyDown(65);\nkeyDown(;\n", "执行失败", "第1次执行出错"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeScript(c.name, c.lua, "exeTimes=2\nexeSplitSec=0\n");
        RecorderWT page;
        QSignalSpy ended(&page, &RecorderWT::runEnded);
        const int row = rowOf(page, c.name);
        const qsizetype before = sim().log().entries(SimEvent::Kind::Key).size();
        button(page, row, "executeBtn")->click();
        ASSERT_TRUE(testsupport::waitUntil([&ended] { return ended.count() == 1; }));
        EXPECT_EQ(page.statusLabel(row)->text(), c.status);
        if (c.reason.isEmpty()) {
            // Two runs, each pressing and releasing A.
            EXPECT_EQ(sim().log().entries(SimEvent::Kind::Key).size() - before, 4);
            EXPECT_TRUE(notices(page).isEmpty());
        } else {
            EXPECT_TRUE(page.statusLabel(row)->toolTip().contains(c.reason));
            ASSERT_EQ(notices(page).size(), 1);
            EXPECT_TRUE(notices(page).first().startsWith("脚本执行失败。"));
        }
        testsupport::closeNotices();
    }
}

TEST_F(RecorderTest, HotKeyChangesRefuseKeysInUse)
{
    makeScript("a", "mSleep(1)", "hotKey=116\n");
    makeScript("b", "mSleep(1)");
    RecorderWT page;
    const int rowB = rowOf(page, "b");
    EXPECT_EQ(button(page, rowOf(page, "a"), "hotKeyBtn")->text(), "启停热键(F5)");
    EXPECT_EQ(button(page, rowB, "hotKeyBtn")->text(), "启停热键(无)");
    EXPECT_EQ(page.beginRecordBtn()->text(), "开始录制(F8)");

    const struct {
        int key;
        bool refused;
    } scriptCases[] = {{kF8, true}, {kF5, true}, {kF6, false}, {kF6, true}};
    for (const auto& c : scriptCases) {
        whenModal<KeyPressDialog>(&page, [this, c](KeyPressDialog* dialog) {
            key(WM_KEYDOWN, c.key, 1);
            key(WM_KEYUP, c.key, 2);
            dialog->ok();
        });
        button(page, rowB, "hotKeyBtn")->click();
        EXPECT_EQ(notices(page).size(), c.refused ? 1 : 0) << c.key;
        testsupport::closeNotices();
    }
    EXPECT_EQ(button(page, rowB, "hotKeyBtn")->text(), "启停热键(F6)");
    EXPECT_EQ(QSettings(recordedSettingsFile("b"), QSettings::IniFormat).value("hotKey").toInt(), kF6);

    // The record key may not become a script's key; another one may.
    whenModal<KeyPressDialog>(&page, [this](KeyPressDialog* dialog) {
        key(WM_KEYDOWN, kF5, 1);
        dialog->ok();
    });
    page.hotKeyChangeBtn()->click();
    EXPECT_EQ(notices(page), QStringList({"当前热键已经被使用，请重新设置"}));
    testsupport::closeNotices();
    whenModal<KeyPressDialog>(&page, [this](KeyPressDialog* dialog) {
        key(WM_KEYDOWN, 0x78, 1);
        dialog->ok();
    });
    page.hotKeyChangeBtn()->click();
    EXPECT_EQ(page.recordHotKey(), 0x78);
    EXPECT_EQ(page.beginRecordBtn()->text(), "开始录制(F9)");

    RecorderWT restarted;
    EXPECT_EQ(restarted.recordHotKey(), kF8) << "the record key is not kept across starts";
    EXPECT_EQ(button(restarted, rowOf(restarted, "b"), "hotKeyBtn")->text(), "启停热键(F6)");
}

TEST_F(RecorderTest, SettingsRenameAndDelete)
{
    makeScript("a", "mSleep(1)", "hotKey=116\n");
    makeScript("b", "mSleep(1)");
    RecorderWT page;

    whenModal<InputTimeDialog>(&page, [](InputTimeDialog* dialog) {
        EXPECT_EQ(dialog->timesEdit()->text(), "1");
        EXPECT_EQ(dialog->splitEdit()->text(), "0");
        dialog->timesEdit()->setText("3");
        dialog->splitEdit()->setText("2");
        dialog->ok();
    });
    button(page, rowOf(page, "a"), "settingBtn")->click();
    const QSettings ini(recordedSettingsFile("a"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("exeTimes").toInt(), 3);
    EXPECT_EQ(ini.value("exeSplitSec").toInt(), 2);

    auto rename = [&page](int row, const QString& to) {
        whenModal<UpdateNameDialog>(&page, [to](UpdateNameDialog* dialog) {
            dialog->nameEdit()->setText(to);
            dialog->ok();
        });
        static_cast<NameWidget*>(page.table()->cellWidget(row, 1))->renameBtn()->click();
    };
    rename(rowOf(page, "a"), "b");
    EXPECT_EQ(notices(page), QStringList({"当前脚本名称已经存在！"}));
    testsupport::closeNotices();
    rename(rowOf(page, "a"), "c");
    EXPECT_GE(rowOf(page, "c"), 0);
    EXPECT_TRUE(QFileInfo(recordedDefaultFile("c")).isFile());
    EXPECT_FALSE(QFileInfo::exists(recordedScriptDir("a")));

    whenModal<AnswerDialog>(&page, [](AnswerDialog* dialog) { dialog->ok(); });
    button(page, rowOf(page, "c"), "delBtn")->click();
    EXPECT_EQ(rowOf(page, "c"), -1);
    EXPECT_FALSE(QFileInfo::exists(recordedScriptDir("c")));
    whenModal<KeyPressDialog>(&page, [this](KeyPressDialog* dialog) {
        key(WM_KEYDOWN, kF5, 1);
        dialog->ok();
    });
    button(page, rowOf(page, "b"), "hotKeyBtn")->click();
    EXPECT_TRUE(notices(page).isEmpty()) << "the deleted script's key is free again";
    EXPECT_EQ(button(page, rowOf(page, "b"), "hotKeyBtn")->text(), "启停热键(F5)");
}

TEST_F(RecorderTest, ExportAndImportPackages)
{
    makeScript("rec", "mSleep(10);\nkeyDown(65);\n");
    RecorderWT page;
    page.onExportBtnClicked();
    EXPECT_EQ(notices(page), QStringList({"请选择要导出的脚本！"}));
    testsupport::closeNotices();

    QTemporaryDir target;
    page.table()->cellWidget(0, 0)->findChild<QAbstractButton*>("checkBox")->setChecked(true);
    testsupport::answerFileDialog(&page, target.path(), "选择目录");
    page.onExportBtnClicked();
    EXPECT_EQ(notices(page), QStringList({"脚本导出成功！"}));
    testsupport::closeNotices();
    ASSERT_TRUE(QFile::copy(target.filePath("rec.wvr"), target.filePath("a.b.wvr")));

    auto importFile = [&page](const QString& path) {
        testsupport::answerFileDialog(&page, path, "打开文件");
        page.onImportBtnClicked();
    };
    importFile(target.filePath("rec.wvr"));
    EXPECT_EQ(notices(page), QStringList({"当前脚本已经存在，请先删除再导入！"}));
    testsupport::closeNotices();
    importFile(target.filePath("a.b.wvr"));
    EXPECT_EQ(notices(page), QStringList({"脚本导入成功"}));
    EXPECT_EQ(readAll(recordedDefaultFile("a.b")), "mSleep(10);\nkeyDown(65);\n");
    EXPECT_EQ(page.statusLabel(rowOf(page, "a.b"))->text(), "录制完成");
}

TEST_F(RecorderTest, RowsAreSortedIgnoringCase)
{
    for (const char* name : {"beta", "Alpha", "gamma"})
        makeScript(name, "mSleep(1)");
    RecorderWT page;
    ASSERT_EQ(page.table()->rowCount(), 3);
    EXPECT_EQ(page.scriptName(0), "Alpha");
    EXPECT_EQ(page.scriptName(1), "beta");
    EXPECT_EQ(page.scriptName(2), "gamma");
    EXPECT_EQ(page.statusLabel(0)->text(), "录制完成");
}

TEST_F(RecorderTest, EditScriptShowsTheRecordedLinesBesideThePage)
{
    makeScript("a", "mSleep(1)");
    makeScript("b", "mSleep(5)\nmouseMove(10, 20)\n");
    RecorderWT page;
    button(page, rowOf(page, "b"), "editScriptBtn")->click();
    auto* dialog = page.findChild<ScriptDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal()) << "the page stays usable";
    ASSERT_EQ(dialog->table()->rowCount(), 2);
    EXPECT_EQ(dialog->table()->item(1, 1)->text(), "mouseMove(10, 20)");
    dialog->close();
}

} // namespace
