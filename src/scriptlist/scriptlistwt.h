#pragma once

#include "storage/scriptnames.h"
#include "widgets/opendialogs.h"

#include <QDir>
#include <QPointer>
#include <QWidget>

#include <map>

class MyTable;
class PlayScriptThread;
class QButtonGroup;
class QLabel;
class QPushButton;
class ScriptExeHotKeyBtn;
struct RunContext;

// Where a list page's scripts lie and the few ways the two pages differ.
struct ScriptListKind {
    QString (*baseFolder)();
    QString (*scriptDir)(const QString& name);
    QString (*defaultFile)(const QString& name);
    QString (*settingsFile)(const QString& name);
    ScriptRename (*rename)(const QString& oldName, const QString& newName);
    QDir::SortFlags listOrder;
    const char* packageSuffix;   // "wvh", "wvr"
    const char* listedStatus;    // the status of a script that is neither running nor new
    const char* busyWhat;        // what a script may be busy doing, in refusals
    bool noticeWhileRunning;     // "执行脚本" during a run says to wait rather than doing nothing
    bool noticeExportCancelled;  // a cancelled folder choice of an export is said, not only logged
};

// A page that lists the scripts of one base folder, a row each, and runs
// them one at a time on a PlayScriptThread, started and stopped by the row's
// "执行脚本" or hot-key. Rows are renamed, configured, deleted, exported and
// imported from here. While one of the page's dialogs is open its hot-keys
// trigger nothing.
class ScriptListWT : public QWidget {
    Q_OBJECT
public:
    // A script still running is stopped and briefly waited for.
    ~ScriptListWT() override;

    MyTable* table() const { return m_table; }
    bool isRunning() const { return m_running; }
    int runningRow() const { return m_runningRow; }
    PlayScriptThread* runner() const;
    // The script name of a row.
    QString scriptName(int row) const;
    QLabel* statusLabel(int row) const;
    ScriptExeHotKeyBtn* hotKeyBtn(int row) const;
    // Shown while the row's script runs restricted.
    QPushButton* trustBtn(int row) const;

    void addRow(int row, const QString& name, const QString& status);

    // The row of the script of that name, or -1.
    int rowOfScript(const QString& name) const;
    // Starts the script of a row as "执行脚本" does, but says why it cannot
    // start instead of showing it: empty when it started.
    QString startScript(int row);
    // Stops the running script, as its hot-key does; nothing when none runs.
    void stopRunningScript();
    // One of the page's dialogs is open; its hot-keys act on nothing meanwhile.
    bool dialogOpen() const { return m_openDialogs.any(); }

signals:
    // A script started (the shell hides its window) and ended.
    void runStarted();
    void runEnded();
    // The same, with the script: stopped is a stop from outside the script,
    // failure why one of its runs failed (empty when none did).
    void scriptStarted(const QString& name);
    void scriptEnded(const QString& name, bool stopped, const QString& failure);

public slots:
    void onExecuteBtnClicked(bool checked = false);
    virtual void onEditScriptBtnClicked(bool checked = false) = 0;
    void onDelScriptBtnClicked(bool checked = false);
    void onScriptExeHotKeyChangeBtnClicked(bool checked = false);
    void stopScript();
    void onUpdateNameBtnClicked(bool checked = false);
    void onSettingBtnClicked(bool checked = false);
    void onImportBtnClicked(bool checked = false);
    void onExportBtnClicked(bool checked = false);
    void onTrustBtnClicked(bool checked = false);

protected:
    // One of the page's dialogs, open for as long as it lives.
    class DialogOpen : public OpenDialogs::Scope {
    public:
        explicit DialogOpen(ScriptListWT& page)
            : OpenDialogs::Scope(page.m_openDialogs)
        {
        }
    };

    ScriptListWT(const ScriptListKind& kind, QWidget* parent);

    // The page's own buttons, above the table.
    void setButtonBar(QWidget* bar);
    // Fills the table from the base folder.
    void loadRows();
    bool isHotKey(int winKey) const { return m_hotKeys.count(winKey) != 0; }
    // The row of a widget inside one of the row's cells.
    int rowOf(const QWidget* cellChild) const;
    int rowOfSender() const;
    void execute(int row);
    // Starts the script of a hot-key, or stops it when it is the one running;
    // another script's key does nothing meanwhile.
    void toggleScript(int winKey);
    void renameRow(int row, const QString& name);
    void notice(const QString& text);

    // What a script needs before it runs, and the context it runs in: empty
    // when it can run, else why it cannot.
    virtual QString prepareRun(const QString& name, RunContext* context) = 0;
    // A key the page itself uses, which no script may take.
    virtual bool isPageKey(int winKey) const;
    // A row busy with more than running, which must not be renamed or deleted.
    virtual bool isRowBusy(int row) const;
    virtual void rowRemoved(int row);

private:
    void endRun(bool stopped);

    const ScriptListKind m_kind;
    MyTable* m_table;
    QButtonGroup* m_checkGroup;
    QPointer<PlayScriptThread> m_runner;
    bool m_running = false;
    int m_runningRow = -1;
    OpenDialogs m_openDialogs;
    // Why the running script's runs failed, empty while none has.
    QString m_failure;
    std::map<int, ScriptExeHotKeyBtn*> m_hotKeys;
};
