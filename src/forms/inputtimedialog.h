#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for a script's run settings: how many times it runs and the pause in
// seconds between two runs. The opener writes the current values in and
// reads both edits after acceptance.
class InputTimeDialog : public QDialog {
    Q_OBJECT
public:
    explicit InputTimeDialog(QWidget* parent = nullptr);

    // What "确定" accepts; anything else is refused with the range.
    static constexpr int kLeastTimes = 1;
    static constexpr int kMostTimes = 100000;
    static constexpr int kLeastSplitSec = 0;
    static constexpr int kMostSplitSec = 100000;

    QLineEdit* timesEdit() const { return m_timesEdit; }
    QLineEdit* splitEdit() const { return m_splitEdit; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

public slots:
    // "确定" (also Return): closes with acceptance once both are filled in.
    void ok();
    void cancel();

private:
    QLineEdit* m_timesEdit;
    QLineEdit* m_splitEdit;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
