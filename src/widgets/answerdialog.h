#pragma once

#include <QDialog>

class QPushButton;

// The script pages' yes/no question: "确定" accepts, "取消" rejects.
class AnswerDialog : public QDialog {
    Q_OBJECT
public:
    AnswerDialog(const QString& text, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

public slots:
    void ok();
    void cancel();

private:
    QString m_text;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
