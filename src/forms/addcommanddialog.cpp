#include "forms/addcommanddialog.h"

#include "commands/hongcodes.h"
#include "commands/osexit.h"
#include "commands/whilebreakobj.h"
#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "forms/clickimgwt.h"
#include "forms/elsewt.h"
#include "forms/getmouseposwt.h"
#include "forms/helpwt.h"
#include "forms/hoverimgwt.h"
#include "forms/ifwt.h"
#include "forms/keyclickwt.h"
#include "forms/mousepressupwt.h"
#include "forms/mousewheelscrollwt.h"
#include "forms/movetowt.h"
#include "forms/msgboxwt.h"
#include "forms/pointertapwt.h"
#include "forms/searchcolorwt.h"
#include "forms/searchimgwt.h"
#include "forms/textinputwt.h"
#include "forms/waitingimgwt.h"
#include "forms/waitingwt.h"
#include "forms/whilewt.h"
#include "widgets/mydialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

AddCommandDialog::AddCommandDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_formArea(new QWidget(this))
    , m_helpBtn(new QPushButton("使用帮助", this))
    , m_okButton(new QPushButton("确定", this))
    , m_cancelButton(new QPushButton("取消", this))
{
    setWindowTitle("添加指令");
    setModal(true);
    setFixedSize(SizePresets::addCommandDialog());
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog{background:white;}");

    auto* formLayout = new QVBoxLayout(m_formArea);
    formLayout->setContentsMargins(0, 0, 0, 0);
    addForm(hong::MoveTo, new MoveToWT);
    addForm(hong::Waiting, new WaitingWT);
    addForm(hong::PointerTap, new PointerTapWT);
    addForm(hong::MousePress, new MousePressUpWT);
    addForm(hong::MouseUp, new MousePressUpWT);
    addForm(hong::KeyClick, new KeyClickWT);
    addForm(hong::KeyPress, new KeyClickWT);
    addForm(hong::KeyUp, new KeyClickWT);
    addForm(hong::TextInput, new TextInputWT);
    addForm(hong::While, new WhileWT);
    addForm(hong::If, new IfWT);
    addForm(hong::Else, new ElseWT);
    addForm(hong::ClickImg, new ClickImgWT);
    addForm(10, new SearchColorWT);
    addForm(hong::GetMousePos, new GetMousePosWT);
    addForm(hong::HoverImg, new HoverImgWT);
    addForm(hong::SearchImg, new SearchImgWT);
    addForm(hong::WaitingImg, new WaitingImgWT);
    addForm(hong::MsgBox, new MsgBoxWT);
    addForm(hong::MouseWheelScroll, new MouseWheelScrollWT);

    m_helpBtn->setCursor(Qt::PointingHandCursor);
    m_helpBtn->setFlat(true);
    m_helpBtn->setStyleSheet("QPushButton{color:red;border:none;background:transparent;}"
                             "QPushButton:hover{text-decoration:underline;}");
    for (QPushButton* button : {m_okButton, m_cancelButton}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(SizePresets::operBtn());
    }
    m_okButton->setStyleSheet("QPushButton{color:white;background:#3C6EFF;border:none;border-radius:6px;}");
    m_cancelButton->setStyleSheet("QPushButton{color:#484848;background:#ECEFF9;border:none;border-radius:6px;}");
    connect(m_helpBtn, &QPushButton::clicked, this, &AddCommandDialog::onHelpBtnClicked);
    connect(m_okButton, &QPushButton::clicked, this, &AddCommandDialog::ok);
    connect(m_cancelButton, &QPushButton::clicked, this, &AddCommandDialog::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_helpBtn);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 24, 25, 20);
    layout->addWidget(m_formArea, 1);
    layout->addLayout(buttons);
}

void AddCommandDialog::addForm(int kind, CommandFormWT* form)
{
    form->setParent(m_formArea);
    form->hide();
    m_formArea->layout()->addWidget(form);
    m_forms.insert(kind, form);
    m_order << kind;
}

void AddCommandDialog::showForm(int kind, const QString& title, const QString& scriptName)
{
    for (CommandFormWT* form : qAsConst(m_forms))
        form->hide();
    m_kind = kind;
    setWindowTitle(title);
    CommandFormWT* current = form(kind);
    if (!current)
        return;
    if (auto* imageForm = qobject_cast<ImgFormWT*>(current))
        imageForm->setScriptName(scriptName);
    current->reset();
    current->show();
}

void AddCommandDialog::fillFrom(int kind, const HongObj* command)
{
    if (CommandFormWT* current = form(kind))
        current->fillFrom(command);
}

HongObj* AddCommandDialog::createCommand(int kind, QObject* parent) const
{
    if (kind == hong::WhileBreak)
        return new WhileBreakObj(parent);
    if (kind == hong::OSExit)
        return new OSExit(parent);
    CommandFormWT* current = form(kind);
    return current ? current->createCommand(kind, parent) : nullptr;
}

void AddCommandDialog::ok()
{
    const CommandFormWT* current = form(m_kind);
    const QString refusal = current ? current->validate() : QString();
    if (!refusal.isEmpty()) {
        MyDialog::showNotice(refusal, this);
        return;
    }
    accept();
}

void AddCommandDialog::cancel()
{
    reject();
}

void AddCommandDialog::onHelpBtnClicked()
{
    HelpWT help(m_kind, this);
    help.exec();
}
