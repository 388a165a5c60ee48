#include "scriptcentre/scriptcenterwt.h"

ScriptCenterWT::ScriptCenterWT(QWidget* parent)
    : QWidget(parent)
{
}
