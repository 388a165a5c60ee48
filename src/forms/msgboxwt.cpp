#include "forms/msgboxwt.h"

#include "commands/msgboxobj.h"

#include <QTextEdit>

MsgBoxWT::MsgBoxWT(QWidget* parent)
    : TextFormWT("消息内容：", "消息体不能为空！", 8, parent)
{
}

void MsgBoxWT::fillFrom(const HongObj* command)
{
    if (const auto* message = qobject_cast<const MsgBoxObj*>(command))
        textEdit()->setPlainText(message->msgBoxText());
}

HongObj* MsgBoxWT::createCommand(int, QObject* parent) const
{
    auto* command = new MsgBoxObj(parent);
    command->setMsgBoxText(text());
    return command;
}
