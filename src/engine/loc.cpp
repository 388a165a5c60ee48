#include "engine/loc.h"

#include "engine/templatematch.h"

Loc::Loc(QObject* parent)
    : QObject(parent)
{
}

void Loc::set(int x, int y, int width, int height, double value)
{
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    m_value = value;
}

QPoint Loc::centre() const
{
    return QPoint(m_x + m_width / 2, m_y + m_height / 2);
}

int Loc::percent() const
{
    return matchPercent(m_value);
}
