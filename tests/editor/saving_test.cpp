#include "editortest.h"

#include "commands/commandstate.h"
#include "commands/generatescript.h"
#include "context/scriptpaths.h"
#include "engine/playscriptthread.h"
#include "library/scriptsettings.h"
#include "platform/winconst.h"
#include "support/waits.h"
#include "targeting/winmode.h"
#include "widgets/mylineedit.h"
#include "targeting/hongdialogtoolbar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

namespace {

using editortest::describe;
using editortest::EditorTest;
using formtest::takeNotices;

class Saving : public EditorTest {
protected:
    QModelIndex topRow(HongDialog& editor, int row) { return editor.treeModel()->index(row, 0); }

    // A loop holding a click, a condition (a wait; else a loop exit: the
    // else row is a divider among the condition's rows, not a block) and a
    // loop exit; then the cursor position. Three levels deep.
    void buildScript(HongDialog& editor)
    {
        drop(editor, "循环", belowAll(editor));
        drop(editor, "鼠标点击", onto(editor, topRow(editor, 0)));
        drop(editor, "条件-如果", onto(editor, topRow(editor, 0)));
        const QModelIndex condition = editor.treeModel()->index(1, 0, topRow(editor, 0));
        drop(editor, "等待", onto(editor, condition));
        drop(editor, "条件-否则", onto(editor, condition));
        drop(editor, "退出循环", onto(editor, editor.treeModel()->index(1, 0, condition)));
        drop(editor, "退出循环", onto(editor, topRow(editor, 0)));
        drop(editor, "获取鼠标当前位置", belowAll(editor));
    }

    static bool exists(const QString& path) { return QFileInfo::exists(path); }
};

TEST_F(Saving, ASavedScriptLoadsBackAndItsLuaRunsOnTheDesktop)
{
    const QString name = "roundTrip";
    QStringList lines;
    {
        auto editor = openEditor(false, name);
        buildScript(*editor);
        ASSERT_EQ(describe(*editor->treeModel()), "11[2 12[1 13 20] 17 20] 16 15");
        lines = generateScript(*editor->treeModel());
        EXPECT_TRUE(editor->onSaveBtnClicked());
        EXPECT_EQ(editor->result(), QDialog::Accepted);
        EXPECT_EQ(editor->scriptName(), name);
    }
    for (const QString& file : {macroTreeFile(name), macroDefaultFile(name), macroSettingsFile(name)})
        EXPECT_TRUE(exists(file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo(macroImageDir(name)).isDir());
    EXPECT_EQ(readScriptSettings(macroSettingsFile(name)).winMode, WIN_MODE_SCREEN);

    auto reopened = openEditor(true, name);
    EXPECT_EQ(describe(*reopened->treeModel()), "11[2 12[1 13 20] 17 20] 16 15");
    EXPECT_EQ(generateScript(*reopened->treeModel()), lines);
    EXPECT_FALSE(reopened->noteLabel()->isVisible());

    PlayScriptThread runner(macroDefaultFile(name), name, 1, 0);
    QSignalSpy errors(&runner, &PlayScriptThread::scriptError);
    runner.start();
    ASSERT_TRUE(runner.wait(testsupport::kWaitMs));
    EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? "" : errors.at(0).at(1).toString().toStdString());
    // The loop ran once: one left click at the point of the form.
    int downs = 0;
    int ups = 0;
    for (const platform::SimEvent& e : sim().log().entries(platform::SimEvent::Kind::Mouse)) {
        downs += (e.flags & platform::MOUSEEVENTF_LEFTDOWN) != 0;
        ups += (e.flags & platform::MOUSEEVENTF_LEFTUP) != 0;
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(sim().simInput().cursorPos(), QPoint(120, 80));
    reopened->treeModel()->clear();
}

TEST_F(Saving, RenamingOntoAnExistingScriptIsRefusedAndWritesNothing)
{
    ASSERT_TRUE(QDir().mkpath(macroScriptDir("taken")));
    auto editor = openEditor(false, "fresh");
    drop(*editor, "等待", belowAll(*editor));
    editor->toolbar()->scriptNameEdit()->setText("taken");
    EXPECT_FALSE(editor->onSaveBtnClicked());
    EXPECT_EQ(takeNotices(), QStringList({"当前脚本名称已经存在！"}));
    EXPECT_TRUE(editor->isVisible()) << "the editor stays open";
    for (const QString& script : {QString("taken"), QString("fresh")}) {
        EXPECT_FALSE(exists(macroTreeFile(script))) << script.toStdString();
        EXPECT_FALSE(exists(macroDefaultFile(script))) << script.toStdString();
        EXPECT_FALSE(exists(macroSettingsFile(script))) << script.toStdString();
    }

    editor->toolbar()->scriptNameEdit()->setText("renamed");
    EXPECT_TRUE(editor->onSaveBtnClicked());
    EXPECT_EQ(editor->scriptName(), "renamed");
    EXPECT_TRUE(exists(macroDefaultFile("renamed")));
    EXPECT_FALSE(exists(macroScriptDir("fresh")));
}

TEST_F(Saving, LeavingANewScriptWithoutSavingRemovesItsFolder)
{
    auto editor = openEditor(false, "abandoned");
    EXPECT_TRUE(QFileInfo(macroScriptDir("abandoned")).isDir()) << "a new script has its folder at once";

    editor->closeWin();
    EXPECT_EQ(m_questions, QStringList({"您是否需要先保存当前脚本再退出？"}));
    EXPECT_TRUE(editor->isVisible()) << "closing the question keeps the editor";

    drop(*editor, "等待", belowAll(*editor));
    // "直接退出", then the changes are not to be kept: the question about
    // them is declined first, then confirmed.
    const auto leave = [](AnswerDialog* q) { q->cancelButton()->click(); };
    const auto decline = [](AnswerDialog* q) { q->cancel(); };
    const auto confirm = [](AnswerDialog* q) { q->ok(); };
    m_answers = {leave, decline};
    m_questions.clear();
    editor->closeWin();
    EXPECT_EQ(m_questions.size(), 2);
    EXPECT_TRUE(editor->isVisible()) << "unsaved changes are kept when the user says so";

    m_answers = {leave, confirm};
    editor->closeWin();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_FALSE(exists(macroScriptDir("abandoned")));
    EXPECT_TRUE(commandKeys().isEmpty());
}

TEST_F(Saving, LeavingAnExistingScriptKeepsItsSavedFiles)
{
    {
        auto editor = openEditor(false, "kept");
        drop(*editor, "等待", belowAll(*editor));
        ASSERT_TRUE(editor->onSaveBtnClicked());
    }
    QFile tree(macroTreeFile("kept"));
    ASSERT_TRUE(tree.open(QIODevice::ReadOnly));
    const QByteArray saved = tree.readAll();
    tree.close();

    auto editor = openEditor(true, "kept");
    editor->tree()->setCurrentIndex(topRow(*editor, 0));
    editor->onDelActionTriggered();
    m_answers = {[](AnswerDialog* q) { q->cancelButton()->click(); }, [](AnswerDialog* q) { q->ok(); }};
    editor->closeWin();
    EXPECT_FALSE(editor->isVisible());
    ASSERT_TRUE(tree.open(QIODevice::ReadOnly));
    EXPECT_EQ(tree.readAll(), saved);
}

TEST_F(Saving, AWindowModeScriptWhoseWindowIsGoneSaysSoAndKeepsItsTitle)
{
    ASSERT_TRUE(QDir().mkpath(macroScriptDir("windowed")));
    ASSERT_TRUE(writeScriptSettings(macroSettingsFile("windowed"),
                                    {{"winMode", 381}, {"topWinClassName", "Gone"}, {"topWinTitleName", "记事本"}}));
    auto editor = openEditor(true, "windowed");
    EXPECT_EQ(editorWinMode(), WIN_MODE_WINDOW);
    EXPECT_EQ(editor->toolbar()->winTitleEdit()->text(), "记事本");
    EXPECT_EQ(editorWinInfo().handle(), 0u);
    const QStringList notices = takeNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains("未找到窗口")) << notices[0].toStdString();
}

} // namespace
