#include "forms/helpwt.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "forms/commandhelp.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

QString helpPicturePath(int kind)
{
    return QStringLiteral(":/help/help/kind%1.png").arg(kind);
}

HelpWT::HelpWT(int kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_contentLabel(new QLabel(this))
{
    setWindowTitle("使用帮助");
    setModal(true);
    setFixedSize(SizePresets::helpWT());
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog{background:white;}");
    m_contentLabel->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_contentLabel);

    const QPixmap picture(helpPicturePath(kind));
    const QSize room = size() - QSize(24, 24);
    if (!picture.isNull()) {
        m_picture = true;
        // Drawn for the larger screen class; shrunk only where it would not fit.
        const bool fits = picture.width() <= room.width() && picture.height() <= room.height();
        m_contentLabel->setPixmap(fits ? picture : picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return;
    }
    const CommandHelp help = commandHelp(kind);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setTextFormat(Qt::PlainText);
    m_contentLabel->setText(help.title + "\n\n" + help.text);
}

bool HelpWT::showsPicture() const
{
    return m_picture;
}
