#pragma once

#include <QFile>
#include <QString>

// Writes a recording into its script file as it happens: every event becomes
// a pause line and its own line, flushed at once, so the file is complete
// whenever the recording ends. Pauses come from the events' own X server time
// stamps, so an interface thread that is late to handle an event does not
// stretch or shrink the recorded timing.
class RecordWriter {
public:
    RecordWriter() = default;
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // Creates the file (replacing any content). False, with the reason in
    // error, when it cannot be written; nothing is open then.
    bool open(const QString& path, QString* error);
    bool isOpen() const { return m_file.isOpen(); }
    // The recording begins at this server time (that of the input which
    // confirmed the recording dialog): the first pause counts from there.
    // Without one (0: the dialog was confirmed by no timed input), the first
    // pause counts from localMs to the local time the first event arrives.
    void start(quint32 serverTime, qint64 localMs);
    // Writes the pause since the previous event (or the start) and the line
    // (possibly empty). Before anything is written, an event stamped at or
    // before a timed start is skipped. localMs is when the event arrived, used only for the
    // first pause of an untimed start. False, with the reason in error, when
    // the write failed.
    bool write(quint32 eventTime, qint64 localMs, const QString& line, QString* error);
    void close();

private:
    QFile m_file;
    quint32 m_lastTime = 0;
    bool m_timed = false;
    bool m_wroteAny = false;
    qint64 m_startLocal = 0;
};
