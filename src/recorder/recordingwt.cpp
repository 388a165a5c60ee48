#include "recorder/recordingwt.h"

#include "context/mycontext.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

RecordingWT::RecordingWT(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
    , m_stopButton(new QPushButton(this))
{
    setObjectName("recordingWT");
    setFixedSize(260, 200);
    setFont(MyContext::normalFont());
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#recordingWT{background:white;border:1px solid #3C6EFF;border-radius:6px;}");

    auto* title = new QLabel("录制中", this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("QLabel{color:red;font-size:20px;}");
    setStopText("F8");
    m_stopButton->setCursor(Qt::PointingHandCursor);
    m_stopButton->setMinimumHeight(36);
    m_stopButton->setStyleSheet("QPushButton{color:white;background:#3C6EFF;border:none;border-radius:6px;}");
    connect(m_stopButton, &QPushButton::clicked, this, &RecordingWT::onStopingRecorder);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(title, 1);
    layout->addWidget(m_stopButton);
}

void RecordingWT::setStopText(const QString& keyName)
{
    m_stopButton->setText(QStringLiteral("停止录制(") + keyName + QLatin1Char(')'));
}

void RecordingWT::showAtCorner()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() + 1 - 5 - width(), area.bottom() + 1 - height());
    }
    show();
    raise();
}

bool RecordingWT::covers(const QPoint& devicePoint) const
{
    if (!isVisible())
        return false;
    const qreal ratio = devicePixelRatioF();
    const QRect frame = frameGeometry();
    const QRect device(QPoint(qRound(frame.x() * ratio), qRound(frame.y() * ratio)),
                       QSize(qRound(frame.width() * ratio), qRound(frame.height() * ratio)));
    return device.contains(devicePoint);
}

void RecordingWT::onStopingRecorder(bool)
{
    emit stopRequested();
}
