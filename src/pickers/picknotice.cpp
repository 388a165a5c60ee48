#include "pickers/picknotice.h"

#include "widgets/mydialog.h"

void noticePickUnavailable(QWidget* parent)
{
    MyDialog::showNotice("无法跟踪鼠标，不能拾取。请确认桌面支持 XTEST 和 RECORD 扩展后重试。", parent);
}
