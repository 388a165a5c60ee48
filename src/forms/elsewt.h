#pragma once

#include "forms/commandformwt.h"

// Starts the else-branch of a condition; it has no settings.
class ElseWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit ElseWT(QWidget* parent = nullptr);

    void reset() override;
    void fillFrom(const HongObj* command) override;
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;
};
