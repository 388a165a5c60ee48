#pragma once

#include "commands/keycomboobj.h"

// Presses and releases a key, holding the modifier keys around it.
class KeyClickObj : public KeyComboObj {
    Q_OBJECT
public:
    explicit KeyClickObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;
};
