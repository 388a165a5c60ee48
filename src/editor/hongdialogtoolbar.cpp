#include "editor/hongdialogtoolbar.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "pickers/getwininfowt.h"
#include "pickers/picknotice.h"
#include "widgets/scriptnamevalidator.h"
#include "targeting/winmode.h"
#include "widgets/mycombobox.h"
#include "widgets/mylineedit.h"
#include "widgets/operbtn.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

HongDialogToolbar::HongDialogToolbar(QWidget* parent)
    : QWidget(parent)
    , m_modeCombo(new MyComboBox(this))
    , m_winTitleLabel(new QLabel("窗口名称：", this))
    , m_winTitleEdit(new MyLineEdit(this))
    , m_getWinBtn(new QPushButton(QIcon(":/icons/icons/crosshair.png"), "拖动准星", this))
    , m_scriptNameEdit(new MyLineEdit(this))
    , m_saveBtn(new OperBtn(QIcon(), "保存脚本", this))
{
    setFont(MyContext::normalFont());
    auto* modeLabel = new QLabel("模式：", this);
    m_modeCombo->addItem("默认模式", WIN_MODE_SCREEN);
    m_modeCombo->addItem("窗口模式", WIN_MODE_WINDOW);
    m_modeCombo->setFixedWidth(SizePresets::operBtn().width() + 40);

    m_winTitleEdit->setReadOnly(true);
    m_winTitleEdit->setPlaceholderText("拖动准星获取窗口");
    m_winTitleEdit->setMinimumWidth(SizePresets::listNameColumn().width() - 60);
    m_getWinBtn->setCursor(Qt::CrossCursor);
    m_getWinBtn->setFixedHeight(SizePresets::operBtn().height());
    m_getWinBtn->setStyleSheet("QPushButton{border:1px solid #027DF0;border-radius:5px;color:#027DF0;"
                               "background:white;padding:0 10px;}");

    auto* nameLabel = new QLabel("脚本名称：", this);
    m_scriptNameEdit->setValidator(new ScriptNameValidator(m_scriptNameEdit));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 10, 15, 10);
    layout->setSpacing(10);
    layout->addWidget(modeLabel);
    layout->addWidget(m_modeCombo);
    layout->addSpacing(10);
    layout->addWidget(m_winTitleLabel);
    layout->addWidget(m_winTitleEdit, 1);
    layout->addWidget(m_getWinBtn);
    layout->addStretch();
    layout->addWidget(nameLabel);
    layout->addWidget(m_scriptNameEdit);
    layout->addWidget(m_saveBtn);

    // The bar opens in whole-screen mode; the editor state is the editor's to
    // set, so only the row is hidden here.
    m_winTitleLabel->hide();
    m_winTitleEdit->hide();
    m_getWinBtn->hide();
    connect(m_modeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HongDialogToolbar::onWinModeCurrentIndexChanged);
    connect(m_getWinBtn, &QPushButton::pressed, this, &HongDialogToolbar::onGetWinBtnPressed);
}

void HongDialogToolbar::setWinMode(int mode)
{
    const int index = m_modeCombo->findData(mode);
    if (index < 0)
        return;
    if (index == m_modeCombo->currentIndex())
        onWinModeCurrentIndexChanged(index);
    else
        m_modeCombo->setCurrentIndex(index);
}

void HongDialogToolbar::setWinTitle(const QString& title)
{
    m_winTitleEdit->setText(title);
    m_winTitleEdit->setCursorPosition(0);
}

bool HongDialogToolbar::isWindowRowShown() const
{
    return !m_winTitleEdit->isHidden();
}

void HongDialogToolbar::onWinModeCurrentIndexChanged(int index)
{
    const int mode = m_modeCombo->itemData(index).toInt();
    if (mode == WIN_MODE_SCREEN) {
        m_winTitleLabel->hide();
        m_winTitleEdit->hide();
        m_getWinBtn->hide();
        setEditorWinMode(WIN_MODE_SCREEN);
    } else if (mode == WIN_MODE_WINDOW) {
        m_winTitleEdit->clear();
        m_winTitleLabel->show();
        m_winTitleEdit->show();
        m_getWinBtn->show();
        setEditorWinMode(WIN_MODE_WINDOW);
    }
}

void HongDialogToolbar::onGetWinBtnPressed()
{
    GetWinInfoWT overlay(this);
    if (!overlay.pick(MouseHook::GetWin, &editorWinInfo(), m_winTitleEdit))
        noticePickUnavailable(this);
    // The release that ended the drag went to the overlay's modal loop, not
    // to the button.
    m_getWinBtn->setDown(false);
}
