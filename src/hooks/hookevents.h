#pragma once

#include "platform/wintypes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <optional>

namespace platform {
class KeyboardLayout;
class KeyboardState;
} // namespace platform

// What the hook procedures make of an observed event, as a value; none when
// the record makes no such event. Every event carries the record's time as
// its timestamp (the X server's milliseconds), so a consumer can time events
// by when they happened rather than by when it saw them.

// A key press for WM_KEYDOWN and WM_SYSKEYDOWN, a key release for WM_KEYUP
// and WM_SYSKEYUP. The state is the one the event found: its modifiers, and
// the key's own down bit, which makes a press an auto-repeat (a release
// carries the negation).
std::optional<QKeyEvent> keyEventFromRecord(const platform::KeyHookRecord& record,
    const platform::KeyboardState& state, platform::KeyboardLayout& layout);

// A mouse event for moves and the presses and releases of the five buttons
// (the extended ones named by the high word of mouseData, 1 or 2). At the
// record's point, without keyboard modifiers.
std::optional<QMouseEvent> mouseEventFromRecord(const platform::MouseHookRecord& record);

// A wheel event for WM_MOUSEWHEEL, with the high word of mouseData as the
// signed vertical delta.
std::optional<QWheelEvent> wheelEventFromRecord(const platform::MouseHookRecord& record);
