#pragma once

#include <QString>

// The editor's name of a mouse button code; empty for an unknown code.
QString mouseButtonName(int button);
