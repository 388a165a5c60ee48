#pragma once

#include "forms/textformwt.h"

// Shows a message box with a text and waits until the user closes it.
class MsgBoxWT : public TextFormWT {
    Q_OBJECT
public:
    explicit MsgBoxWT(QWidget* parent = nullptr);

    void fillFrom(const HongObj* command) override;
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;
};
