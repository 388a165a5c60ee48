#include "forms/elsewt.h"

#include "commands/elseobj.h"

#include <QLabel>

ElseWT::ElseWT(QWidget* parent)
    : CommandFormWT(parent)
{
    auto* note = new QLabel("否则：条件不成立时执行此行下面的指令，无需设置。");
    note->setStyleSheet("QLabel{color:#888888;}");
    addRow(QString(), {note});
    endRows();
}

void ElseWT::reset() {}

void ElseWT::fillFrom(const HongObj*) {}

HongObj* ElseWT::createCommand(int, QObject* parent) const
{
    return new ElseObj(parent);
}
