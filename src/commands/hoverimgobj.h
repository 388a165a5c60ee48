#pragma once

#include "commands/hongobj.h"

// Searches the screen for a picture and moves the cursor onto its centre
// when the match is good enough.
class HoverImgObj : public HongObj {
    Q_OBJECT
public:
    explicit HoverImgObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;

    QString imgName() const { return m_imgName; }
    int matchRate() const { return m_matchRate; }

    void setImgName(const QString& name);
    void setMatchRate(int percent);

private:
    QString m_imgName;
    int m_matchRate = 0;
};
