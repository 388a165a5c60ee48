#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

// The program's notice: a message with one "确定" button. It is modal for the
// user but never blocks the code that shows it: callers create it with new,
// show() it and go on; it deletes itself when closed.
class MyDialog : public QDialog {
    Q_OBJECT
public:
    MyDialog(const QString& text, QWidget* parent = nullptr);

    // Creates and shows a notice; returns at once.
    static MyDialog* showNotice(const QString& text, QWidget* parent);

    QString text() const;
    QPushButton* okButton() const { return m_okButton; }

private:
    QTextEdit* m_textEdit;
    QPushButton* m_okButton;
};
