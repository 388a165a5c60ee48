#pragma once

#include <QWidget>

class MyComboBox;
class MyLineEdit;
class OperBtn;
class QLabel;
class QPushButton;

// The mode bar of the macro editor: whole-screen or window mode, the target
// window picked by dragging the crosshair onto it, the script's name and the
// save button. It edits the editor's window state.
class HongDialogToolbar : public QWidget {
    Q_OBJECT
public:
    explicit HongDialogToolbar(QWidget* parent = nullptr);

    // Selects the mode whose code is given (380 or 381).
    void setWinMode(int mode);
    void setWinTitle(const QString& title);

    MyComboBox* modeCombo() const { return m_modeCombo; }
    MyLineEdit* winTitleEdit() const { return m_winTitleEdit; }
    QPushButton* getWinBtn() const { return m_getWinBtn; }
    MyLineEdit* scriptNameEdit() const { return m_scriptNameEdit; }
    OperBtn* saveBtn() const { return m_saveBtn; }
    // True while the window row (label, field and crosshair button) is shown.
    bool isWindowRowShown() const;

public slots:
    void onWinModeCurrentIndexChanged(int index);
    void onGetWinBtnPressed();

private:
    MyComboBox* m_modeCombo;
    QLabel* m_winTitleLabel;
    MyLineEdit* m_winTitleEdit;
    QPushButton* m_getWinBtn;
    MyLineEdit* m_scriptNameEdit;
    OperBtn* m_saveBtn;
};
