#pragma once

#include "commands/imgresultobj.h"

// Waits until a picture appears on the screen (or the time limit passes) and
// stores where and how well it was found.
class WaitingImgObj : public ImgResultObj {
    Q_OBJECT
public:
    explicit WaitingImgObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;

    int matchRate() const { return m_matchRate; }
    int timeoutSecs() const { return m_timeoutSecs; }

    void setMatchRate(int percent);
    void setTimeoutSecs(int secs);

private:
    int m_matchRate = 0;
    int m_timeoutSecs = 0;
};
