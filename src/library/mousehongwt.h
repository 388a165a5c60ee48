#pragma once

#include <QPointer>
#include <QWidget>

#include <map>

class HongOperBtnBar;
class MyTable;
class PlayScriptThread;
class QButtonGroup;
class QKeyEvent;
class QLabel;
class ScriptExeHotKeyBtn;

// The macro list page: one row per script folder of the macro base folder,
// each with its status, a start/stop hot-key, and its own buttons; scripts
// run one at a time on a PlayScriptThread, started and stopped by "执行脚本"
// or the row's hot-key. Packages are imported and exported from here.
class MouseHongWT : public QWidget {
    Q_OBJECT
public:
    explicit MouseHongWT(QWidget* parent = nullptr);
    // A script still running is stopped and briefly waited for.
    ~MouseHongWT() override;

    MyTable* table() const { return m_table; }
    HongOperBtnBar* buttonBar() const { return m_buttonBar; }
    bool isRunning() const { return m_running; }
    int runningRow() const { return m_runningRow; }
    PlayScriptThread* runner() const;
    // The script name of a row.
    QString scriptName(int row) const;
    QLabel* statusLabel(int row) const;

    void addRow(int row, const QString& name);

signals:
    // A script started (the shell hides its window) and ended.
    void runStarted();
    void runEnded();

public slots:
    void onExecuteBtnClicked(bool checked = false);
    void onDelScriptBtnClicked(bool checked = false);
    void onScriptExeHotKeyChangeBtnClicked(bool checked = false);
    // The page's hot-key listener; it owns the event.
    void on_keyEvent(QKeyEvent* event, int winKey);
    void stopScript();
    void onUpdateNameBtnClicked(bool checked = false);
    void onSettingBtnClicked(bool checked = false);
    void onImportBtnClicked(bool checked = false);
    void onExportBtnClicked(bool checked = false);

private:
    void loadRows();
    int rowOfSender() const;
    ScriptExeHotKeyBtn* hotKeyBtn(int row) const;
    void execute(int row);
    // The end of the running script, by itself or by its hot-key.
    void endRun();
    void notice(const QString& text);

    MyTable* m_table;
    HongOperBtnBar* m_buttonBar;
    QButtonGroup* m_checkGroup;
    QPointer<PlayScriptThread> m_runner;
    bool m_running = false;
    int m_runningRow = -1;
    bool m_idle = true;
    // Why the running script's runs failed, empty while none has.
    QString m_failure;
    std::map<int, ScriptExeHotKeyBtn*> m_hotKeys;
};
