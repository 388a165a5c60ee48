#pragma once

#include "commands/hongobj.h"

// Searches the screen for a picture and clicks its centre when the match is
// good enough.
class ClickImgObj : public HongObj {
    Q_OBJECT
public:
    explicit ClickImgObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;

    QString imgName() const { return m_imgName; }
    int matchRate() const { return m_matchRate; }
    int mouseBtn() const { return m_mouseBtn; }
    int clickType() const { return m_clickType; }
    int timeoutSecs() const { return m_timeoutSecs; }

    void setImgName(const QString& name);
    void setMatchRate(int percent);
    void setMouseBtn(int button);
    void setClickType(int kind);
    void setTimeoutSecs(int secs);

private:
    QString m_imgName;
    int m_matchRate = 0;
    int m_mouseBtn = 1;
    int m_clickType = 0;
    int m_timeoutSecs = 0;
};
