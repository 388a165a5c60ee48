#include "recorder/recordingwt.h"

RecordingWT::RecordingWT(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setFixedSize(260, 200);
}
