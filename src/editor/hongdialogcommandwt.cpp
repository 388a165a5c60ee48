#include "editor/hongdialogcommandwt.h"

#include "commands/commandrow.h"
#include "commands/hongcodes.h"
#include "context/mycontext.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

struct PaletteEntry {
    const char* text;
    int action;
};

struct PaletteGroup {
    const char* category;
    QList<PaletteEntry> commands;
};

const QList<PaletteGroup>& paletteGroups()
{
    static const QList<PaletteGroup> groups = {
        {"鼠标键盘指令",
         {{"鼠标移动到", hong::MoveTo}, {"等待", hong::Waiting}, {"鼠标点击", hong::PointerTap},
          {"鼠标按下", hong::MousePress}, {"鼠标松开", hong::MouseUp}, {"滚轮滚动", hong::MouseWheelScroll},
          {"按键点击", hong::KeyClick}, {"按键按下", hong::KeyPress}, {"按键松开", hong::KeyUp},
          {"文本输入", hong::TextInput}, {"获取鼠标当前位置", hong::GetMousePos}}},
        {"图像指令",
         {{"点击图像", hong::ClickImg}, {"鼠标悬停在图像上", hong::HoverImg}, {"查找图像", hong::SearchImg},
          {"等待图像", hong::WaitingImg}}},
        {"条件指令",
         {{"循环", hong::While}, {"退出循环", hong::WhileBreak}, {"条件-如果", hong::If}, {"条件-否则", hong::Else}}},
        {"消息框指令", {{"弹出消息框", hong::MsgBox}}},
        {"系统指令", {{"退出脚本", hong::OSExit}}},
    };
    return groups;
}

} // namespace

HongDialogCommandWT::HongDialogCommandWT(QWidget* parent)
    : QWidget(parent)
    , m_commandTree(new QTreeWidget(this))
{
    setAutoFillBackground(true);
    setStyleSheet("HongDialogCommandWT{background:white;}");
    m_commandTree->setObjectName("commandTree");
    m_commandTree->setFont(MyContext::normalFont());
    m_commandTree->header()->hide();
    m_commandTree->setColumnCount(1);
    m_commandTree->setDragEnabled(true);
    m_commandTree->setDragDropMode(QAbstractItemView::DragOnly);
    m_commandTree->setDefaultDropAction(Qt::CopyAction);
    m_commandTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_commandTree->setEditTriggers(QAbstractItemView::NoEditTriggers);

    for (const PaletteGroup& group : paletteGroups()) {
        auto* category = new QTreeWidgetItem(m_commandTree, {QString::fromUtf8(group.category)});
        category->setFlags(category->flags() & ~Qt::ItemIsDragEnabled);
        for (const PaletteEntry& entry : group.commands) {
            auto* command = new QTreeWidgetItem(category, {QString::fromUtf8(entry.text)});
            command->setData(0, RowActionRole, entry.action);
        }
    }
    m_commandTree->expandAll();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_commandTree);
}
