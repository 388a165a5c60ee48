#include "forms/msgboxwt.h"

#include "commands/msgboxobj.h"
#include "context/mycontext.h"

#include <QTextEdit>

MsgBoxWT::MsgBoxWT(QWidget* parent)
    : CommandFormWT(parent)
    , m_textEdit(new QTextEdit)
{
    m_textEdit->setAcceptRichText(false);
    m_textEdit->setFixedSize(MyContext::isSmallScreen() ? QSize(360, 150) : QSize(420, 180));
    m_textEdit->setStyleSheet("QTextEdit{border:1px solid #027DF0;border-radius:5px;padding:8px;color:#484848;}");
    addRow("消息内容：", {m_textEdit});
    endRows();
}

void MsgBoxWT::reset()
{
    m_textEdit->clear();
}

QString MsgBoxWT::validate() const
{
    if (text().trimmed().isEmpty())
        return "消息体不能为空！";
    return QString();
}

void MsgBoxWT::fillFrom(const HongObj* command)
{
    if (const auto* message = qobject_cast<const MsgBoxObj*>(command))
        m_textEdit->setPlainText(message->msgBoxText());
}

HongObj* MsgBoxWT::createCommand(int, QObject* parent) const
{
    auto* command = new MsgBoxObj(parent);
    command->setMsgBoxText(text());
    return command;
}

QString MsgBoxWT::text() const
{
    return m_textEdit->toPlainText();
}
