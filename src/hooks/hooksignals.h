#pragma once

#include "hooks/globalhooks.h"

class GlobalKeyEvent;
class GlobalMouseEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

using KeyHookSignal = void (GlobalKeyEvent::*)(QKeyEvent*, int);
using MouseHookSignal = void (GlobalMouseEvent::*)(QMouseEvent*);
using WheelHookSignal = void (GlobalMouseEvent::*)(QWheelEvent*);

// The signals through which each hook instance hands its events to its one
// consumer.
KeyHookSignal keySignalOf(KeyHook hook);
MouseHookSignal mouseSignalOf(MouseHook hook);
WheelHookSignal wheelSignalOf(MouseHook hook);
