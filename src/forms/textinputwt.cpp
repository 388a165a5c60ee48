#include "forms/textinputwt.h"

#include "commands/textinputobj.h"
#include "context/mycontext.h"

#include <QTextEdit>

TextInputWT::TextInputWT(QWidget* parent)
    : CommandFormWT(parent)
    , m_textEdit(new QTextEdit)
{
    m_textEdit->setAcceptRichText(false);
    m_textEdit->setFixedSize(MyContext::isSmallScreen() ? QSize(360, 150) : QSize(420, 180));
    m_textEdit->setStyleSheet("QTextEdit{border:1px solid #027DF0;border-radius:5px;padding:6px;color:#484848;}");
    addRow("输入文本：", {m_textEdit});
    endRows();
}

void TextInputWT::reset()
{
    m_textEdit->clear();
}

QString TextInputWT::validate() const
{
    if (text().trimmed().isEmpty())
        return "输入文本不能为空！";
    return QString();
}

void TextInputWT::fillFrom(const HongObj* command)
{
    if (const auto* input = qobject_cast<const TextInputObj*>(command))
        m_textEdit->setPlainText(input->inputText());
}

HongObj* TextInputWT::createCommand(int, QObject* parent) const
{
    auto* command = new TextInputObj(parent);
    command->setInputText(text());
    return command;
}

QString TextInputWT::text() const
{
    return m_textEdit->toPlainText();
}
