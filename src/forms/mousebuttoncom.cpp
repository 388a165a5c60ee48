#include "forms/mousebuttoncom.h"

#include "commands/hongcodes.h"
#include "forms/commandformparts.h"
#include "widgets/mycombobox.h"

MyComboBox* mouseButtonCom(QWidget* parent)
{
    auto* combo = new MyComboBox(parent);
    combo->addItem("左键", hong::ButtonLeft);
    combo->addItem("右键", hong::ButtonRight);
    combo->addItem("中键", hong::ButtonMiddle);
    combo->addItem("侧键1", hong::ButtonX1);
    combo->addItem("侧键2", hong::ButtonX2);
    combo->setFixedWidth(comboWidth());
    return combo;
}
