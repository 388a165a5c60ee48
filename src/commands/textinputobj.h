#pragma once

#include "commands/hongobj.h"

// Types a text.
class TextInputObj : public HongObj {
    Q_OBJECT
public:
    explicit TextInputObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;
    QString detail() const override;

    QString inputText() const { return m_inputText; }
    void setInputText(const QString& text);

private:
    QString m_inputText;
};
