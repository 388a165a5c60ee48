#include "pickers/gethwndwindialog.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "pickers/getwininfowt.h"
#include "pickers/picknotice.h"
#include "widgets/mydialog.h"
#include "widgets/mylineedit.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

GetHWNDWinDialog::GetHWNDWinDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_winTitleEdit(new MyLineEdit(this))
    , m_getWinBtn(new QPushButton(QIcon(":/icons/icons/crosshair.png"), "拖动准星", this))
    , m_okButton(new QPushButton("确定", this))
    , m_cancelButton(new QPushButton("取消", this))
{
    setWindowTitle("获取后台连点窗口");
    setModal(true);
    setFixedSize(SizePresets::getHWNDWinDialog());
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog{background:white;}");

    m_winTitleEdit->setReadOnly(true);
    m_winTitleEdit->setPlaceholderText("拖动准星获取连点窗口");
    m_getWinBtn->setCursor(Qt::CrossCursor);
    m_getWinBtn->setFixedHeight(SizePresets::operBtn().height());
    m_getWinBtn->setStyleSheet("QPushButton{border:1px solid #027DF0;border-radius:5px;color:#027DF0;"
                               "background:white;padding:0 10px;}");
    for (QPushButton* button : {m_okButton, m_cancelButton}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(SizePresets::operBtn());
    }
    m_okButton->setStyleSheet("QPushButton{color:white;background:#3C6EFF;border:none;border-radius:6px;}");
    m_cancelButton->setStyleSheet("QPushButton{color:#484848;background:#ECEFF9;border:none;border-radius:6px;}");

    connect(m_getWinBtn, &QPushButton::pressed, this, &GetHWNDWinDialog::onGetWinBtnPressed);
    connect(m_okButton, &QPushButton::clicked, this, &GetHWNDWinDialog::ok);
    connect(m_cancelButton, &QPushButton::clicked, this, &GetHWNDWinDialog::cancel);

    auto* row = new QHBoxLayout;
    auto* label = new QLabel("窗口名称：", this);
    label->setFont(MyContext::normalFont());
    row->addWidget(label);
    row->addWidget(m_winTitleEdit, 1);
    row->addWidget(m_getWinBtn);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 25, 25, 20);
    layout->addLayout(row);
    layout->addStretch();
    layout->addLayout(buttons);
}

void GetHWNDWinDialog::onGetWinBtnPressed()
{
    GetWinInfoWT overlay(this);
    if (!overlay.pick(MouseHook::GetHWNDWin, &m_winInfo, m_winTitleEdit))
        noticePickUnavailable(this);
    m_getWinBtn->setDown(false);
}

void GetHWNDWinDialog::ok()
{
    if (m_winTitleEdit->text().isEmpty()) {
        MyDialog::showNotice("请先拖拉准星获取窗口！", this);
        return;
    }
    accept();
    close();
}

void GetHWNDWinDialog::cancel()
{
    close();
}
