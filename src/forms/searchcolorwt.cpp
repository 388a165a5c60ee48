#include "forms/searchcolorwt.h"

SearchColorWT::SearchColorWT(QWidget* parent)
    : CommandFormWT(parent)
{
    endRows();
}

void SearchColorWT::reset() {}

void SearchColorWT::fillFrom(const HongObj*) {}

HongObj* SearchColorWT::createCommand(int, QObject*) const
{
    return nullptr;
}
