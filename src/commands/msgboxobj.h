#pragma once

#include "commands/hongobj.h"

// Shows a message box and waits for the user.
class MsgBoxObj : public HongObj {
    Q_OBJECT
public:
    explicit MsgBoxObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;

    QString msgBoxText() const { return m_msgBoxText; }
    void setMsgBoxText(const QString& text);

private:
    QString m_msgBoxText;
};
