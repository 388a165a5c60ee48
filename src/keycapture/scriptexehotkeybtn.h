#pragma once

#include <QPushButton>

class PlayScriptThread;

// The start/stop hot-key button of a script row. It remembers the row's key
// and the runner started from the row, so that the row can stop its own
// script.
class ScriptExeHotKeyBtn : public QPushButton {
    Q_OBJECT
public:
    explicit ScriptExeHotKeyBtn(const QString& text = QString(), QWidget* parent = nullptr);

    int hotKey() const { return m_hotKey; }
    void setHotKey(int key) { m_hotKey = key; }
    PlayScriptThread* runner() const { return m_runner; }
    void setRunner(PlayScriptThread* runner) { m_runner = runner; }

private:
    int m_hotKey = -1;
    PlayScriptThread* m_runner = nullptr;
};
