#include "forms/imgshowwt.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

ImgShowWT::ImgShowWT(int percent, const QString& markedPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_markedPath(markedPath)
    , m_percentLabel(new QLabel(QStringLiteral("匹配度：%1%").arg(percent), this))
    , m_pictureLabel(new QLabel(this))
{
    setWindowTitle("图片匹配结果");
    setModal(true);
    setFixedSize(SizePresets::imgShowWT());
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog{background:white;}");
    m_percentLabel->setFont(MyContext::largeFont());
    m_percentLabel->setStyleSheet("QLabel{color:red;}");
    m_pictureLabel->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addWidget(m_percentLabel);
    layout->addWidget(m_pictureLabel, 1);

    const QSize room = size() - QSize(32, 28 + m_percentLabel->sizeHint().height() + layout->spacing());
    m_pictureLabel->setFixedSize(room);
    const QPixmap marked(markedPath);
    m_pictureLabel->setPixmap(marked.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QString ImgShowWT::percentText() const
{
    return m_percentLabel->text();
}
