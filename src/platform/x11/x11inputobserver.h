#pragma once

#include "platform/inputdelivery.h"
#include "platform/inputobserver.h"
#include "platform/x11/keycodeentry.h"
#include "platform/x11/rawinputactivity.h"
#include "platform/x11/recordconverter.h"
#include "platform/x11/wakepipe.h"

#include <QByteArray>

#include <atomic>
#include <bitset>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::x11 {

class X11Connection;
class X11KeyboardLayout;

// Observes the desktop's keyboard and pointer through the RECORD extension.
//
// A thread of its own blocks in XRecordEnableContext on a data connection and
// converts each recorded event into a hook record, which reaches the sink on
// the user-interface thread through a queued call. The server flushes the
// recorded data to us only when some client causes traffic, so a second
// thread makes that traffic with a round trip on the control connection:
// without it a quiet desktop would hold events back indefinitely. (The
// non-blocking variant of RECORD drops events under load.)
//
// Round trips every few milliseconds would cost the program and the server
// CPU time for as long as it waits for a hot-key. Instead, while the desktop
// is quiet, XInput2's raw events on the control connection wake the flushing
// thread when input happens. It flushes at once, stops listening to raw
// events (each is work for the server, which a flood of input can ill afford)
// and flushes every few milliseconds while recorded input continues or a key
// is held (the server repeats it without raw events). Pointer warps make no
// raw events; a slow flush catches them while the desktop is quiet. Without
// XInput 2.1 the thread flushes every few milliseconds throughout.
class X11InputObserver : public InputObserver {
public:
    // Create it on the user-interface thread; it connects when first started.
    X11InputObserver(QByteArray displayName, X11KeyboardLayout& layout);
    ~X11InputObserver() override;

    bool startObserving(InputSink* sink, QString* whyNot) override;
    void stopObserving() override;
    KeyboardState keyboardState() const override;

private:
    enum class Phase { Stopped, Starting, Recording, Failed };

    // Xlib's callback, which hands the recorded data to the two below.
    friend class RecordInterceptor;
    void recordingStarted();
    // One core protocol event as the server sent it.
    void recorded(const unsigned char* wireEvent);
    void runRecording();
    void runFlushing();
    bool stopping();
    void setPhase(Phase phase);
    KeyboardState serverState(const KeycodeTable& keycodes);

    QByteArray m_displayName;
    X11KeyboardLayout& m_layout;
    InputDelivery m_delivery;

    // Record thread only, while running.
    RecordConverter m_converter;
    std::shared_ptr<const KeycodeTable> m_keycodes;
    std::bitset<256> m_downKeys;
    // Written by the record thread, read by the flush thread: when the last
    // event was recorded (steady clock), and whether a key is down.
    std::atomic<qint64> m_lastRecordedNs{0};
    std::atomic<bool> m_keyDown{false};

    std::unique_ptr<X11Connection> m_control;
    std::unique_ptr<X11Connection> m_data;
    unsigned long m_context = 0;
    std::mutex m_controlMutex;

    std::thread m_recordThread;
    std::thread m_flushThread;
    // Flush thread only, while running.
    RawInputActivity m_activity;
    WakePipe m_wakeFlushing;
    std::mutex m_phaseMutex;
    std::condition_variable m_phaseChanged;
    Phase m_phase = Phase::Stopped;
};

} // namespace platform::x11
