#pragma once

#include <QString>

// Captures the screen rectangle whose top-left corner is (x, y) into a new
// BMP file in the screenshot folder, named by a fresh random identifier, and
// returns its full path; an empty string when the screen cannot be read or
// the file cannot be written. The caller deletes the file.
QString captureAreaToFile(int x, int y, int width, int height);
