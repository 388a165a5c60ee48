#pragma once

#include "commands/hongobj.h"

// Ends the script.
class OSExit : public HongObj {
    Q_OBJECT
public:
    explicit OSExit(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;
};
