#include "widgets/mydialog.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "widgets/dialogparts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

MyDialog::MyDialog(const QString& text, QWidget* parent)
    // The white card is the dialog's frame: a window manager's frame around
    // it would be a second one.
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_textEdit(new QTextEdit(this))
    , m_okButton(new QPushButton("确定", this))
{
    setWindowTitle("提示");
    setWindowIcon(QIcon(":/icons/icons/note.png"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(SizePresets::myDialog());
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog{background:#F3F5FA;}");

    QFrame* panel = shadowPanel(this);

    m_textEdit->setReadOnly(true);
    m_textEdit->setFrameShape(QFrame::NoFrame);
    m_textEdit->setPlainText(text);
    m_textEdit->setStyleSheet("QTextEdit{color:#484848;background:white;}");

    m_okButton->setCursor(Qt::PointingHandCursor);
    m_okButton->setFixedSize(SizePresets::operBtn());
    m_okButton->setDefault(true);
    m_okButton->setStyleSheet("QPushButton{color:white;background:#3C6EFF;border:none;border-radius:6px;}"
                              "QPushButton:hover{background:#5A86FF;}");
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(20, 15, 20, 15);
    panelLayout->addWidget(m_textEdit);
    panelLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(panel);
}

MyDialog* MyDialog::showNotice(const QString& text, QWidget* parent)
{
    auto* dialog = new MyDialog(text, parent);
    dialog->show();
    return dialog;
}

QString MyDialog::text() const
{
    return m_textEdit->toPlainText();
}
