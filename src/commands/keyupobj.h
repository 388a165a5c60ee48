#pragma once

#include "commands/keycomboobj.h"

// Releases a key and then the modifier keys.
class KeyUpObj : public KeyComboObj {
    Q_OBJECT
public:
    explicit KeyUpObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;
};
