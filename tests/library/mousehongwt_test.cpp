#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "context/unsavedscript.h"
#include "editor/hongdialog.h"
#include "engine/playscriptthread.h"
#include "forms/inputtimedialog.h"
#include "hooks/globalhooks.h"
#include "keycapture/scriptexehotkeybtn.h"
#include "library/hongoperbtnbar.h"
#include "library/mousehongwt.h"
#include "library/scriptlisttest.h"
#include "storage/scriptsettings.h"
#include "packages/scriptpackage.h"
#include "packages/scripttrust.h"
#include "platform/winconst.h"
#include "support/hookfeed.h"
#include "support/notices.h"
#include "support/qtprinters.h"
#include "support/simfixture.h"
#include "support/waits.h"
#include "support/winmodeguard.h"
#include "editor/hongdialogtoolbar.h"
#include "widgets/answerdialog.h"
#include "widgets/mydialog.h"
#include "widgets/mylineedit.h"
#include "widgets/operbtn.h"
#include "widgets/mytable.h"
#include "widgets/namewidget.h"
#include "widgets/scriptdialog.h"
#include "widgets/updatenamedialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kF5 = 0x74;
constexpr int kF6 = 0x75;
constexpr int kA = 65;

using testsupport::writeAll;

class MouseHongTest : public testsupport::ScriptListTest {
protected:
    static void makeScript(const QString& name, const QByteArray& lua, const QByteArray& ini = QByteArray())
    {
        ASSERT_TRUE(writeAll(macroDefaultFile(name), lua));
        ASSERT_TRUE(writeAll(macroSettingsFile(name), "[General]\n" + ini));
    }

    void pressKey(int vk)
    {
        testsupport::feedKey(sim(), platform::WM_KEYDOWN, vk);
        testsupport::feedKey(sim(), platform::WM_KEYUP, vk);
        testsupport::deliverFed();
    }

    bool pressedA() const
    {
        for (const platform::SimEvent& e : m_sim->log().entries(platform::SimEvent::Kind::Key)) {
            if (e.vk == kA)
                return true;
        }
        return false;
    }

    platform::SimDesktop* m_sim = &sim();
};

TEST_F(MouseHongTest, RowsListTheScriptsWithTheirHotKeys)
{
    makeScript("alpha", "mSleep(1)");
    makeScript("beta", "mSleep(1)", "hotKey=116\n");
    makeScript("with space", "mSleep(1)", "hotKey=117\n");
    makeScript("中文脚本", "mSleep(1)");
    ASSERT_TRUE(writeAll(macroDefaultFile("no settings"), "mSleep(1)"));
    makeScript("being made", "");
    ASSERT_TRUE(markUnsavedScript("being made"));
    MouseHongWT page;
    ASSERT_EQ(page.table()->rowCount(), 5) << "a new script is listed once saved";
    const std::pair<const char*, const char*> rows[] = {
        {"alpha", "启停热键(无)"},
        {"beta", "启停热键(F5)"},
        {"with space", "启停热键(F6)"},
        {"中文脚本", "启停热键(无)"},
        {"no settings", "启停热键(无)"},
    };
    for (const auto& [name, hotKey] : rows) {
        const int row = rowOf(page, name);
        ASSERT_GE(row, 0) << name;
        EXPECT_EQ(static_cast<NameWidget*>(page.table()->cellWidget(row, 1))->name(), name);
        EXPECT_EQ(page.statusLabel(row)->text(), "创建成功");
        EXPECT_EQ(button(page, row, "hotKeyBtn")->text(), hotKey);
        for (const char* object : {"editScriptBtn", "executeBtn", "settingBtn", "delBtn"})
            EXPECT_NE(button(page, row, object), nullptr) << object;
    }
}

TEST_F(MouseHongTest, RowButtonsFindTheirRowRightAfterAnotherRowWentAway)
{
    makeScript("first", "mSleep(1)");
    makeScript("second", "while true do mSleep(20) end");
    MouseHongWT page;
    QPushButton* run = button(page, rowOf(page, "second"), "executeBtn");
    whenModal<AnswerDialog>(&page, [](AnswerDialog* question) { question->ok(); });
    button(page, rowOf(page, "first"), "delBtn")->click();
    ASSERT_EQ(page.table()->rowCount(), 1);
    run->click();
    ASSERT_TRUE(page.isRunning());
    EXPECT_EQ(page.scriptName(page.runningRow()), "second");
}

TEST_F(MouseHongTest, ARunningScriptIsNeitherRenamedNorEditedNorDeleted)
{
    makeScript("busy", "while true do mSleep(20) end");
    MouseHongWT page;
    button(page, 0, "executeBtn")->click();
    ASSERT_TRUE(page.isRunning());
    static_cast<NameWidget*>(page.table()->cellWidget(0, 1))->renameBtn()->click();
    button(page, 0, "editScriptBtn")->click();
    button(page, 0, "delBtn")->click();
    EXPECT_EQ(notices(page), QStringList({"脚本正在执行，请先停止再改名。", "脚本正在执行，请先停止再编辑。",
                                          "脚本正在执行，请先停止再删除。"}));
    EXPECT_TRUE(QFileInfo::exists(macroDefaultFile("busy")));
    EXPECT_EQ(page.table()->rowCount(), 1);
}

TEST_F(MouseHongTest, ARowWhoseFolderIsGoneCanStillBeDeleted)
{
    makeScript("vanished", "mSleep(1)");
    MouseHongWT page;
    ASSERT_TRUE(QDir(macroScriptDir("vanished")).removeRecursively());
    whenModal<AnswerDialog>(&page, [](AnswerDialog* question) { question->ok(); });
    button(page, 0, "delBtn")->click();
    EXPECT_EQ(page.table()->rowCount(), 0);
    EXPECT_TRUE(notices(page).isEmpty());
}

TEST_F(MouseHongTest, OneHotKeyStartsItsScriptAndStopsItAndAnotherDoesNothingMeanwhile)
{
    makeScript("long", "keyDown(65) keyUp(65) while true do mSleep(20) end", "hotKey=116\n");
    makeScript("other", "keyDown(66) keyUp(66)", "hotKey=117\n");
    MouseHongWT page;
    QSignalSpy started(&page, &MouseHongWT::runStarted);
    QSignalSpy ended(&page, &MouseHongWT::runEnded);
    ASSERT_TRUE(installKeyHook(KeyHook::Hong));
    const int row = rowOf(page, "long");

    pressKey(kF5);
    ASSERT_TRUE(page.isRunning());
    EXPECT_EQ(page.runningRow(), row);
    EXPECT_EQ(page.statusLabel(row)->text(), "执行中");
    EXPECT_EQ(started.count(), 1);
    QPointer<PlayScriptThread> runner = page.runner();
    ASSERT_TRUE(testsupport::waitUntil([this] { return pressedA(); }));

    pressKey(kF6);
    EXPECT_EQ(page.runningRow(), row) << "another script's key does nothing while one runs";
    button(page, rowOf(page, "other"), "executeBtn")->click();
    EXPECT_EQ(page.runningRow(), row) << "nor does another script's button";

    pressKey(kF5);
    EXPECT_FALSE(page.isRunning());
    EXPECT_EQ(page.statusLabel(row)->text(), "执行结束");
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(testsupport::waitUntil([&runner] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return runner.isNull();
    }));
    EXPECT_FALSE(sim().simInput().isKeyDown(kA));
}

TEST_F(MouseHongTest, AScriptThatEndsOrFailsSaysSoAndItsKeyStartsItAgain)
{
    const struct {
        const char* name;
        QByteArray lua;
        bool writeScript;
        QString status;
        QString reason; // in the tool tip and the notice
    } cases[] = {
        {"ends", "keyDown(65) keyUp(65)", true, "执行结束", QString()},
        {"lua error", "keyDown(65) keyUp(65) error('broken on purpose')", true, "执行失败", "broken on purpose"},
        {"missing file", QByteArray(), false, "执行失败", "第1次执行出错"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        MyContext::initDataFolders(root.path(), root.path());
        makeScript("s", c.lua, "hotKey=116\n");
        if (!c.writeScript)
            QFile::remove(macroDefaultFile("s"));
        MouseHongWT page;
        QSignalSpy ended(&page, &MouseHongWT::runEnded);
        ASSERT_TRUE(installKeyHook(KeyHook::Hong));
        for (int round = 0; round < 2; ++round) {
            pressKey(kF5);
            ASSERT_TRUE(testsupport::waitUntil([&] { return ended.count() == round + 1; }));
            EXPECT_FALSE(page.isRunning());
            EXPECT_EQ(page.statusLabel(0)->text(), c.status);
            if (c.reason.isEmpty()) {
                EXPECT_TRUE(page.statusLabel(0)->toolTip().isEmpty());
                EXPECT_TRUE(notices(page).isEmpty());
            } else {
                EXPECT_TRUE(page.statusLabel(0)->toolTip().contains(c.reason)) << page.statusLabel(0)->toolTip().toStdString();
                ASSERT_EQ(notices(page).size(), 1);
                EXPECT_TRUE(notices(page).first().startsWith("脚本执行失败。"));
            }
            closeNotices();
        }
    }
}

TEST_F(MouseHongTest, AWindowModeScriptWhoseWindowIsMissingDoesNotRun)
{
    makeScript("bound", "mouseLeftClick(10, 10)", "winMode=381\ntopWinClassName=Gone\ntopWinTitleName=Closed game\n");
    MouseHongWT page;
    button(page, 0, "executeBtn")->click();
    EXPECT_FALSE(page.isRunning());
    EXPECT_EQ(page.runner(), nullptr);
    EXPECT_EQ(page.statusLabel(0)->text(), "创建成功");
    EXPECT_EQ(notices(page),
              QStringList({"找不到脚本绑定的窗口（类名：Gone，标题：Closed game），脚本没有执行。请先打开该窗口。"}));
    EXPECT_EQ(sim().log().entries(platform::SimEvent::Kind::Mouse).size(), 0u);
}

TEST_F(MouseHongTest, RenamingChecksTheNameAndMovesTheFolder)
{
    makeScript("old", "mSleep(1)");
    makeScript("taken", "mSleep(1)");
    MouseHongWT page;
    const int row = rowOf(page, "old");
    auto* rename = static_cast<NameWidget*>(page.table()->cellWidget(row, 1))->renameBtn();

    whenModal<UpdateNameDialog>(&page, [](UpdateNameDialog* dialog) {
        dialog->nameEdit()->setText("has space");
        EXPECT_FALSE(dialog->nameEdit()->hasAcceptableInput()) << "a space is refused by the validator";
        dialog->nameEdit()->setText("taken");
        dialog->ok();
    });
    rename->click();
    EXPECT_EQ(notices(page), QStringList({"当前脚本名称已经存在！"}));
    EXPECT_EQ(page.scriptName(row), "old");
    closeNotices();

    whenModal<UpdateNameDialog>(&page, [](UpdateNameDialog* dialog) {
        dialog->nameEdit()->setText("新名字_2");
        dialog->ok();
    });
    rename->click();
    EXPECT_EQ(page.scriptName(row), "新名字_2");
    EXPECT_EQ(static_cast<NameWidget*>(page.table()->cellWidget(row, 1))->name(), "新名字_2");
    EXPECT_TRUE(QFileInfo(macroScriptDir("新名字_2")).isDir());
    EXPECT_FALSE(QFileInfo::exists(macroScriptDir("old")));
}

TEST_F(MouseHongTest, SettingsShowTheStoredRunCountAndPauseAndWriteThemBack)
{
    makeScript("paced", "mSleep(1)", "exeTimes=3\nhotKey=116\n");
    MouseHongWT page;
    whenModal<InputTimeDialog>(&page, [](InputTimeDialog* dialog) {
        EXPECT_EQ(dialog->timesEdit()->text(), "3");
        EXPECT_EQ(dialog->splitEdit()->text(), "0") << "nothing stored: the pause the runs would take";
        dialog->timesEdit()->setText("7");
        dialog->splitEdit()->setText("2");
        dialog->ok();
    });
    button(page, 0, "settingBtn")->click();
    const ScriptSettings stored = readScriptSettings(macroSettingsFile("paced"));
    EXPECT_EQ(stored.exeTimes, 7);
    EXPECT_EQ(stored.exeSplitSec, 2);
    EXPECT_EQ(stored.hotKey, 116) << "the other keys are kept";
}

TEST_F(MouseHongTest, DeletingAsksThenRemovesTheFolderRowAndHotKey)
{
    makeScript("doomed", "keyDown(65) keyUp(65)", "hotKey=116\n");
    MouseHongWT page;
    ASSERT_TRUE(installKeyHook(KeyHook::Hong));
    whenModal<AnswerDialog>(&page, [](AnswerDialog* question) {
        EXPECT_EQ(question->text(), "您确定要删除当前脚本吗？");
        question->cancel();
    });
    button(page, 0, "delBtn")->click();
    EXPECT_EQ(page.table()->rowCount(), 1) << "cancelled";

    whenModal<AnswerDialog>(&page, [](AnswerDialog* question) { question->ok(); });
    button(page, 0, "delBtn")->click();
    EXPECT_EQ(page.table()->rowCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(macroScriptDir("doomed")));
    pressKey(kF5);
    EXPECT_FALSE(page.isRunning()) << "the deleted script's key is free";
}

TEST_F(MouseHongTest, ImportAsksAboutCallsBeyondTheScriptApiAndReportsFailures)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString plainSource = outside.filePath("src/plain");
    const QString riskySource = outside.filePath("src/risky");
    ASSERT_TRUE(writeAll(plainSource + "/default", "keyDown(65) keyUp(65)\n"));
    ASSERT_TRUE(writeAll(riskySource + "/default", "keyDown(65)\nos.execute('rm -rf ~')\n"));
    for (const QString& source : {plainSource, riskySource})
        ASSERT_TRUE(QDir().mkpath(source + "/img"));
    ASSERT_TRUE(exportPackage("plain", "wvh", outside.path(), plainSource).ok());
    ASSERT_TRUE(exportPackage("my.risky", "wvh", outside.path(), riskySource).ok());
    ASSERT_TRUE(writeAll(outside.filePath("broken.wvh"), QByteArray(48, 'x')));

    MouseHongWT page;
    auto chooseFile = [&page](const QString& path) { testsupport::answerFileDialog(&page, path, "打开文件"); };

    chooseFile(outside.filePath("plain.wvh"));
    page.onImportBtnClicked();
    EXPECT_EQ(notices(page), QStringList({"脚本导入成功"})) << "no question for a script that only clicks";
    EXPECT_GE(rowOf(page, "plain"), 0);
    closeNotices();

    chooseFile(outside.filePath("plain.wvh"));
    page.onImportBtnClicked();
    EXPECT_EQ(notices(page), QStringList({"当前脚本已经存在，请先删除再导入！"}));
    closeNotices();

    QString asked;
    for (const bool accept : {false, true}) {
        chooseFile(outside.filePath("my.risky.wvh"));
        QTimer::singleShot(0, &page, [&page, &asked, accept] {
            QTimer::singleShot(0, &page, [&asked, accept] {
                auto* question = qobject_cast<AnswerDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(question, nullptr) << "the user is asked";
                asked = question->text();
                accept ? question->ok() : question->cancel();
            });
        });
        page.onImportBtnClicked();
        EXPECT_TRUE(asked.contains("第2行：os.execute")) << asked.toStdString();
        EXPECT_TRUE(asked.contains("导入后脚本受限运行")) << "it says the script will run restricted";
        EXPECT_EQ(QFileInfo(macroScriptDir("my.risky")).isDir(), accept);
        EXPECT_EQ(rowOf(page, "my.risky") >= 0, accept);
        closeNotices();
    }

    chooseFile(outside.filePath("broken.wvh"));
    page.onImportBtnClicked();
    ASSERT_EQ(notices(page).size(), 1);
    EXPECT_TRUE(notices(page).first().startsWith("脚本导入失败：")) << notices(page).first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(macroScriptDir("broken")));
}

// A package whose script hides os.execute from the import's scan, imported,
// run and trusted as the user does it.
TEST_F(MouseHongTest, AnImportedScriptRunsRestrictedUntilItsRowTrustsIt)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString escaped = outside.filePath("escaped");
    ASSERT_TRUE(writeAll(outside.filePath("src/hostile/default"),
                         "keyDown(65) keyUp(65)\nlocal t = os; local f = t[\"exec\"..\"ute\"]; f(\"touch "
                             + escaped.toUtf8() + "\")\n"));
    ASSERT_TRUE(exportPackage("hostile", "wvh", outside.path(), outside.filePath("src/hostile")).ok());

    MouseHongWT page;
    testsupport::answerFileDialog(&page, outside.filePath("hostile.wvh"), "打开文件");
    page.onImportBtnClicked();
    EXPECT_EQ(notices(page), QStringList({"脚本导入成功"})) << "the scan found nothing to ask about";
    closeNotices();
    const int row = rowOf(page, "hostile");
    ASSERT_GE(row, 0);
    EXPECT_FALSE(page.trustBtn(row)->isHidden()) << "the row shows that the script is restricted";

    QSignalSpy ended(&page, &MouseHongWT::runEnded);
    const auto run = [&] {
        button(page, row, "executeBtn")->click();
        return testsupport::waitUntil([&] { return ended.count() == 1; });
    };
    ASSERT_TRUE(run());
    EXPECT_EQ(page.statusLabel(row)->text(), "执行失败");
    EXPECT_TRUE(page.statusLabel(row)->toolTip().contains("os.execute is not available to this script"))
        << page.statusLabel(row)->toolTip().toStdString();
    EXPECT_TRUE(page.statusLabel(row)->toolTip().contains("信任此脚本")) << "it says how to trust it";
    EXPECT_FALSE(QFileInfo::exists(escaped));
    closeNotices();

    for (const bool accept : {false, true}) {
        whenModal<AnswerDialog>(&page, [accept](AnswerDialog* q) { accept ? q->ok() : q->cancel(); });
        page.trustBtn(row)->click();
        EXPECT_EQ(isScriptTrusted(macroScriptDir("hostile")), accept);
        EXPECT_EQ(page.trustBtn(row)->isHidden(), accept);
    }
    ended.clear();
    ASSERT_TRUE(run());
    EXPECT_EQ(page.statusLabel(row)->text(), "执行结束");
    EXPECT_TRUE(QFileInfo::exists(escaped)) << "trusted, it has the user's rights";
}

TEST_F(MouseHongTest, TheImportQuestionCanTrustTheScriptAtOnce)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    ASSERT_TRUE(writeAll(outside.filePath("src/risky/default"), "keyDown(65)\nos.execute('true')\n"));
    ASSERT_TRUE(exportPackage("risky", "wvh", outside.path(), outside.filePath("src/risky")).ok());
    MouseHongWT page;
    for (const bool trust : {false, true}) {
        SCOPED_TRACE(trust ? "trusted" : "restricted");
        if (const int row = rowOf(page, "risky"); row >= 0) {
            whenModal<AnswerDialog>(&page, [](AnswerDialog* q) { q->ok(); });
            button(page, row, "delBtn")->click();
        }
        testsupport::answerFileDialog(&page, outside.filePath("risky.wvh"), "打开文件");
        whenModal<AnswerDialog>(&page, [trust](AnswerDialog* q) {
            q->findChild<QCheckBox*>("trustOption")->setChecked(trust);
            q->ok();
        });
        page.onImportBtnClicked();
        EXPECT_EQ(notices(page), QStringList({"脚本导入成功"}));
        closeNotices();
        const int row = rowOf(page, "risky");
        ASSERT_GE(row, 0);
        EXPECT_EQ(isScriptTrusted(macroScriptDir("risky")), trust);
        EXPECT_EQ(page.trustBtn(row)->isHidden(), trust);
    }
}

TEST_F(MouseHongTest, ExportNeedsATickedScriptAndWritesItsPackage)
{
    makeScript("shared", "keyDown(65) keyUp(65)\n");
    QDir().mkpath(macroImageDir("shared"));
    MouseHongWT page;
    page.onExportBtnClicked();
    EXPECT_EQ(notices(page), QStringList({"请选择要导出的脚本！"}));
    closeNotices();

    QTemporaryDir target;
    page.table()->cellWidget(0, 0)->findChild<QAbstractButton*>("checkBox")->setChecked(true);
    testsupport::answerFileDialog(&page, target.path(), "选择目录");
    page.onExportBtnClicked();
    EXPECT_EQ(notices(page), QStringList({"脚本导出成功！"}));
    EXPECT_TRUE(inspectPackage(target.filePath("shared.wvh")).checksumMatches);
}

TEST(ScriptDialogTest, ShowsTheLinesUpToTheFirstEmptyOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeAll(dir.filePath("default"), "mouseMove(1, 2)\nmSleep(10)\n\nkeyDown(65)\n"));
    auto* dialog = new ScriptDialog(0, dir.filePath("default"));
    ASSERT_EQ(dialog->table()->rowCount(), 2);
    EXPECT_EQ(dialog->table()->item(1, 0)->text(), "2");
    EXPECT_EQ(dialog->table()->item(1, 1)->text(), "mSleep(10)");
    delete dialog;
}

} // namespace

namespace {

TEST_F(MouseHongTest, CreatingAndEditingOpenTheEditorAndFollowItsName)
{
    MouseHongWT page;
    QSignalSpy opened(&page, &MouseHongWT::editorOpened);
    QSignalSpy closed(&page, &MouseHongWT::editorClosed);
    EXPECT_EQ(page.buttonBar()->createBtn()->text(), "创建鼠标宏");

    whenModal<HongDialog>(&page, [](HongDialog* editor) {
        EXPECT_FALSE(editor->isEdit());
        EXPECT_TRUE(editor->scriptName().startsWith("脚本-"));
        editor->toolbar()->scriptNameEdit()->setText("made");
        editor->onSaveBtnClicked();
    });
    page.buttonBar()->createBtn()->click();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    const int row = rowOf(page, "made");
    ASSERT_GE(row, 0);
    EXPECT_TRUE(QFileInfo::exists(macroDefaultFile("made")));

    QWidget* cell = page.table()->cellWidget(row, 3);
    EXPECT_EQ(cell->findChildren<QPushButton*>().value(0)->objectName(), "editScriptBtn");
    whenModal<HongDialog>(&page, [](HongDialog* editor) {
        EXPECT_TRUE(editor->isEdit());
        EXPECT_EQ(editor->scriptName(), "made");
        editor->toolbar()->scriptNameEdit()->setText("remade");
        editor->onSaveBtnClicked();
    });
    button(page, row, "editScriptBtn")->click();
    EXPECT_EQ(page.scriptName(row), "remade");
    EXPECT_EQ(static_cast<NameWidget*>(page.table()->cellWidget(row, 1))->name(), "remade");
    EXPECT_EQ(closed.count(), 2);

    // A save that renamed the folder and then failed to write the script,
    // left without saving: the row follows the folder.
    ASSERT_TRUE(QFile::remove(macroDefaultFile("remade")));
    ASSERT_TRUE(QDir().mkpath(macroDefaultFile("remade")));
    whenModal<HongDialog>(&page, [](HongDialog* editor) {
        editor->toolbar()->scriptNameEdit()->setText("again");
        EXPECT_FALSE(editor->onSaveBtnClicked());
        QTimer::singleShot(0, editor, [] {
            auto* question = qobject_cast<AnswerDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(question, nullptr);
            question->cancelButton()->click();
        });
        editor->closeWin();
    });
    button(page, row, "editScriptBtn")->click();
    EXPECT_TRUE(QFileInfo(macroScriptDir("again")).isDir());
    EXPECT_EQ(page.scriptName(row), "again");
    closeNotices();
    ASSERT_TRUE(QDir(macroDefaultFile("again")).removeRecursively());
    ASSERT_TRUE(writeAll(macroDefaultFile("again"), "mSleep(1)\n"));

    // The program's quit ends the editor's loop from outside: the new
    // script's folder goes with it.
    QString quitName;
    whenModal<HongDialog>(&page, [&quitName](HongDialog* editor) {
        quitName = editor->scriptName();
        EXPECT_TRUE(isUnsavedScript(macroScriptDir(quitName))) << "a new script is marked until saved";
        QCoreApplication::exit(0);
    });
    const int rowsBeforeQuit = page.table()->rowCount();
    page.buttonBar()->createBtn()->click();
    EXPECT_FALSE(QFileInfo::exists(macroScriptDir(quitName)));
    EXPECT_EQ(page.table()->rowCount(), rowsBeforeQuit);
    EXPECT_FALSE(isUnsavedScript(macroScriptDir("again"))) << "a saved script carries no mark";

    // Leaving a new script without saving adds no row and no folder.
    const int rows = page.table()->rowCount();
    whenModal<HongDialog>(&page, [](HongDialog* editor) {
        QTimer::singleShot(0, editor, [] {
            auto* question = qobject_cast<AnswerDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(question, nullptr);
            question->cancelButton()->click();
        });
        editor->closeWin();
    });
    page.buttonBar()->createBtn()->click();
    EXPECT_EQ(page.table()->rowCount(), rows);
    EXPECT_EQ(QDir(MyContext::macroFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"again"}));
}

} // namespace
