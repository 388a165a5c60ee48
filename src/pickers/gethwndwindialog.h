#pragma once

#include "targeting/wininfo.h"

#include <QDialog>

class MyLineEdit;
class QPushButton;

// Asks for the window that receives background clicks: the user drags the
// crosshair onto it. After an accepted dialog, winInfo() is the picked window.
class GetHWNDWinDialog : public QDialog {
    Q_OBJECT
public:
    explicit GetHWNDWinDialog(QWidget* parent = nullptr);

    const WinInfo& winInfo() const { return m_winInfo; }
    MyLineEdit* winTitleEdit() const { return m_winTitleEdit; }
    QPushButton* getWinBtn() const { return m_getWinBtn; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

public slots:
    void onGetWinBtnPressed();
    void ok();
    void cancel();

private:
    WinInfo m_winInfo;
    MyLineEdit* m_winTitleEdit;
    QPushButton* m_getWinBtn;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
