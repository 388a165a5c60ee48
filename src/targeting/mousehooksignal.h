#pragma once

#include "input/globalhooks.h"

class GlobalMouseEvent;
class QMouseEvent;

using MouseHookSignal = void (GlobalMouseEvent::*)(QMouseEvent*);

// The mouse signal through which a hook instance hands its events.
MouseHookSignal mouseSignalOf(MouseHook hook);
