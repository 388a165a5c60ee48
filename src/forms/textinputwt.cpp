#include "forms/textinputwt.h"

#include "commands/textinputobj.h"

#include <QTextEdit>

TextInputWT::TextInputWT(QWidget* parent)
    : TextFormWT("输入文本：", "输入文本不能为空！", 6, parent)
{
}

void TextInputWT::fillFrom(const HongObj* command)
{
    if (const auto* input = qobject_cast<const TextInputObj*>(command))
        textEdit()->setPlainText(input->inputText());
}

HongObj* TextInputWT::createCommand(int, QObject* parent) const
{
    auto* command = new TextInputObj(parent);
    command->setInputText(text());
    return command;
}
