#include "editor/hongdialog.h"

#include "commands/commandrow.h"
#include "commands/commandstate.h"
#include "commands/generatescript.h"
#include "commands/hongcodes.h"
#include "commands/hongobj.h"
#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "context/unsavedscript.h"
#include "editor/dragdroptreewt.h"
#include "editor/hongdialogcommandwt.h"
#include "editor/rowplacement.h"
#include "forms/addcommanddialog.h"
#include "hooks/globalhooks.h"
#include "storage/scriptnames.h"
#include "storage/scriptsettings.h"
#include "storage/scriptstorage.h"
#include "platform/platform.h"
#include "editor/hongdialogtoolbar.h"
#include "targeting/wininfo.h"
#include "targeting/winmode.h"
#include "widgets/answerdialog.h"
#include "widgets/closebtn.h"
#include "widgets/mycombobox.h"
#include "widgets/mydialog.h"
#include "widgets/mylineedit.h"
#include "widgets/operbtn.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// A press this far from the top moves the dialog.
constexpr int kHeaderDragHeight = 60;

QSize dialogSize()
{
    return MyContext::isSmallScreen() ? QSize(1000, 640) : QSize(1150, 760);
}

// Commands without settings: dropping them opens no form.
bool hasForm(int action)
{
    return action != hong::WhileBreak && action != hong::Else && action != hong::OSExit;
}

// Drops the commands of a row and of the rows below it, with their
// variables, so that deleted commands hold no names any more.
void discardCommands(const QStandardItem* item)
{
    for (const QStandardItem* child : childRows(item))
        discardCommands(child);
    if (HongObj* command = takeCommand(rowKey(item))) {
        command->releaseVariables();
        delete command;
    }
}

QStandardItem* levelOf(QStandardItemModel* model, QStandardItem* parentItem)
{
    return parentItem ? parentItem : model->invisibleRootItem();
}

} // namespace

HongDialog::HongDialog(bool isEdit, const QString& scriptName, QWidget* parent)
    : QDialog(parent)
    , m_isEdit(isEdit)
    , m_scriptName(scriptName)
    , m_model(new QStandardItemModel(0, 2, this))
    , m_tree(new DragDropTreeWT(m_model, this))
    , m_palette(new HongDialogCommandWT(this))
    , m_toolbar(nullptr)
    , m_commandDialog(nullptr)
    , m_menu(new QMenu(this))
    , m_noteLabel(new QLabel("拖拽指令到此区域", m_tree->viewport()))
{
    setObjectName("hongDialog");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(dialogSize());
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog#hongDialog{background:#F5F7FA;}");

    clearCommandState();
    m_toolbar = new HongDialogToolbar(this);
    m_commandDialog = new AddCommandDialog(this);
    if (!QDir().mkpath(macroImageDir(m_scriptName)))
        qWarning() << "cannot create the image folder of" << m_scriptName;
    if (!m_isEdit && !markUnsavedScript(m_scriptName))
        qWarning() << "cannot mark the new script" << m_scriptName << "as unsaved";

    m_tree->setFont(MyContext::normalFont());
    m_tree->setColumnWidth(0, 300);
    m_noteLabel->setObjectName("noteLabel");
    m_noteLabel->setAlignment(Qt::AlignCenter);
    m_noteLabel->setStyleSheet("QLabel{color:gray;}");
    // The note covers the tree's visible area at every size, its text in the
    // middle; the pointer's presses and drags go to the tree below it.
    m_noteLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* noteLayout = new QVBoxLayout(m_tree->viewport());
    noteLayout->setContentsMargins(0, 0, 0, 0);
    noteLayout->addWidget(m_noteLabel);
    m_palette->setFixedWidth(MyContext::isSmallScreen() ? 220 : 260);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(15, 0, 15, 15);
    body->setSpacing(15);
    body->addWidget(m_palette);
    body->addWidget(m_tree, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(m_toolbar);
    layout->addLayout(body, 1);

    m_editAction = m_menu->addAction("编辑");
    QAction* remove = m_menu->addAction("删除");

    if (m_isEdit) {
        openExisting();
    } else {
        editorWinInfo().reset();
        m_toolbar->setWinMode(WIN_MODE_SCREEN);
    }
    m_toolbar->scriptNameEdit()->setText(m_scriptName);
    updateNoteLabel();

    connect(m_tree, &DragDropTreeWT::dropItem, this, &HongDialog::onTreeDropItem, Qt::QueuedConnection);
    connect(m_tree, &DragDropTreeWT::dragEnter, this, &HongDialog::onTreeDragEnter);
    connect(m_tree, &DragDropTreeWT::dragLeave, this, &HongDialog::onTreeDragLeave);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &HongDialog::onItemRightClicked);
    connect(m_editAction, &QAction::triggered, this, &HongDialog::onEditActionTriggered);
    connect(remove, &QAction::triggered, this, &HongDialog::onDelActionTriggered);
    connect(m_toolbar->saveBtn(), &QPushButton::clicked, this, &HongDialog::onSaveBtnClicked);
    // Choices in the mode bar are changes as much as the tree's.
    connect(m_toolbar->modeCombo(), qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { m_modified = true; });
    connect(m_toolbar->winTitleEdit(), &QLineEdit::textChanged, this, [this] { m_modified = true; });
    connect(m_toolbar->scriptNameEdit(), &QLineEdit::textEdited, this, [this] { m_modified = true; });
}

QWidget* HongDialog::buildHeader()
{
    auto* header = new QWidget(this);
    header->setObjectName("hongDialogHeader");
    header->setFixedHeight(kHeaderDragHeight);
    header->setAttribute(Qt::WA_StyledBackground, true);
    header->setStyleSheet("QWidget#hongDialogHeader{background:white;}");
    auto* title = new QLabel("创建鼠标宏", header);
    title->setObjectName("titleLabel");
    title->setFont(MyContext::normalFont());
    auto* close = new CloseBtn(header);
    close->setObjectName("closeBtn");
    connect(close, &QPushButton::clicked, this, &HongDialog::closeWin);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(20, 0, 10, 0);
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(close);
    return header;
}

void HongDialog::openExisting()
{
    if (QFileInfo::exists(macroTreeFile(m_scriptName))) {
        QString error;
        if (!loadTree(m_scriptName, *m_model, this, &error))
            notice("脚本指令读取失败：" + error);
        m_model->setColumnCount(2);
    }
    const ScriptSettings settings = readScriptSettings(macroSettingsFile(m_scriptName));
    const int mode = settings.winMode == 0 ? WIN_MODE_SCREEN : settings.winMode;
    editorWinInfo().reset();
    m_toolbar->setWinMode(mode == WIN_MODE_WINDOW ? WIN_MODE_WINDOW : WIN_MODE_SCREEN);
    if (mode == WIN_MODE_WINDOW)
        bindSavedWindow(settings.topWinClassName, settings.topWinTitleName);
}

void HongDialog::bindSavedWindow(const QString& className, const QString& title)
{
    WinInfo& target = editorWinInfo();
    target.setClassName(className);
    target.setTitle(title);
    const platform::WindowHandle handle = platform::current().windows().findWindow(className, title);
    target.setHandle(handle);
    m_toolbar->setWinTitle(title);
    if (handle == 0)
        notice("未找到窗口“" + title + "”，请打开该窗口后重新拖动准星获取窗体。");
}

void HongDialog::updateNoteLabel()
{
    m_noteLabel->setVisible(m_model->rowCount() == 0);
}

void HongDialog::notice(const QString& text)
{
    MyDialog::showNotice(text, this);
}

void HongDialog::removeRow(QStandardItem* parentItem, int index)
{
    levelOf(m_model, parentItem)->removeRow(index);
    updateNoteLabel();
}

void HongDialog::onTreeDropItem(QStandardItem* parentItem, QStandardItem* item, int itemIndex)
{
    const int action = rowAction(item);
    const QString text = item->text();
    if (editorWinMode() == WIN_MODE_WINDOW && editorWinInfo().handle() == 0) {
        notice("窗口模式下请先获取窗体！");
        removeRow(parentItem, itemIndex);
        return;
    }
    if (hasForm(action)) {
        m_commandDialog->showForm(action, text, m_scriptName);
        if (m_commandDialog->exec() != QDialog::Accepted) {
            removeRow(parentItem, itemIndex);
            return;
        }
    }
    HongObj* command = m_commandDialog->createCommand(action, this);
    if (!command) {
        removeRow(parentItem, itemIndex);
        return;
    }

    // The drop brought only the palette's text and code; the command's own
    // row takes its place.
    QStandardItem* level = levelOf(m_model, parentItem);
    level->removeRow(itemIndex);
    level->insertRow(itemIndex, commandRow(command));
    QStandardItem* row = level->child(itemIndex, 0);
    const QString key = rowKey(row);
    if (!placeDroppedRow(*m_model, parentItem, row, itemIndex)) {
        if (HongObj* refused = takeCommand(key)) {
            refused->releaseVariables();
            delete refused;
        }
        notice("否则 的父节点必须是 条件-如果");
        updateNoteLabel();
        return;
    }
    if (QStandardItem* block = row->parent(); block && isBlockAction(rowAction(block)) && block->rowCount() > 0)
        m_tree->expand(block->index());
    m_modified = true;
    updateNoteLabel();
}

void HongDialog::onEditActionTriggered(bool)
{
    QStandardItem* item = m_tree->currentItem();
    if (!item)
        return;
    const QString key = rowKey(item);
    HongObj* command = commandForKey(key);
    if (!command)
        return;
    const int action = rowAction(item);
    if (!hasForm(action))
        return;
    m_commandDialog->showForm(action, item->text(), m_scriptName);
    m_commandDialog->fillFrom(action, command);
    if (m_commandDialog->exec() != QDialog::Accepted)
        return;
    // The new command registers its variables; the old one's go first so
    // that keeping a name is no conflict with itself.
    command->releaseVariables();
    HongObj* changed = m_commandDialog->createCommand(action, this);
    if (!changed)
        return;
    item->setText(changed->title());
    if (QStandardItem* detail = levelOf(m_model, item->parent())->child(item->row(), 1))
        detail->setText(changed->detail());
    insertCommand(key, changed);
    m_modified = true;
}

void HongDialog::onDelActionTriggered(bool)
{
    QStandardItem* item = m_tree->currentItem();
    if (!item || isEndMarkerAction(rowAction(item)))
        return;
    QStandardItem* level = levelOf(m_model, item->parent());
    const int index = item->row();
    const bool block = isBlockAction(rowAction(item));
    discardCommands(item);
    level->removeRow(index);
    if (block && index < level->rowCount()) {
        if (const QStandardItem* next = level->child(index, 0); next && isEndMarkerAction(rowAction(next)))
            level->removeRow(index);
    }
    m_modified = true;
    updateNoteLabel();
}

void HongDialog::onItemRightClicked(const QPoint& pos)
{
    const QModelIndex index = m_tree->indexAt(pos);
    if (index.isValid())
        m_tree->setCurrentIndex(index);
    const QStandardItem* item = m_tree->currentItem();
    if (!item || isEndMarkerAction(rowAction(item)))
        return;
    // An else, a loop's exit and the script's exit have nothing to edit.
    m_editAction->setEnabled(hasForm(rowAction(item)));
    m_menu->popup(m_tree->viewport()->mapToGlobal(pos));
}

void HongDialog::onTreeDragEnter()
{
    m_noteLabel->hide();
}

void HongDialog::onTreeDragLeave()
{
    updateNoteLabel();
}

bool HongDialog::onSaveBtnClicked(bool)
{
    QDir().mkpath(macroImageDir(m_scriptName));
    const QString newName = m_toolbar->scriptNameEdit()->text();
    if (newName != m_scriptName) {
        switch (renameMacroScript(m_scriptName, newName)) {
        case ScriptRename::Unchanged:
        case ScriptRename::Renamed:
            break;
        case ScriptRename::NameTaken:
            notice(ScriptNameTakenText);
            return false;
        case ScriptRename::InvalidName:
            notice("请输入有效的脚本名称！");
            return false;
        case ScriptRename::NameTooLong:
            notice(scriptNameTooLongText());
            return false;
        case ScriptRename::MoveFailed:
            notice("脚本重命名失败，请关闭占用脚本文件夹的程序后重试！");
            return false;
        }
        m_scriptName = newName;
    }

    QString error;
    const WinInfo& target = editorWinInfo();
    // Without a picked window the names are empty, and written so: a null
    // text would take the keys out of the file instead.
    const auto text = [](const QString& value) { return value.isNull() ? QStringLiteral("") : value; };
    const QVariantMap settings{{singkey::WinMode, editorWinMode()},
                               {singkey::TopWinClassName, text(target.className())},
                               {singkey::TopWinTitleName, text(target.title())}};
    if (!saveTreeFile(m_scriptName, *m_model, &error)
        || !saveScriptFile(m_scriptName, generateScript(*m_model), &error)
        || !writeScriptSettings(macroSettingsFile(m_scriptName), settings, &error)) {
        // Everything stays in the editor, so the user can try again.
        qWarning().noquote() << "saving script" << m_scriptName << "failed:" << error;
        notice("脚本保存失败：" + error);
        return false;
    }
    clearUnsavedMark(m_scriptName);
    leave();
    accept();
    return true;
}

void HongDialog::closeWin()
{
    AnswerDialog question("您是否需要先保存当前脚本再退出？", this);
    question.okButton()->setText("保存并退出");
    question.cancelButton()->setText("直接退出");
    bool discard = false;
    connect(question.cancelButton(), &QPushButton::clicked, this, [&discard] { discard = true; });
    if (question.exec() == QDialog::Accepted) {
        onSaveBtnClicked();
        return;
    }
    if (!discard)
        return;
    if (m_modified) {
        AnswerDialog confirm("当前脚本的修改尚未保存，确定放弃这些修改吗？", this);
        if (confirm.exec() != QDialog::Accepted)
            return;
    }
    if (!m_isEdit && !QDir(macroScriptDir(m_scriptName)).removeRecursively())
        qWarning() << "cannot remove the unsaved script folder" << m_scriptName;
    leave();
    QDialog::reject();
}

void HongDialog::reject()
{
    closeWin();
}

void HongDialog::leave()
{
    if (isMouseHookInstalled(MouseHook::Hong))
        removeMouseHook(MouseHook::Hong);
    clearCommandState();
}

void HongDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->pos().y() < kHeaderDragHeight && event->pos().x() >= 0
        && event->pos().x() <= width()) {
        m_moving = true;
        m_moveOffset = event->globalPos() - frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(event);
}

void HongDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_moving && (event->buttons() & Qt::LeftButton))
        move(event->globalPos() - m_moveOffset);
    QDialog::mouseMoveEvent(event);
}

void HongDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_moving = false;
    QDialog::mouseReleaseEvent(event);
}
