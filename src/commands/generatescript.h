#pragma once

#include <QStringList>

class QStandardItemModel;

// The Lua lines of a whole script tree, in display order: each command's
// lines, with the lines of a loop's or condition's child rows placed inside
// its block. End-marker rows contribute nothing.
QStringList generateScript(const QStandardItemModel& tree);
