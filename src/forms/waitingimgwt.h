#pragma once

#include "forms/imgformwt.h"

#include <QStringList>

class QLineEdit;

// Waits until a picture appears on the screen with at least the given match
// (or the timeout passes) and stores where it was found and how well in
// three script variables.
class WaitingImgWT : public ImgFormWT {
    Q_OBJECT
public:
    explicit WaitingImgWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    // Registers the three variable names, then makes the command.
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    // The names as typed, trimmed: X, Y, match rate.
    QStringList variableNames() const;
    // 80 when the edit is empty.
    int matchRate() const;
    bool isEditing() const { return m_editing; }

    QLineEdit* timeoutEdit() const { return m_timeoutEdit; }
    QLineEdit* matchEdit() const { return m_matchEdit; }
    QLineEdit* varXEdit() const { return m_varXEdit; }
    QLineEdit* varYEdit() const { return m_varYEdit; }
    QLineEdit* varMatchEdit() const { return m_varMatchEdit; }

private:
    QLineEdit* m_timeoutEdit;
    QLineEdit* m_matchEdit;
    QLineEdit* m_varXEdit;
    QLineEdit* m_varYEdit;
    QLineEdit* m_varMatchEdit;
    QStringList m_remembered;
    bool m_editing = false;
};
