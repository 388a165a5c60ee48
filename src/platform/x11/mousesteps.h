#pragma once

#include <QSize>
#include <QtGlobal>

#include <vector>

// How one mouse event of the product's vocabulary becomes X pointer actions.
// Pure: the screen size comes in, the steps go out to whatever injects them.
namespace platform::x11 {

// One X pointer action: a motion to a point or by an offset, or a button
// going down or up.
struct MouseStep {
    enum Kind { MoveTo, MoveBy, Button };

    Kind kind = MoveTo;
    int x = 0; // MoveTo: root pixel; MoveBy: offset
    int y = 0;
    int button = 0; // X button number: 1 left, 2 middle, 3 right, 4/5 wheel, 8/9 extended
    bool press = false;

    bool operator==(const MouseStep& o) const
    {
        return kind == o.kind && x == o.x && y == o.y && button == o.button && press == o.press;
    }
};

// The pixel of a screen extent whose normalised coordinate is n. Inverts the
// truncating n = x * 65536 / extent exactly for every pixel x; values beyond
// the screen are clamped onto its edge.
int pixelFromNormalised(int n, int extent);

// The steps of mouseEvent(flags, dx, dy, data) in the order the flags are
// honoured: movement, then left, right, middle and extended buttons (each
// press before its release), then the wheel, one press and release of button
// 4 (away from the user) or 5 per notch of WHEEL_DELTA.
std::vector<MouseStep> mouseSteps(quint32 flags, int dx, int dy, qint32 data, QSize screen);

} // namespace platform::x11
