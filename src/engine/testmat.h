#pragma once

#include "engine/loc.h"

#include <QString>

// The result of a marked match (the image forms' test buttons): the match
// and the path of the copy of the capture with the best place framed in
// green.
class TestMat : public Loc {
    Q_OBJECT
public:
    explicit TestMat(QObject* parent = nullptr);

    QString markPath() const { return m_markPath; }
    void setMarkPath(const QString& path);

private:
    QString m_markPath;
};
