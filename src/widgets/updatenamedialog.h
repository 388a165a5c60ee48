#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for a script's new name: one or more CJK ideographs, ASCII letters,
// digits, "_" or "-".
class UpdateNameDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateNameDialog(QWidget* parent = nullptr);

    QString name() const;
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QPushButton* okButton() const { return m_okButton; }

public slots:
    // An empty name is refused with a notice and the dialog stays open.
    void ok();
    void cancel();

private:
    QLineEdit* m_nameEdit;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
