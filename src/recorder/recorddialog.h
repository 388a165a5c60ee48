#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

// Asked before every recording: a note, the recording kind and "确定"
// (Return confirms as well). Closing it any other way records nothing.
class RecordDialog : public QDialog {
    Q_OBJECT
public:
    explicit RecordDialog(QWidget* parent = nullptr);

    QPushButton* okButton() const { return m_okButton; }
    QRadioButton* normalMode() const { return m_normalMode; }
    QRadioButton* gameMode() const { return m_gameMode; }
    // The time stamp (X server milliseconds) of the input that confirmed the
    // dialog; 0 when no timed input did. The recording counts from it.
    quint32 confirmedAt() const { return m_confirmedAt; }
    // Whether Return or Enter confirmed it: its release comes after the
    // start and is no part of the recording.
    bool confirmedByKey() const { return m_confirmedByKey; }

public slots:
    void ok();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* m_okButton;
    QRadioButton* m_normalMode;
    QRadioButton* m_gameMode;
    quint32 m_confirmedAt = 0;
    bool m_confirmedByKey = false;
};
