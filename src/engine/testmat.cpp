#include "engine/testmat.h"

TestMat::TestMat(QObject* parent)
    : Loc(parent)
{
}

void TestMat::setMarkPath(const QString& path)
{
    m_markPath = path;
}
