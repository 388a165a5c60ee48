#pragma once

#include "forms/commandformwt.h"

class QLineEdit;

// Waits a number of seconds, to the millisecond.
class WaitingWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit WaitingWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    int waitMSecs() const;
    QLineEdit* secondsEdit() const { return m_secondsEdit; }

private:
    QLineEdit* m_secondsEdit;
};

// The whole milliseconds of a decimal number of seconds, digits beyond the
// third decimal dropped. Read from the decimal text itself, so that 1.005
// gives 1005 and not the 1004 of a binary product; 0 for text that is no
// plain decimal number.
int secondsTextToMSecs(const QString& text);
