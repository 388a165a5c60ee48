#pragma once

#include "commands/hongobj.h"

// A loop over its child commands: a number of passes, or endless (-1).
// Its Lua lines are the head (counter start, loop head, "do") followed by the
// loop end; the children's lines go before the last line.
class WhileObj : public HongObj {
    Q_OBJECT
public:
    explicit WhileObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;

    int times() const { return m_times; }
    void setTimes(int times);

private:
    int m_times = 0;
};
