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

// Keyboard instances, by their consumer; GlobalKeyEvent names each event
// with the instance it is for.
enum class KeyHook {
    Recorder, // the recorder page
    ConCli,   // the clicker page's hot-key
    Hong,     // the macro list's hot-keys
    KeyClick, // the key presser page's hot-key
    ChoK,     // the key dialog
};

// Mouse instances, by their consumer; GlobalMouseEvent names each event with
// the instance it is for.
enum class MouseHook {
    Recorder,   // the recorder page
    Con,        // the clicker's position picker
    Hong,       // the command forms' position picker
    AddArea,    // the area dialog's picker
    GetWin,     // the editor's window picker
    GetHWNDWin, // background mode's window picker
};

bool installKeyHook(KeyHook hook);
bool removeKeyHook(KeyHook hook);
bool isKeyHookInstalled(KeyHook hook);

bool installMouseHook(MouseHook hook);
bool removeMouseHook(MouseHook hook);
bool isMouseHookInstalled(MouseHook hook);
