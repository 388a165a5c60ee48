#pragma once

#include <QString>

// The name of a virtual key as every page, form and recorded script comment
// shows it: the fixed table entry for 0..255, "无" for -1 (no key) and
// "unknown" for any other number.
QString keyName(int vk);
