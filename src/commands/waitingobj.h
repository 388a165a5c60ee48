#pragma once

#include "commands/hongobj.h"

// Pauses the script.
class WaitingObj : public HongObj {
    Q_OBJECT
public:
    explicit WaitingObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;

    int waitMSecs() const { return m_waitMSecs; }
    void setWaitMSecs(int msecs);

private:
    int m_waitMSecs = 0;
};
