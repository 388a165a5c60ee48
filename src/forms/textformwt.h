#pragma once

#include "forms/commandformwt.h"

class QTextEdit;

// A form of one text, written as plain text in a box: what a message box
// shows, or what is typed.
class TextFormWT : public CommandFormWT {
    Q_OBJECT
public:
    void reset() override;
    QString validate() const override;

    QString text() const;
    QTextEdit* textEdit() const { return m_textEdit; }

protected:
    // label names the box; emptyText refuses a text of blanks.
    TextFormWT(const QString& label, const QString& emptyText, int paddingPx, QWidget* parent);

private:
    QTextEdit* m_textEdit;
    const QString m_emptyText;
};
