#pragma once

#include "forms/commandformwt.h"

class QTextEdit;

// Shows a message box with a text and waits until the user closes it.
class MsgBoxWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit MsgBoxWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    QString text() const;
    QTextEdit* textEdit() const { return m_textEdit; }

private:
    QTextEdit* m_textEdit;
};
