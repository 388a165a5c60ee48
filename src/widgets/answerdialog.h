#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QVBoxLayout;

// The script pages' yes/no question: "确定" accepts, "取消" rejects. An option
// below the text lets the answer carry one more choice.
class AnswerDialog : public QDialog {
    Q_OBJECT
public:
    AnswerDialog(const QString& text, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    // Adds a check box with text above the buttons, unchecked.
    QCheckBox* addOption(const QString& text);

public slots:
    void ok();
    void cancel();

private:
    QString m_text;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QVBoxLayout* m_panelLayout;
};
