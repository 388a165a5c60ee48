#pragma once

#include <QStringList>

class QStandardItemModel;

// The Lua lines of a whole script tree, in display order: each command's
// lines, with the lines of a loop's or condition's child rows placed inside
// its block. End-marker rows contribute nothing, nor do rows that would keep
// the script from loading: an else that is not directly inside a condition or
// follows another there, and a break outside every loop.
QStringList generateScript(const QStandardItemModel& tree);
