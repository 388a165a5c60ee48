#include "editortest.h"

#include "commands/commandstate.h"
#include "commands/hongobj.h"
#include "context/scriptpaths.h"
#include "targeting/winmode.h"

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

namespace {

using editortest::describe;
using editortest::EditorTest;
using formtest::takeNotices;

class TreeEditing : public EditorTest {
protected:
    QModelIndex topRow(HongDialog& editor, int row) { return editor.treeModel()->index(row, 0); }
    QModelIndex childRow(HongDialog& editor, int row, int child)
    {
        return editor.treeModel()->index(child, 0, topRow(editor, row));
    }
};

// One drop of a palette command: where it goes, relative to the tree as it
// is at that moment, and whether its form is cancelled.
struct Step {
    const char* command;
    std::function<QPoint(HongDialog&)> where;
    bool cancel = false;
};

// The rows of a described tree that carry a command (all but the markers).
int commandRowsIn(const QString& tree)
{
    int count = 0;
    for (const QString& code : tree.split(QRegularExpression("[^0-9]+"), Qt::SkipEmptyParts))
        count += code != "16" && code != "17";
    return count;
}

struct PlacementCase {
    const char* name;
    std::vector<Step> steps;
    const char* tree;
    QStringList notices;
};

TEST_F(TreeEditing, DroppedRowsArePlacedByTheNestingRules)
{
    const auto end = [](HongDialog& e) { return belowAll(e); };
    const auto aboveTop = [](int row) {
        return [row](HongDialog& e) { return above(e, e.treeModel()->index(row, 0)); };
    };
    const auto aboveChild = [](int row, int child) {
        return [row, child](HongDialog& e) {
            return above(e, e.treeModel()->index(child, 0, e.treeModel()->index(row, 0)));
        };
    };
    const auto ontoTop = [](int row) {
        return [row](HongDialog& e) { return onto(e, e.treeModel()->index(row, 0)); };
    };
    const auto ontoDetail = [](int row) {
        return [row](HongDialog& e) { return onto(e, e.treeModel()->index(row, 1)); };
    };
    const std::vector<PlacementCase> cases = {
        {"a condition into the empty tree brings its marker", {{"条件-如果", end}}, "12 17", {}},
        {"between a block and its marker goes inside",
         {{"条件-如果", end}, {"等待", aboveTop(1)}}, "12[1] 17", {}},
        {"after a loop's marker stays at the top level",
         {{"循环", end}, {"鼠标点击", end}, {"等待", aboveTop(2)}}, "11 16 1 2", {}},
        {"the very last row is never nested", {{"循环", end}, {"等待", end}}, "11 16 1", {}},
        {"onto a block row becomes its last child",
         {{"循环", end}, {"等待", ontoTop(0)}, {"鼠标点击", ontoTop(0)}}, "11[1 2] 16", {}},
        {"onto a block's grey detail as onto its row",
         {{"条件-如果", end}, {"等待", ontoDetail(0)}}, "12[1] 17", {}},
        {"the rule holds inside a block: three levels",
         {{"循环", end}, {"条件-如果", aboveTop(1)}, {"等待", aboveChild(0, 1)}}, "11[12[1] 17] 16", {}},
        {"else inside a condition", {{"条件-如果", end}, {"条件-否则", aboveTop(1)}}, "12[13] 17", {}},
        {"else at the top level is refused",
         {{"条件-如果", end}, {"条件-否则", end}}, "12 17", {"否则 的父节点必须是 条件-如果"}},
        {"else inside a loop is refused",
         {{"循环", end}, {"条件-否则", aboveTop(1)}}, "11 16", {"否则 的父节点必须是 条件-如果"}},
        {"a cancelled form leaves the tree as it was",
         {{"循环", end}, {"等待", aboveTop(1), true}}, "11 16", {}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearCommandState();
        auto editor = openEditor(false, "placing");
        for (const Step& step : c.steps) {
            m_cancelForm = step.cancel;
            drop(*editor, step.command, step.where(*editor));
        }
        EXPECT_EQ(describe(*editor->treeModel()), c.tree);
        EXPECT_EQ(takeNotices(), c.notices);
        EXPECT_EQ(editor->noteLabel()->isVisible(), editor->treeModel()->rowCount() == 0);
        // Every row with a key has its command, and no command is left over.
        EXPECT_EQ(commandKeys().size(), commandRowsIn(c.tree));
        editor->treeModel()->clear();
    }
}

TEST_F(TreeEditing, ABlockWithAFirstChildIsExpandedAndElseRowsAreRedWithoutAForm)
{
    auto editor = openEditor(false, "marks");
    EXPECT_TRUE(editor->noteLabel()->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    EXPECT_EQ(editor->noteLabel()->geometry(), editor->tree()->viewport()->rect()) << "the note is the tree's middle";
    drop(*editor, "条件-如果", belowAll(*editor));
    EXPECT_FALSE(editor->noteLabel()->isVisible());
    EXPECT_EQ(m_formsShown, 1);
    drop(*editor, "条件-否则", above(*editor, topRow(*editor, 1)));
    EXPECT_EQ(m_formsShown, 1) << "an else has nothing to fill in";
    EXPECT_TRUE(editor->tree()->isExpanded(topRow(*editor, 0)));
    const QStandardItem* elseRow = editor->treeModel()->itemFromIndex(childRow(*editor, 0, 0));
    EXPECT_EQ(elseRow->foreground().color(), QColor(Qt::red));
    const QStandardItem* marker = editor->treeModel()->item(1, 0);
    EXPECT_EQ(marker->text(), "结束条件");
    EXPECT_EQ(marker->foreground().color(), QColor(Qt::blue));
    EXPECT_FALSE(marker->flags() & Qt::ItemIsDropEnabled);
}

TEST_F(TreeEditing, WindowModeWithoutAWindowRefusesEveryDrop)
{
    auto editor = openEditor(false, "windowless");
    setEditorWinMode(WIN_MODE_WINDOW);
    editorWinInfo().reset();
    drop(*editor, "退出脚本", belowAll(*editor));
    drop(*editor, "等待", belowAll(*editor));
    EXPECT_EQ(describe(*editor->treeModel()), "");
    EXPECT_EQ(m_formsShown, 0);
    EXPECT_EQ(takeNotices(), QStringList({"窗口模式下请先获取窗体！", "窗口模式下请先获取窗体！"}));
}

TEST_F(TreeEditing, DeletingABlockTakesItsChildrenAndMarkerAndFreesVariables)
{
    auto editor = openEditor(false, "deleting");
    drop(*editor, "循环", belowAll(*editor));
    drop(*editor, "鼠标点击", onto(*editor, topRow(*editor, 0)));
    drop(*editor, "获取鼠标当前位置", onto(*editor, topRow(*editor, 0)));
    drop(*editor, "等待", belowAll(*editor));
    ASSERT_EQ(describe(*editor->treeModel()), "11[2 15] 16 1");
    EXPECT_TRUE(variableNames().contains("px"));

    editor->tree()->setCurrentIndex(childRow(*editor, 0, 0));
    editor->onDelActionTriggered();
    EXPECT_EQ(describe(*editor->treeModel()), "11[15] 16 1") << "a child goes alone";

    editor->tree()->setCurrentIndex(topRow(*editor, 1));
    editor->onDelActionTriggered();
    EXPECT_EQ(describe(*editor->treeModel()), "11[15] 16 1") << "a marker is not deleted by itself";

    editor->tree()->setCurrentIndex(topRow(*editor, 0));
    editor->onDelActionTriggered();
    EXPECT_EQ(describe(*editor->treeModel()), "1");
    EXPECT_FALSE(variableNames().contains("px")) << "the deleted child's variables are free again";
    EXPECT_EQ(commandKeys(), QStringList({rowKey(editor->treeModel()->item(0, 0))}));

    editor->tree()->setCurrentIndex(topRow(*editor, 0));
    editor->onDelActionTriggered();
    EXPECT_EQ(describe(*editor->treeModel()), "");
    EXPECT_TRUE(editor->noteLabel()->isVisible());
}

TEST_F(TreeEditing, EditingReplacesTheCommandInItsPlace)
{
    auto editor = openEditor(false, "editing");
    drop(*editor, "循环", belowAll(*editor));
    drop(*editor, "等待", onto(*editor, topRow(*editor, 0)));
    drop(*editor, "鼠标点击", onto(*editor, topRow(*editor, 0)));
    const QModelIndex click = childRow(*editor, 0, 1);
    const QString key = rowKey(editor->treeModel()->itemFromIndex(click));
    const HongObj* before = commandForKey(key);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->attributes().value("x").toInt(), 120);

    editor->tree()->setCurrentIndex(click);
    m_answerer.stop();
    QTimer::singleShot(0, [] {
        auto* form = qobject_cast<AddCommandDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        auto* tap = form->form<PointerTapWT>(hong::PointerTap);
        EXPECT_EQ(tap->xEdit()->text(), "120") << "the form shows the command";
        tap->xEdit()->setText("333");
        form->ok();
    });
    editor->onEditActionTriggered();
    EXPECT_EQ(describe(*editor->treeModel()), "11[1 2] 16");
    const QStandardItem* row = editor->treeModel()->itemFromIndex(childRow(*editor, 0, 1));
    EXPECT_EQ(rowKey(row), key) << "the row keeps its key";
    const HongObj* after = commandForKey(key);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->attributes().value("x").toInt(), 333);
    EXPECT_EQ(row->text(), after->title());
    EXPECT_EQ(editor->treeModel()->itemFromIndex(childRow(*editor, 0, 1).siblingAtColumn(1))->text(),
              after->detail());
}

// Editing a command that owns script variables hands its names back before
// the changed command takes its own: a kept name stays the command's, a
// replaced one is free again for other commands.
TEST_F(TreeEditing, EditingACommandWithVariablesKeepsOrFreesItsNames)
{
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    m_picture = m_dataRoot.filePath("picture.png");
    ASSERT_TRUE(picture.save(m_picture));

    struct Case {
        const char* command;
        int kind;
        std::function<QLineEdit*(AddCommandDialog*)> firstVariable;
        QString newName; // empty: the form is confirmed unchanged
        QStringList names;
    };
    const auto mousePos = [](AddCommandDialog* d) { return d->form<GetMousePosWT>(hong::GetMousePos)->varXEdit(); };
    const auto search = [](AddCommandDialog* d) { return d->form<SearchImgWT>(hong::SearchImg)->varXEdit(); };
    const auto waiting = [](AddCommandDialog* d) { return d->form<WaitingImgWT>(hong::WaitingImg)->varXEdit(); };
    const std::vector<Case> cases = {
        {"获取鼠标当前位置", hong::GetMousePos, mousePos, "", {"px", "py", "v"}},
        {"获取鼠标当前位置", hong::GetMousePos, mousePos, "qx", {"py", "qx", "v"}},
        {"查找图像", hong::SearchImg, search, "", {"sm", "sx", "sy", "v"}},
        {"查找图像", hong::SearchImg, search, "tx", {"sm", "sy", "tx", "v"}},
        {"等待图像", hong::WaitingImg, waiting, "", {"v", "wm", "wx", "wy"}},
        {"等待图像", hong::WaitingImg, waiting, "xx", {"v", "wm", "wy", "xx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " -> " + c.newName.toStdString());
        clearCommandState();
        auto editor = openEditor(false, "variables");
        m_answerer.start();
        drop(*editor, c.command, belowAll(*editor));
        const QString key = rowKey(editor->treeModel()->item(0));
        const QString original = c.firstVariable(editor->commandDialog())->text();

        editor->tree()->setCurrentIndex(topRow(*editor, 0));
        m_answerer.stop();
        bool accepted = false;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<AddCommandDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            if (!c.newName.isEmpty())
                c.firstVariable(form)->setText(c.newName);
            form->ok();
            accepted = !form->isVisible();
            if (!accepted) {
                ADD_FAILURE() << "the form refused: " << takeNotices().join(" | ").toStdString();
                form->cancel();
            }
        });
        editor->onEditActionTriggered();
        ASSERT_TRUE(accepted);

        const HongObj* changed = commandForKey(key);
        ASSERT_NE(changed, nullptr);
        EXPECT_EQ(changed->attributes().value("varX").toString(), c.newName.isEmpty() ? original : c.newName);
        QStringList names = variableNames();
        names.sort();
        EXPECT_EQ(names, c.names);
        if (!c.newName.isEmpty()) {
            EXPECT_TRUE(registerVariable(original)) << "the replaced name is free again";
            EXPECT_FALSE(registerVariable(c.newName));
        }
        editor->treeModel()->clear();
    }
}

TEST_F(TreeEditing, TheContextMenuIsOfferedOnCommandsButNotOnMarkers)
{
    auto editor = openEditor(false, "menu");
    drop(*editor, "循环", belowAll(*editor));
    editor->onItemRightClicked(editor->tree()->visualRect(topRow(*editor, 1)).center());
    EXPECT_FALSE(editor->menu()->isVisible());
    editor->onItemRightClicked(editor->tree()->visualRect(topRow(*editor, 0)).center());
    EXPECT_TRUE(editor->menu()->isVisible());
    EXPECT_EQ(editor->menu()->actions().value(0)->text(), "编辑");
    EXPECT_EQ(editor->menu()->actions().value(1)->text(), "删除");
    EXPECT_TRUE(editor->menu()->actions().value(0)->isEnabled());
    editor->menu()->hide();

    // The script's exit has nothing to edit: it can only be deleted.
    drop(*editor, "退出脚本", belowAll(*editor));
    editor->onItemRightClicked(editor->tree()->visualRect(topRow(*editor, 2)).center());
    ASSERT_TRUE(editor->menu()->isVisible());
    EXPECT_FALSE(editor->menu()->actions().value(0)->isEnabled());
    EXPECT_TRUE(editor->menu()->actions().value(1)->isEnabled());
    editor->menu()->hide();
}

TEST_F(TreeEditing, ThePaletteListsTheCommandKindsByCategory)
{
    auto editor = openEditor(false, "palette");
    const QTreeWidget* palette = editor->palette()->commandTree();
    QStringList seen;
    for (int i = 0; i < palette->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* category = palette->topLevelItem(i);
        EXPECT_FALSE(category->flags() & Qt::ItemIsDragEnabled);
        QStringList codes;
        for (int j = 0; j < category->childCount(); ++j)
            codes << QString::number(category->child(j)->data(0, RowActionRole).toInt());
        seen << category->text(0) + ":" + codes.join(',');
    }
    EXPECT_EQ(seen, QStringList({"鼠标键盘指令:0,1,2,3,4,23,5,6,7,8,15", "图像指令:9,14,18,19",
                                 "条件指令:11,20,12,13", "消息框指令:21", "系统指令:22"}));
}

} // namespace
