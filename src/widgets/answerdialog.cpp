#include "widgets/answerdialog.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "widgets/dialogparts.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

AnswerDialog::AnswerDialog(const QString& text, QWidget* parent)
    // The white card is the dialog's frame: a window manager's frame around
    // it would be a second one.
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_text(text)
    , m_okButton(new QPushButton("确定", this))
    , m_cancelButton(new QPushButton("取消", this))
    , m_panelLayout(nullptr)
{
    setWindowTitle("提示");
    setModal(true);
    setMinimumSize(SizePresets::myDialog());
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog{background:#F3F5FA;}");

    QFrame* panel = shadowPanel(this);

    auto* textEdit = new QTextEdit(panel);
    textEdit->setReadOnly(true);
    textEdit->setFrameShape(QFrame::NoFrame);
    textEdit->setPlainText(text);
    textEdit->setStyleSheet("QTextEdit{color:#484848;background:white;}");

    styleDialogButtons(m_okButton, m_cancelButton);
    connect(m_okButton, &QPushButton::clicked, this, &AnswerDialog::ok);
    connect(m_cancelButton, &QPushButton::clicked, this, &AnswerDialog::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    m_panelLayout = new QVBoxLayout(panel);
    m_panelLayout->setContentsMargins(20, 15, 20, 15);
    m_panelLayout->addWidget(textEdit);
    m_panelLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(panel);
}

QCheckBox* AnswerDialog::addOption(const QString& text)
{
    auto* option = new QCheckBox(text, this);
    option->setStyleSheet("QCheckBox{color:#484848;}");
    m_panelLayout->insertWidget(m_panelLayout->count() - 1, option);
    return option;
}

void AnswerDialog::ok()
{
    accept();
}

void AnswerDialog::cancel()
{
    reject();
}
