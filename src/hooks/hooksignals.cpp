#include "hooks/hooksignals.h"

#include "hooks/globalkeyevent.h"
#include "hooks/globalmouseevent.h"

KeyHookSignal keySignalOf(KeyHook hook)
{
    switch (hook) {
    case KeyHook::Recorder:
        return &GlobalKeyEvent::keyEvent;
    case KeyHook::ConCli:
        return &GlobalKeyEvent::conCliKeyEvent;
    case KeyHook::Hong:
        return &GlobalKeyEvent::hongHotKeyEvent;
    case KeyHook::KeyClick:
        return &GlobalKeyEvent::keyClickHotKeyEvent;
    case KeyHook::ChoK:
        break;
    }
    return &GlobalKeyEvent::choKKeyEvent;
}

MouseHookSignal mouseSignalOf(MouseHook hook)
{
    switch (hook) {
    case MouseHook::Recorder:
        return &GlobalMouseEvent::mouseEvent;
    case MouseHook::Con:
        return &GlobalMouseEvent::conMouseEvent;
    case MouseHook::Hong:
        return &GlobalMouseEvent::hongMouseEvent;
    case MouseHook::AddArea:
        return &GlobalMouseEvent::addAreaMouseEvent;
    case MouseHook::GetWin:
        return &GlobalMouseEvent::getWinMouseEvent;
    case MouseHook::GetHWNDWin:
        break;
    }
    return &GlobalMouseEvent::getHWNDWinMouseEvent;
}

WheelHookSignal wheelSignalOf(MouseHook hook)
{
    switch (hook) {
    case MouseHook::Recorder:
        return &GlobalMouseEvent::wheelEvent;
    case MouseHook::Con:
        return &GlobalMouseEvent::conWheelEvent;
    case MouseHook::Hong:
        return &GlobalMouseEvent::hongWheelEvent;
    case MouseHook::AddArea:
        return &GlobalMouseEvent::addAreaWheelEvent;
    case MouseHook::GetWin:
        return &GlobalMouseEvent::getWinWheelEvent;
    case MouseHook::GetHWNDWin:
        break;
    }
    return &GlobalMouseEvent::getHWNDWinWheelEvent;
}
