#pragma once

#include "clicking/keyclickthread.h"
#include "clicking/pagehotkey.h"

#include <QWidget>

class ClickingRun;
class MyComboBox;
class MyLineEdit;
class OperBtn;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;

// The key presser page: one key, optionally held with left or right
// modifiers, pressed again and again at a chosen rate on a KeyClickThread.
// Its hot-key (F8 at start) toggles pressing while the page is shown.
class KeyClickMainWT : public QWidget {
    Q_OBJECT
public:
    explicit KeyClickMainWT(QWidget* parent = nullptr);

    // Start when idle, stop when running; the checks come first for both,
    // each failure a notice.
    void toggleKeyPressing();

    // Why the form cannot start a run now; empty when it can.
    QString startRefusal() const;
    // Ends a run whatever the form holds now; nothing when none runs.
    void stopKeyPressing();
    // The key that the desktop's shortcut service bound to this page's start
    // and stop, shown in place of the page's own hot-key (empty: the own).
    void showDesktopHotKey(const QString& trigger);
    // The command line offered by the hot-key dialog where no global key can
    // be heard (empty: none).
    void setDesktopCommand(const QString& command);
    QString desktopCommand() const { return m_hotKey.desktopCommand(); }

    int hotKey() const { return m_hotKey.key(); }
    int keyCode() const { return m_keyCode; }
    int shiftCode() const { return m_shiftCode; }
    int altCode() const { return m_altCode; }
    int ctrlCode() const { return m_ctrlCode; }
    int winCode() const { return m_winCode; }
    bool isPressing() const;
    KeyClickThread* thread() const;

    MyLineEdit* hotKeyEdit() const { return m_hotKeyEdit; }
    QPushButton* hotKeyChangeBtn() const { return m_hotKeyChangeBtn; }
    MyLineEdit* keyEdit() const { return m_keyEdit; }
    QPushButton* chooseKeyBtn() const { return m_chooseKeyBtn; }
    // In the order 左Win, 右Win, 左Ctrl, 右Ctrl, 左Alt, 右Alt, 左Shift, 右Shift.
    QList<QCheckBox*> modifierBoxes() const;
    MyComboBox* splitCom() const { return m_splitCom; }
    QLabel* splitLabel() const { return m_splitLabel; }
    MyLineEdit* splitEdit() const { return m_splitEdit; }
    QLabel* secondLabel() const { return m_secondLabel; }
    OperBtn* beginClickBtn() const { return m_beginClickBtn; }
    OperBtn* closeClickBtn() const { return m_closeClickBtn; }

    // The worker for the form as it stands, not yet started.
    KeyClickThread* keyClick();

signals:
    void runStarted();
    void runEnded();

public slots:
    void onSplitComCurIndexChanged(int index);
    // The hot-key listener.
    void on_keyEvent(const QKeyEvent& event, int winKey);
    void onHotKeyChangeBtnClicked(bool checked = false);
    void onBeginClickBtnCLicked(bool checked = false);
    void onCloseClickBtnClicked(bool checked = false);
    void onMuitiChooseKeyBtn(bool checked = false);
    void onCheckBoxStateChanged(int state);

private:
    struct Modifier {
        QCheckBox* box;
        QCheckBox* partner;
        int* code;
        int vk;
    };

    void buildForm();
    void showHotKey();
    // Runs a key capture dialog; the chosen key, or -1 when it was cancelled.
    const Modifier* modifierOf(const QObject* box) const;

    PageHotKey m_hotKey{119};
    int m_keyCode = -1;
    int m_shiftCode = -1;
    int m_altCode = -1;
    int m_ctrlCode = -1;
    int m_winCode = -1;
    ClickingRun* m_run = nullptr;

    MyLineEdit* m_hotKeyEdit = nullptr;
    QPushButton* m_hotKeyChangeBtn = nullptr;
    MyLineEdit* m_keyEdit = nullptr;
    QPushButton* m_chooseKeyBtn = nullptr;
    QCheckBox* m_leftWinBox = nullptr;
    QCheckBox* m_rightWinBox = nullptr;
    QCheckBox* m_leftCtrlBox = nullptr;
    QCheckBox* m_rightCtrlBox = nullptr;
    QCheckBox* m_leftAltBox = nullptr;
    QCheckBox* m_rightAltBox = nullptr;
    QCheckBox* m_leftShiftBox = nullptr;
    QCheckBox* m_rightShiftBox = nullptr;
    QList<Modifier> m_modifiers;
    MyComboBox* m_splitCom = nullptr;
    QLabel* m_splitLabel = nullptr;
    MyLineEdit* m_splitEdit = nullptr;
    QLabel* m_secondLabel = nullptr;
    OperBtn* m_beginClickBtn = nullptr;
    OperBtn* m_closeClickBtn = nullptr;
};
