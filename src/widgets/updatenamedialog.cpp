#include "widgets/updatenamedialog.h"

#include "widgets/scriptnamevalidator.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "widgets/dialogparts.h"
#include "widgets/mydialog.h"
#include "widgets/mylineedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

UpdateNameDialog::UpdateNameDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_nameEdit(new MyLineEdit(this))
    , m_okButton(new QPushButton("确定", this))
    , m_cancelButton(new QPushButton("取消", this))
{
    setWindowTitle("修改脚本名称");
    setModal(true);
    setMinimumSize(SizePresets::myDialog());
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog{background:white;}");

    m_nameEdit->setValidator(new ScriptNameValidator(m_nameEdit));
    styleDialogButtons(m_okButton, m_cancelButton);
    connect(m_okButton, &QPushButton::clicked, this, &UpdateNameDialog::ok);
    connect(m_cancelButton, &QPushButton::clicked, this, &UpdateNameDialog::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 20, 25, 20);
    layout->addWidget(new QLabel("请输入新脚本名称：", this));
    layout->addWidget(m_nameEdit);
    layout->addStretch();
    layout->addLayout(buttons);
}

QString UpdateNameDialog::name() const
{
    return m_nameEdit->text();
}

void UpdateNameDialog::ok()
{
    if (m_nameEdit->text().isEmpty()) {
        MyDialog::showNotice("请输入脚本名称！", this);
        return;
    }
    accept();
    close();
}

void UpdateNameDialog::cancel()
{
    reject();
    close();
}
