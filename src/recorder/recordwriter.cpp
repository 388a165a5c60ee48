#include "recorder/recordwriter.h"

#include "recorder/recordlines.h"

bool RecordWriter::open(const QString& path, QString* error)
{
    close();
    m_file.setFileName(path);
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    if (error)
        *error = m_file.errorString();
    return false;
}

void RecordWriter::start(quint32 serverTime, qint64 localMs)
{
    m_lastTime = serverTime;
    m_timed = serverTime != 0;
    m_wroteAny = false;
    m_startLocal = localMs;
}

bool RecordWriter::write(quint32 eventTime, qint64 localMs, const QString& line, QString* error)
{
    // Input from before the start that arrives late (the very press that
    // confirmed the dialog) is not part of the recording.
    if (m_timed && !m_wroteAny && pauseBetween(m_lastTime, eventTime) <= 0)
        return true;
    m_wroteAny = true;
    const qint32 pause = m_timed ? pauseBetween(m_lastTime, eventTime) : qint32(localMs - m_startLocal);
    m_lastTime = eventTime;
    m_timed = true;
    const QByteArray text = (pauseLine(pause) + QLatin1Char('\n') + line + QLatin1Char('\n')).toUtf8();
    if (m_file.write(text) == text.size() && m_file.flush())
        return true;
    if (error)
        *error = m_file.errorString();
    return false;
}

void RecordWriter::close()
{
    if (m_file.isOpen())
        m_file.close();
}
