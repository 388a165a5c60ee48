#include "library/hongoperbtnbar.h"

#include "widgets/operbtn.h"

#include <QIcon>

HongOperBtnBar::HongOperBtnBar(QWidget* parent)
    : OperBtnBar(parent)
    , m_createBtn(addButton(QIcon(), "创建鼠标宏"))
    , m_importBtn(addButton(QIcon(), "导入脚本"))
    , m_exportBtn(addButton(QIcon(), "导出脚本"))
{
}
