#pragma once

#include "forms/commandformwt.h"

class MyComboBox;
class QLineEdit;

// Repeats its child commands endlessly or a given number of times.
class WhileWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit WhileWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    // -1 for an endless loop.
    int times() const;
    MyComboBox* timesCom() const { return m_timesCom; }
    QLineEdit* countEdit() const { return m_countEdit; }
    bool showsCount() const;

private:
    MyComboBox* m_timesCom;
    QLineEdit* m_countEdit;
    QWidget* m_countRow;
};
