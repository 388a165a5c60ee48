#pragma once

#include "scriptlist/scriptlistwt.h"
#include "recorder/recordwriter.h"

class OperBtn;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class RecordingWT;

// The recorder page: records what the user does with the mouse and keyboard
// into a script of the recorder base folder, lists the recorded scripts, and
// replays them in screen coordinates, one at a time, by button or hot-key.
// Recording and replaying exclude each other: while recording only the
// record hot-key acts; while replaying it does not.
class RecorderWT : public ScriptListWT {
    Q_OBJECT
public:
    explicit RecorderWT(QWidget* parent = nullptr);
    // A recording is closed.
    ~RecorderWT() override;

    OperBtn* beginRecordBtn() const { return m_beginBtn; }
    OperBtn* hotKeyChangeBtn() const { return m_hotKeyChangeBtn; }
    OperBtn* importBtn() const { return m_importBtn; }
    OperBtn* exportBtn() const { return m_exportBtn; }
    RecordingWT* recordingWT() const { return m_recordingWT; }
    bool isRecording() const { return m_recording; }
    int recordingRow() const { return m_recordingRow; }
    int recordHotKey() const { return m_recordHotKey; }

    // Starts a recording without the confirming dialog, for a start asked
    // from outside the window: empty when it started, else why not.
    QString startRecording();

signals:
    // A recording into the script of that name started and ended.
    void recordingStarted(const QString& name);
    void recordingEnded(const QString& name);

public slots:
    void onBeginRecordBtnClicked(bool checked = false);
    void onStopRecordBtnClicked(bool checked = false);
    // The page's listeners of the global hooks; each owns its event.
    void on_keyEvent(const QKeyEvent& event, int winKey);
    void on_mouseEvent(const QMouseEvent& event);
    void on_wheelEvent(const QWheelEvent& event);
    // Shows the script's text.
    void onEditScriptBtnClicked(bool checked = false) override;
    void onHotKeyChangeBtnClicked(bool checked = false);

protected:
    QString prepareRun(const QString& name, RunContext* context) override;
    bool isPageKey(int winKey) const override;
    bool isRowBusy(int row) const override;
    void rowRemoved(int row) override;

private:
    // Opens the script file and starts listening; confirmedAt is the server
    // time of the input that asked for the start, 0 for none.
    QString beginRecording(quint32 confirmedAt, bool confirmedByKey);
    // Writes one event's pause and line; a failed write ends the recording
    // and says why.
    void record(quint32 eventTime, const QString& line);

    OperBtn* m_beginBtn;
    OperBtn* m_hotKeyChangeBtn;
    OperBtn* m_importBtn;
    OperBtn* m_exportBtn;
    RecordingWT* m_recordingWT;
    RecordWriter m_writer;
    bool m_recording = false;
    int m_recordHotKey = 0x77;
    int m_recordingRow = -1;
    // Return (and Enter), which confirms the recording dialog.
    static constexpr int kConfirmKey = 0x0D;
    // The confirming key is still down from before the start.
    bool m_confirmKeyDown = false;
    quint32 m_confirmedAt = 0;
    // Buttons pressed on the recording overlay, whose releases are its too.
    Qt::MouseButtons m_overlayButtons;
};
