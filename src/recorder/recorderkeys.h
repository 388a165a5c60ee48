#pragma once

// What the recorder page does with one observed key event. The record
// hot-key and the script hot-keys act on presses only; an auto-repeated press
// of a hot-key does nothing, so holding it neither toggles again nor lands in
// the recording.
enum class RecorderKeyAction {
    ToggleRecording, // the record hot-key: start or stop a recording
    ToggleScript,    // a script hot-key: start or stop that script
    Record,          // an ordinary key during a recording
    Ignore,
};

// What the recorder page is doing when a key arrives.
struct RecorderKeyState {
    bool recording = false;
    bool recordHotKeyEnabled = true;
    bool scriptHotKeysEnabled = true;
    int recordHotKey = 0x77;
};

// isScriptKey: the key is some recorded script's hot-key.
RecorderKeyAction recorderKeyAction(const RecorderKeyState& state, int winKey, bool press, bool autoRepeat,
                                    bool isScriptKey);
