#pragma once

#include "commands/hongobj.h"

// Presses a mouse button at the current cursor position.
class MousePressObj : public HongObj {
    Q_OBJECT
public:
    explicit MousePressObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;

    int button() const { return m_button; }
    void setButton(int button);

private:
    int m_button = 1;
};
