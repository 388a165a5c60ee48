#pragma once

#include "scriptlist/scriptlistwt.h"

class HongOperBtnBar;
class QKeyEvent;

// The macro list page: the scripts of the macro base folder, made and changed
// in the macro editor, each run in the window mode it was saved with.
class MouseHongWT : public ScriptListWT {
    Q_OBJECT
public:
    explicit MouseHongWT(QWidget* parent = nullptr);

    HongOperBtnBar* buttonBar() const { return m_buttonBar; }

    void addRow(int row, const QString& name);

signals:
    // The macro editor opened and closed (the shell hides its window meanwhile).
    void editorOpened();
    void editorClosed();

public slots:
    void onEditScriptBtnClicked(bool checked = false) override;
    void onCreateScriptBtnClicked(bool checked = false);
    // The page's hot-key listener.
    void on_keyEvent(const QKeyEvent& event, int winKey);

protected:
    QString prepareRun(const QString& name, RunContext* context) override;

private:
    HongOperBtnBar* m_buttonBar;
};
