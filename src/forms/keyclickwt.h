#pragma once

#include "forms/commandformwt.h"

#include <QVector>

class QCheckBox;
class QLineEdit;
class QPushButton;

// Clicks, presses or releases a key with modifier keys held around it; the
// dialog holds one instance for each. Of each modifier (Windows, Ctrl, Alt,
// Shift) at most one side takes part: checking one side's box unchecks the
// other side's.
class KeyClickWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit KeyClickWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    // Shows the command's key and the first of its modifiers in the order
    // Alt, Windows, Ctrl, Shift.
    void fillFrom(const HongObj* command) override;
    // A key click for kind 5, a press for 6, a release for 7.
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    int key() const { return m_key; }
    int winKey() const { return m_winKey; }
    int ctrlKey() const { return m_ctrlKey; }
    int altKey() const { return m_altKey; }
    int shiftKey() const { return m_shiftKey; }
    // Sets the key as if it had been chosen in the key dialog.
    void setKey(int vk);

    QLineEdit* keyEdit() const { return m_keyEdit; }
    QPushButton* chooseKeyBtn() const { return m_chooseKeyBtn; }
    // In the order 左Win, 右Win, 左Ctrl, 右Ctrl, 左Alt, 右Alt, 左Shift, 右Shift.
    QVector<QCheckBox*> modifierBoxes() const { return m_boxes; }

public slots:
    // "选择按键": asks for the key with the key capture dialog.
    void onChooseKeyBtn();

private:
    void onBoxToggled(int index, bool checked);
    int* codeOfPair(int index);

    int m_key = -1;
    int m_winKey = -1;
    int m_ctrlKey = -1;
    int m_altKey = -1;
    int m_shiftKey = -1;
    QLineEdit* m_keyEdit;
    QPushButton* m_chooseKeyBtn;
    QVector<QCheckBox*> m_boxes;
};
