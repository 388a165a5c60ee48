#pragma once

#include "commands/keycomboobj.h"

// Presses the modifier keys and then a key, leaving them down.
class KeyPressObj : public KeyComboObj {
    Q_OBJECT
public:
    explicit KeyPressObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;
};
