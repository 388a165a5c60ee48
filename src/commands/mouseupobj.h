#pragma once

#include "commands/hongobj.h"

// Releases a mouse button at the current cursor position.
class MouseUpObj : public HongObj {
    Q_OBJECT
public:
    explicit MouseUpObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;

    int button() const { return m_button; }
    void setButton(int button);

private:
    int m_button = 1;
};
