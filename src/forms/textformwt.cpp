#include "forms/textformwt.h"

#include "context/mycontext.h"

#include <QTextEdit>

TextFormWT::TextFormWT(const QString& label, const QString& emptyText, int paddingPx, QWidget* parent)
    : CommandFormWT(parent)
    , m_textEdit(new QTextEdit)
    , m_emptyText(emptyText)
{
    m_textEdit->setAcceptRichText(false);
    m_textEdit->setFixedSize(MyContext::isSmallScreen() ? QSize(360, 150) : QSize(420, 180));
    m_textEdit->setStyleSheet(
        QStringLiteral("QTextEdit{border:1px solid #027DF0;border-radius:5px;padding:%1px;color:#484848;}").arg(paddingPx));
    addRow(label, {m_textEdit});
    endRows();
}

void TextFormWT::reset()
{
    m_textEdit->clear();
}

QString TextFormWT::validate() const
{
    if (text().trimmed().isEmpty())
        return m_emptyText;
    return QString();
}

QString TextFormWT::text() const
{
    return m_textEdit->toPlainText();
}
