#pragma once

#include "forms/imgformwt.h"

class MyComboBox;
class QLineEdit;

// Clicks the centre of a picture once it is found on the screen with at
// least the given match, waiting up to the timeout for it.
class ClickImgWT : public ImgFormWT {
    Q_OBJECT
public:
    explicit ClickImgWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    // 80 when the edit is empty.
    int matchRate() const;

    QLineEdit* timeoutEdit() const { return m_timeoutEdit; }
    QLineEdit* matchEdit() const { return m_matchEdit; }
    MyComboBox* buttonCom() const { return m_buttonCom; }
    MyComboBox* clickTypeCom() const { return m_clickTypeCom; }

private:
    QLineEdit* m_timeoutEdit;
    QLineEdit* m_matchEdit;
    MyComboBox* m_buttonCom;
    MyComboBox* m_clickTypeCom;
};
