#pragma once

#include "commands/hongobj.h"

// Leaves the innermost loop.
class WhileBreakObj : public HongObj {
    Q_OBJECT
public:
    explicit WhileBreakObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;
};
