#pragma once

// The global hook instances. Each consumer has its own: installed, it makes a
// toolkit event of every key (or pointer) event of the desktop and emits it
// through the consumer's signal of GlobalKeyEvent (or GlobalMouseEvent), on
// the user-interface thread, in the order the events happened. Hooks only
// observe; the focused application still receives every event, and the
// program's own injected input is seen like the user's.
//
// Install and remove are idempotent and return whether the instance ends up
// in the asked state; install fails (and logs why) only when the desktop
// cannot be observed. Instances installed later are called first.
// User-interface thread only.

// Keyboard instances, by the GlobalKeyEvent signal they emit.
enum class KeyHook {
    Recorder, // keyEvent
    ConCli, // conCliKeyEvent
    Hong, // hongHotKeyEvent
    KeyClick, // keyClickHotKeyEvent
    ChoK, // choKKeyEvent
};

// Mouse instances, by the GlobalMouseEvent signals they emit.
enum class MouseHook {
    Recorder, // mouseEvent, wheelEvent
    Con, // conMouseEvent, conWheelEvent
    Hong, // hongMouseEvent, hongWheelEvent
    AddArea, // addAreaMouseEvent, addAreaWheelEvent
    GetWin, // getWinMouseEvent, getWinWheelEvent
    GetHWNDWin, // getHWNDWinMouseEvent, getHWNDWinWheelEvent
};

bool installKeyHook(KeyHook hook);
bool removeKeyHook(KeyHook hook);
bool isKeyHookInstalled(KeyHook hook);

bool installMouseHook(MouseHook hook);
bool removeMouseHook(MouseHook hook);
bool isMouseHookInstalled(MouseHook hook);
