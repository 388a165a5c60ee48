#pragma once

#include "widgets/operbtnbar.h"

class OperBtn;

// The macro list page's buttons above its table: a new script, and import
// and export of script packages.
class HongOperBtnBar : public OperBtnBar {
    Q_OBJECT
public:
    explicit HongOperBtnBar(QWidget* parent = nullptr);

    OperBtn* createBtn() const { return m_createBtn; }
    OperBtn* importBtn() const { return m_importBtn; }
    OperBtn* exportBtn() const { return m_exportBtn; }

private:
    OperBtn* m_createBtn;
    OperBtn* m_importBtn;
    OperBtn* m_exportBtn;
};
