#include "forms/waitingwt.h"

#include "commands/waitingobj.h"
#include "forms/commandformparts.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QRegularExpression>

#include <limits>

int secondsTextToMSecs(const QString& text)
{
    static const QRegularExpression decimal("^(\\d*)(?:\\.(\\d*))?$");
    const QRegularExpressionMatch match = decimal.match(text.trimmed());
    if (!match.hasMatch())
        return 0;
    const QString fraction = (match.captured(2) + "000").left(3);
    const qint64 msecs = match.captured(1).toLongLong() * 1000 + fraction.toInt();
    return msecs > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(msecs);
}

WaitingWT::WaitingWT(QWidget* parent)
    : CommandFormWT(parent)
    , m_secondsEdit(formEdit(shortFieldWidth()))
{
    auto* validator = new QDoubleValidator(0, 10000, 3, m_secondsEdit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    m_secondsEdit->setValidator(validator);
    addRow("等待时间：", {m_secondsEdit}, "秒");
    endRows();
    reset();
}

void WaitingWT::reset()
{
    m_secondsEdit->setText("0.05");
}

QString WaitingWT::validate() const
{
    if (m_secondsEdit->text().trimmed().isEmpty())
        return "等待时间不能为空！";
    return QString();
}

void WaitingWT::fillFrom(const HongObj* command)
{
    if (const auto* waiting = qobject_cast<const WaitingObj*>(command))
        m_secondsEdit->setText(QString::number(waiting->waitMSecs() / 1000.0, 'g', 6));
}

HongObj* WaitingWT::createCommand(int, QObject* parent) const
{
    auto* command = new WaitingObj(parent);
    command->setWaitMSecs(waitMSecs());
    return command;
}

int WaitingWT::waitMSecs() const
{
    return secondsTextToMSecs(m_secondsEdit->text());
}
