#include "editortest.h"

#include "commands/commandstate.h"
#include "commands/generatescript.h"
#include "context/scriptpaths.h"
#include "engine/playscriptthread.h"
#include "storage/scriptsettings.h"
#include "packages/scripttrust.h"
#include "platform/winconst.h"
#include "support/waits.h"
#include "targeting/winmode.h"
#include "widgets/mylineedit.h"
#include "editor/hongdialogtoolbar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QSettings>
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
    const QSettings ini(macroSettingsFile(name), QSettings::IniFormat);
    EXPECT_EQ(ini.value("winMode").toInt(), WIN_MODE_SCREEN);
    for (const char* key : {"topWinClassName", "topWinTitleName"}) {
        EXPECT_TRUE(ini.contains(key)) << key;
        EXPECT_EQ(ini.value(key).toString(), "") << key;
    }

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

// What the simulated desktop saw, one short word each: pointer motions in
// pixels, buttons, wheel turns, keys, typed characters, the clipboard and
// message boxes.
QStringList desktopEvents(platform::SimDesktop& desktop)
{
    using namespace platform;
    const QSize screen(1920, 1080);
    QStringList events;
    for (const SimEvent& e : desktop.log().entries()) {
        switch (e.kind) {
        case SimEvent::Kind::Mouse: {
            QStringList parts;
            if (e.flags & MOUSEEVENTF_MOVE)
                parts << QString("move %1,%2")
                             .arg(qRound(e.dx * double(screen.width()) / 65536))
                             .arg(qRound(e.dy * double(screen.height()) / 65536));
            if (e.flags & MOUSEEVENTF_LEFTDOWN)
                parts << "left down";
            if (e.flags & MOUSEEVENTF_LEFTUP)
                parts << "left up";
            if (e.flags & MOUSEEVENTF_WHEEL)
                parts << QString("wheel %1").arg(e.data);
            events << parts.join(' ');
            break;
        }
        case SimEvent::Kind::Key:
            if (!(e.flags & KEYEVENTF_UNICODE))
                events << QString((e.flags & KEYEVENTF_KEYUP) ? "key up %1" : "key down %1").arg(e.vk);
            else if (!(e.flags & KEYEVENTF_KEYUP))
                events << "type " + QString(QChar(e.scan));
            break;
        case SimEvent::Kind::Clipboard:
            events << "clipboard " + e.text;
            break;
        case SimEvent::Kind::MessageBox:
            events << "message " + e.text;
            break;
        case SimEvent::Kind::SetCursorPos:
            events << QString("cursor %1,%2").arg(e.x).arg(e.y);
            break;
        default:
            break;
        }
    }
    return events;
}

// Every command kind of the palette, nested three levels deep: a loop of
// two rounds holds a press, a release, a condition (a key click and a
// condition holding a key press and release; else a text input) and a wheel
// turn; an endless loop holds a wait and its exit; a click, the image
// commands, a text input, a message box and the script's exit follow, and a
// move after the exit that must never happen.
TEST_F(Saving, EveryCommandKindSavesLoadsAndRunsOnTheDesktop)
{
    // A picture on the simulated screen and the same part of it as a file.
    QImage screen(1920, 1080, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < screen.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(screen.scanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = 0xff000000u | (seed >> 8);
        }
    }
    sim().simScreen().setImage(screen);
    m_picture = m_dataRoot.filePath("part.png");
    ASSERT_TRUE(screen.copy(600, 400, 40, 30).save(m_picture));

    // The conditions compare the cursor's position, stored after the move.
    const auto condition = [this](const QString& variable) {
        m_nextFill = [variable](AddCommandDialog* dialog) {
            QWidget* row = dialog->form<IfWT>(hong::If)->conditionRows().value(0);
            auto* first = row->findChild<QComboBox*>("firstComb");
            first->setCurrentIndex(first->findText(variable));
            auto* oper = row->findChild<QComboBox*>("secComb");
            oper->setCurrentIndex(oper->findData(hong::OperEqual));
            row->findChild<QLineEdit*>("thirdEdit")->setText("100");
        };
    };
    const QString name = "everyKind";
    const QString expectedTree = "0 15 11[3 4 12[5 12[6 7] 17 13 8] 17 23] 16 11[1 20] 16 2 9 14 18 19 8 21 22 0";
    QStringList lines;
    {
        auto editor = openEditor(false, name);
        const auto top = [&](int row) { return editor->treeModel()->index(row, 0); };
        drop(*editor, "鼠标移动到", belowAll(*editor));
        drop(*editor, "获取鼠标当前位置", belowAll(*editor));
        m_nextFill = [](AddCommandDialog* dialog) {
            auto* form = dialog->form<WhileWT>(hong::While);
            form->timesCom()->setCurrentIndex(1);
            form->countEdit()->setText("2");
        };
        drop(*editor, "循环", belowAll(*editor));
        drop(*editor, "循环", belowAll(*editor));
        for (const char* command : {"鼠标点击", "点击图像", "鼠标悬停在图像上", "查找图像", "等待图像", "文本输入",
                                    "弹出消息框", "退出脚本"})
            drop(*editor, command, belowAll(*editor));
        m_nextFill = [](AddCommandDialog* dialog) {
            auto* form = dialog->form<MoveToWT>(hong::MoveTo);
            form->typeCom()->setCurrentIndex(form->typeCom()->findData(hong::PosFixed));
            form->xEdit()->setText("5");
            form->yEdit()->setText("5");
        };
        drop(*editor, "鼠标移动到", belowAll(*editor));
        ASSERT_EQ(describe(*editor->treeModel()), "0 15 11 16 11 16 2 9 14 18 19 8 21 22 0");

        drop(*editor, "等待", onto(*editor, top(4)));
        drop(*editor, "退出循环", onto(*editor, top(4)));
        drop(*editor, "鼠标按下", onto(*editor, top(2)));
        drop(*editor, "鼠标松开", onto(*editor, top(2)));
        condition("px");
        drop(*editor, "条件-如果", onto(*editor, top(2)));
        const QModelIndex outer = editor->treeModel()->index(2, 0, top(2));
        drop(*editor, "按键点击", onto(*editor, outer));
        condition("py");
        drop(*editor, "条件-如果", onto(*editor, outer));
        const QModelIndex inner = editor->treeModel()->index(1, 0, outer);
        drop(*editor, "按键按下", onto(*editor, inner));
        drop(*editor, "按键松开", onto(*editor, inner));
        drop(*editor, "条件-否则", onto(*editor, outer));
        drop(*editor, "文本输入", onto(*editor, outer));
        drop(*editor, "滚轮滚动", onto(*editor, top(2)));
        ASSERT_EQ(describe(*editor->treeModel()), expectedTree);
        EXPECT_TRUE(takeNotices().isEmpty());

        // Every kind the palette offers is in the tree.
        QSet<int> inTree;
        std::function<void(const QStandardItem*)> collect = [&](const QStandardItem* item) {
            inTree << rowAction(item);
            for (const QStandardItem* child : childRows(item))
                collect(child);
        };
        for (const QStandardItem* item : topLevelRows(*editor->treeModel()))
            collect(item);
        QTreeWidget* palette = editor->palette()->commandTree();
        for (int group = 0; group < palette->topLevelItemCount(); ++group) {
            for (int i = 0; i < palette->topLevelItem(group)->childCount(); ++i) {
                const QTreeWidgetItem* command = palette->topLevelItem(group)->child(i);
                EXPECT_TRUE(inTree.contains(command->data(0, RowActionRole).toInt())) << command->text(0).toStdString();
            }
        }

        lines = generateScript(*editor->treeModel());
        ASSERT_TRUE(editor->onSaveBtnClicked());
    }

    auto reopened = openEditor(true, name);
    EXPECT_EQ(describe(*reopened->treeModel()), expectedTree);
    EXPECT_EQ(generateScript(*reopened->treeModel()), lines);
    reopened->treeModel()->clear();

    const QStringList round = {"left down", "left up", "key down 65", "key up 65", "key down 66", "key up 66",
                               "wheel -360"};
    QStringList expected = {"move 100,100"};
    expected << round << round;
    expected << "move 120,80" << "left down left up";
    // The picture's centre is clicked, then hovered; the text is typed into
    // what is under the pointer after a click there, and the clipboard is
    // left alone. The else branch did not run, and nothing ran after the
    // exit.
    expected << "move 620,415" << "left down left up" << "move 620,415";
    expected << "left down left up" << "type 你" << "type 好";
    expected << "message 完成";
    // What the editor writes needs nothing that a restricted script lacks.
    for (const bool restricted : {false, true}) {
        SCOPED_TRACE(restricted ? "restricted" : "trusted");
        sim().log().clear();
        PlayScriptThread runner(macroDefaultFile(name), name, 1, 0);
        runner.setRestricted(restricted, "restricted in this test");
        QSignalSpy errors(&runner, &PlayScriptThread::scriptError);
        runner.start();
        ASSERT_TRUE(runner.wait(testsupport::kWaitMs));
        EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? "" : errors.at(0).at(1).toString().toStdString());
        EXPECT_EQ(desktopEvents(sim()), expected);
    }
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

// A condition typed into a form is code too: whether a script is trusted
// follows the script through every save, not how its lines were made.
TEST_F(Saving, AnImportedScriptStaysRestrictedThroughSavesAndRenames)
{
    {
        auto editor = openEditor(false, "imported");
        drop(*editor, "等待", belowAll(*editor));
        ASSERT_TRUE(editor->onSaveBtnClicked());
    }
    EXPECT_TRUE(isScriptTrusted(macroScriptDir("imported"))) << "made here";
    ASSERT_TRUE(setScriptTrusted(macroScriptDir("imported"), false));

    auto editor = openEditor(true, "imported");
    drop(*editor, "等待", belowAll(*editor));
    ASSERT_TRUE(editor->onSaveBtnClicked());
    EXPECT_FALSE(isScriptTrusted(macroScriptDir("imported")));

    auto renamed = openEditor(true, "imported");
    renamed->toolbar()->scriptNameEdit()->setText("moved");
    ASSERT_TRUE(renamed->onSaveBtnClicked());
    ASSERT_TRUE(QFileInfo(macroScriptDir("moved")).isDir());
    EXPECT_FALSE(isScriptTrusted(macroScriptDir("moved")));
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
