#include "keycapture/scriptexehotkeybtn.h"

ScriptExeHotKeyBtn::ScriptExeHotKeyBtn(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
}
