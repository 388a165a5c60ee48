#pragma once

#include <QSize>

// Fixed widget sizes, each in a normal and a compact form chosen by the
// small-screen flag of the program-wide values.
namespace SizePresets {

QSize mainWindow();

} // namespace SizePresets
