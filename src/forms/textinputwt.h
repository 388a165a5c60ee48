#pragma once

#include "forms/textformwt.h"

// Types a text, exactly as written (spaces and line breaks included).
class TextInputWT : public TextFormWT {
    Q_OBJECT
public:
    explicit TextInputWT(QWidget* parent = nullptr);

    void fillFrom(const HongObj* command) override;
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;
};
