#pragma once

#include <QString>

// What an image search hands back to a script: the centre of the best place
// of the last attempt, relative to the searched area, and its percent.
struct ImageSearchResult {
    int x = 0;
    int y = 0;
    int percent = 0;
};

// Looks for the template on the capture area of the run window mode (the
// screen, or the target window) until its percent reaches matchRate or
// timeoutSecs whole seconds have passed since the start; timeoutSecs 0 makes
// one attempt. Attempts are 10 ms apart. The last attempt's values are
// returned whether found or not; a template that cannot be read or decoded,
// an area that cannot be captured or that is smaller than the template gives
// (0, 0, -100), which no rate reaches.
ImageSearchResult searchImage(const QString& templatePath, int matchRate, int timeoutSecs);
