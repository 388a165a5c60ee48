#pragma once

#include "commands/hongobj.h"

// The fields shared by the image searches that store their result (found x,
// found y, match percentage) in three script variables of the user's naming.
class ImgResultObj : public HongObj {
    Q_OBJECT
public:
    QString detail() const override;
    void releaseVariables() override;

    QString imgName() const { return m_imgName; }
    QString varX() const { return m_varX; }
    QString varY() const { return m_varY; }
    QString varMatchRate() const { return m_varMatchRate; }

    void setImgName(const QString& name);
    void setVarX(const QString& name);
    void setVarY(const QString& name);
    void setVarMatchRate(const QString& name);

protected:
    explicit ImgResultObj(int action, QObject* parent);

    // "varX,varY,varMatchRate = function(imgName," + arguments + ");"
    QString assignmentLine(const QString& function, const QString& arguments) const;

private:
    QString m_imgName;
    QString m_varX;
    QString m_varY;
    QString m_varMatchRate;
};
