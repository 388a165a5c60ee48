#pragma once

#include "commands/mousebuttonobj.h"

// Releases a mouse button at the current cursor position.
class MouseUpObj : public MouseButtonObj {
    Q_OBJECT
public:
    explicit MouseUpObj(QObject* parent = nullptr);

    QString title() const override;
};
