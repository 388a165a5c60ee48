#include "recorder/recorderkeys.h"

RecorderKeyAction recorderKeyAction(const RecorderKeyState& state, int winKey, bool press, bool autoRepeat,
                                    bool isScriptKey)
{
    if (state.recordHotKeyEnabled && winKey == state.recordHotKey && press)
        return autoRepeat ? RecorderKeyAction::Ignore : RecorderKeyAction::ToggleRecording;
    if (state.scriptHotKeysEnabled && isScriptKey && press)
        return autoRepeat ? RecorderKeyAction::Ignore : RecorderKeyAction::ToggleScript;
    return state.recording ? RecorderKeyAction::Record : RecorderKeyAction::Ignore;
}
