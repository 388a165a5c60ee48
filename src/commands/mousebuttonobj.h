#pragma once

#include "commands/hongobj.h"

// A command on one mouse button at the current cursor position. The script
// interface offers the left and the right button here; another button yields
// an empty line that does nothing.
class MouseButtonObj : public HongObj {
    Q_OBJECT
public:
    QStringList luaLines() const override;
    QString detail() const override;

    int button() const { return m_button; }
    void setButton(int button);

protected:
    // The script calls for the left and the right button.
    MouseButtonObj(int action, const char* leftCall, const char* rightCall, QObject* parent);

private:
    const char* m_leftCall;
    const char* m_rightCall;
    int m_button = 1;
};
