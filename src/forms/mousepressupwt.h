#pragma once

#include "forms/commandformwt.h"

class MyComboBox;

// Presses, or releases, one mouse button where the cursor is; the dialog
// holds one instance for each.
class MousePressUpWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit MousePressUpWT(QWidget* parent = nullptr);

    void reset() override;
    void fillFrom(const HongObj* command) override;
    // A press for kind 3, a release for kind 4.
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    int button() const;
    MyComboBox* buttonCom() const { return m_buttonCom; }

private:
    MyComboBox* m_buttonCom;
};
