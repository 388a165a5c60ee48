#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The floating window shown while a recording runs, at the bottom right of
// the screen, with the button that stops the recording. The recorder page
// owns the program's one instance; it stays hidden between recordings.
class RecordingWT : public QWidget {
    Q_OBJECT
public:
    explicit RecordingWT(QWidget* parent = nullptr);

    QPushButton* stopButton() const { return m_stopButton; }
    // "停止录制(" + the record hot-key's name + ")".
    void setStopText(const QString& keyName);
    // Shows it 5 pixels from the right edge of the primary screen's available
    // area, flush with its bottom.
    void showAtCorner();
    // Whether a pointer at this screen point (in device pixels, as the
    // global input reports it) is over the shown window.
    bool covers(const QPoint& devicePoint) const;

signals:
    void stopRequested();

public slots:
    void onStopingRecorder(bool checked = false);

private:
    QPushButton* m_stopButton;
};
