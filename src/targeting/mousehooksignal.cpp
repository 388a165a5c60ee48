#include "targeting/mousehooksignal.h"

#include "input/globalmouseevent.h"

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
        return &GlobalMouseEvent::getHWNDWinMouseEvent;
    }
    return &GlobalMouseEvent::mouseEvent;
}
