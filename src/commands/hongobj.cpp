#include "commands/hongobj.h"

HongObj::HongObj(int action, QObject* parent)
    : QObject(parent)
    , m_action(action)
{
    m_attributes.insert(QStringLiteral("action"), QString::number(action, 10));
}

HongObj::~HongObj() = default;

QStringList HongObj::luaLines() const
{
    return {};
}

QString HongObj::title() const
{
    return QStringLiteral("默认");
}

QString HongObj::detail() const
{
    return QStringLiteral("默认");
}

void HongObj::releaseVariables() {}

void HongObj::setAttribute(const QString& key, int value)
{
    m_attributes.insert(key, QString::number(value, 10));
}

void HongObj::setAttribute(const QString& key, const QString& value)
{
    m_attributes.insert(key, value);
}

void HongObj::setAttribute(const QString& key, const QVariant& value)
{
    m_attributes.insert(key, value);
}
