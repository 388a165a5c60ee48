#pragma once

#include "forms/commandformwt.h"

// The place of the colour search, which makes no command yet: the form is
// empty and creates nothing.
class SearchColorWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit SearchColorWT(QWidget* parent = nullptr);

    void reset() override;
    void fillFrom(const HongObj* command) override;
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;
};
