#pragma once

#include "clicking/clickform.h"
#include "clicking/conclickthread.h"
#include "clicking/pagehotkey.h"
#include "targeting/wininfo.h"

#include <QVector>
#include <QWidget>

class AddAreaDialog;
class ClickingRun;
class CommonMousePosWT;
class MyComboBox;
class MyLineEdit;
class OperBtn;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

// The form of the mouse clicker and its start and stop: the button, single
// or double click, the rate and where to click, in common mode (real input)
// or background mode (clicks posted to one window). Its hot-key (F8 at
// start) toggles clicking while the page is shown; the clicking itself runs
// on a ConClickThread with a copy of the form.
class ConClickMainWT : public QWidget {
    Q_OBJECT
public:
    explicit ConClickMainWT(QWidget* parent = nullptr);

    // Start when idle, stop when running. The form's checks come first for
    // both: a form changed into one that could not start refuses the stop
    // too, with the same notice, until the user puts it right.
    void toggleClicking();

    // Why the form cannot start a run now; empty when it can.
    QString startRefusal() const;
    // Ends a run whatever the form holds now; nothing when none runs.
    void stopClicking();
    // The key that the desktop's shortcut service bound to this page's start
    // and stop, shown in place of the page's own hot-key (empty: the own).
    void showDesktopHotKey(const QString& trigger);
    // The command line offered by the hot-key dialog where no global key can
    // be heard (empty: none).
    void setDesktopCommand(const QString& command);
    QString desktopCommand() const { return m_hotKey.desktopCommand(); }

    int hotKey() const { return m_hotKey.key(); }
    bool isClicking() const;
    ConClickThread* thread() const;
    int winMode() const { return m_winMode; }
    const WinInfo& winInfo() const { return m_winInfo; }
    QVector<QPoint> areaPoints() const { return m_areaPoints; }
    // What the start checks look at, as the form holds it now.
    ConClickForm form() const;

    QPushButton* commonBtn() const { return m_commonBtn; }
    QPushButton* superBtn() const { return m_superBtn; }
    QLabel* hotKeyLabel() const { return m_hotKeyLabel; }
    QPushButton* hotKeyChangeBtn() const { return m_hotKeyChangeBtn; }
    QRadioButton* leftRadio() const { return m_leftRadio; }
    QRadioButton* middleRadio() const { return m_middleRadio; }
    QRadioButton* rightRadio() const { return m_rightRadio; }
    MyComboBox* clickKindCom() const { return m_clickKindCom; }
    MyComboBox* splitCom() const { return m_splitCom; }
    MyLineEdit* splitEdit() const { return m_splitEdit; }
    QLabel* secondLabel() const { return m_secondLabel; }
    MyComboBox* cliPosCom() const { return m_cliPosCom; }
    QWidget* coordinateWidget() const { return m_coordinateWidget; }
    MyLineEdit* xEdit() const { return m_xEdit; }
    MyLineEdit* yEdit() const { return m_yEdit; }
    QPushButton* getPosBtn() const { return m_getPosBtn; }
    QWidget* areaWidget() const { return m_areaWidget; }
    MyLineEdit* areaEdit() const { return m_areaEdit; }
    QPushButton* addAreaBtn() const { return m_addAreaBtn; }
    OperBtn* beginClickBtn() const { return m_beginClickBtn; }
    OperBtn* superClickBtn() const { return m_superClickBtn; }
    AddAreaDialog* addAreaDialog() const { return m_addAreaDialog; }
    CommonMousePosWT* mousePosWT() const { return m_mousePosWT; }

    // The worker for the form as it stands, not yet started.
    ConClickThread* conClick();

signals:
    void runStarted();
    void runEnded();

public slots:
    void onSplitComCurIndexChanged(int index);
    // The hot-key listener.
    void on_keyEvent(const QKeyEvent& event, int winKey);
    void onHotKeyChangeBtnClicked(bool checked = false);
    void onCliPosComCurIndexChanged(int index);
    void onBeginClickBtnCLicked(bool checked = false);
    void onSuperClickBtnClicked(bool checked = false);
    void onGetPosBtnClicked(bool checked = false);
    void onAddAreaBtnClicked(bool checked = false);
    void onCommonBtnClicked(bool checked = false);
    void onSuperBtnClicked(bool checked = false);
    void conClickWrapper();

private:
    void buildForm();
    void showMode(bool background);
    void resetForm();
    void showHotKey();
    void notice(const QString& text);

    PageHotKey m_hotKey{119};
    ClickingRun* m_run = nullptr;
    int m_winMode;
    WinInfo m_winInfo;
    QVector<QPoint> m_areaPoints;

    QPushButton* m_commonBtn = nullptr;
    QPushButton* m_superBtn = nullptr;
    QLabel* m_hotKeyLabel = nullptr;
    QPushButton* m_hotKeyChangeBtn = nullptr;
    QRadioButton* m_leftRadio = nullptr;
    QRadioButton* m_middleRadio = nullptr;
    QRadioButton* m_rightRadio = nullptr;
    MyComboBox* m_clickKindCom = nullptr;
    MyComboBox* m_splitCom = nullptr;
    MyLineEdit* m_splitEdit = nullptr;
    QLabel* m_secondLabel = nullptr;
    MyComboBox* m_cliPosCom = nullptr;
    QLabel* m_coordinateLabel = nullptr;
    QWidget* m_coordinateWidget = nullptr;
    MyLineEdit* m_xEdit = nullptr;
    MyLineEdit* m_yEdit = nullptr;
    QPushButton* m_getPosBtn = nullptr;
    QLabel* m_areaLabel = nullptr;
    QWidget* m_areaWidget = nullptr;
    MyLineEdit* m_areaEdit = nullptr;
    QPushButton* m_addAreaBtn = nullptr;
    OperBtn* m_beginClickBtn = nullptr;
    OperBtn* m_superClickBtn = nullptr;
    AddAreaDialog* m_addAreaDialog = nullptr;
    CommonMousePosWT* m_mousePosWT = nullptr;
};
