#pragma once

#include "forms/commandformwt.h"

class QTextEdit;

// Types a text, exactly as written (spaces and line breaks included).
class TextInputWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit TextInputWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    QString text() const;
    QTextEdit* textEdit() const { return m_textEdit; }

private:
    QTextEdit* m_textEdit;
};
