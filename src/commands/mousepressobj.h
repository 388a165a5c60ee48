#pragma once

#include "commands/mousebuttonobj.h"

// Presses a mouse button at the current cursor position.
class MousePressObj : public MouseButtonObj {
    Q_OBJECT
public:
    explicit MousePressObj(QObject* parent = nullptr);

    QString title() const override;
};
