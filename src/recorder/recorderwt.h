#pragma once

#include "recorder/recorderkeys.h"
#include "recorder/recordwriter.h"

#include <QPointer>
#include <QWidget>

#include <map>

class MyTable;
class OperBtn;
class PlayScriptThread;
class QButtonGroup;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QWheelEvent;
class RecordingWT;
class ScriptExeHotKeyBtn;

// The recorder page: records what the user does with the mouse and keyboard
// into a script of the recorder base folder, lists the recorded scripts, and
// replays them in screen coordinates, one at a time, by button or hot-key.
// Recording and replaying exclude each other: while recording only the
// record hot-key acts; while replaying it does not.
class RecorderWT : public QWidget {
    Q_OBJECT
public:
    explicit RecorderWT(QWidget* parent = nullptr);
    // A recording is closed; a script still running is stopped and briefly
    // waited for.
    ~RecorderWT() override;

    MyTable* table() const { return m_table; }
    OperBtn* beginRecordBtn() const { return m_beginBtn; }
    OperBtn* hotKeyChangeBtn() const { return m_hotKeyChangeBtn; }
    OperBtn* importBtn() const { return m_importBtn; }
    OperBtn* exportBtn() const { return m_exportBtn; }
    RecordingWT* recordingWT() const { return m_recordingWT; }
    bool isRecording() const { return m_keys.recording; }
    bool isPlaying() const { return m_playing; }
    int playingRow() const { return m_playingRow; }
    int recordingRow() const { return m_recordingRow; }
    int recordHotKey() const { return m_keys.recordHotKey; }
    PlayScriptThread* runner() const;
    QString scriptName(int row) const;
    QLabel* statusLabel(int row) const;
    ScriptExeHotKeyBtn* hotKeyBtn(int row) const;

    void addRow(int row, const QString& name, const QString& status);

signals:
    // A recording or a replay started (the shell hides its window) and ended
    // (it shows it again).
    void runStarted();
    void runEnded();

public slots:
    void onBeginRecordBtnClicked(bool checked = false);
    void onStopRecordBtnClicked(bool checked = false);
    // The page's listeners of the global hooks; each owns its event.
    void on_keyEvent(QKeyEvent* event, int winKey);
    void on_mouseEvent(QMouseEvent* event);
    void on_wheelEvent(QWheelEvent* event);
    void onExecuteBtnClicked(bool checked = false);
    void onDelScriptBtnClicked(bool checked = false);
    void onHotKeyChangeBtnClicked(bool checked = false);
    void onScriptExeHotKeyChangeBtnClicked(bool checked = false);
    void stopScript();
    void onUpdateNameBtnClicked(bool checked = false);
    void onSettingBtnClicked(bool checked = false);
    void onImportBtnClicked(bool checked = false);
    void onExportBtnClicked(bool checked = false);

private:
    void loadRows();
    int rowOfSender() const;
    int rowOf(const QWidget* cellChild) const;
    void execute(int row);
    void endRun();
    void toggleScript(int winKey);
    // Writes one event's pause and line; a failed write ends the recording
    // and says why.
    void record(quint32 eventTime, const QString& line);
    void notice(const QString& text);

    MyTable* m_table;
    OperBtn* m_beginBtn;
    OperBtn* m_hotKeyChangeBtn;
    OperBtn* m_importBtn;
    OperBtn* m_exportBtn;
    QButtonGroup* m_checkGroup;
    RecordingWT* m_recordingWT;
    RecorderKeyState m_keys;
    RecordWriter m_writer;
    int m_recordingRow = -1;
    QPointer<PlayScriptThread> m_runner;
    bool m_playing = false;
    int m_playingRow = -1;
    // Why the running script's runs failed, empty while none has.
    QString m_failure;
    std::map<int, ScriptExeHotKeyBtn*> m_hotKeys;
};
