#include "scriptcentre/scripthelpwt.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "scriptcentre/samplescript.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

ScriptHelpWT::ScriptHelpWT(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_textLabel(new QLabel(this))
    , m_imageLabel(new QLabel(this))
{
    setWindowTitle("脚本使用说明");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(SizePresets::scriptHelpWT());
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog{background:white;}");

    m_textLabel->setTextFormat(Qt::RichText);
    m_textLabel->setWordWrap(true);
    m_textLabel->setFixedHeight(120);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_textLabel->setStyleSheet("QLabel{color:red;border:none;}");
    m_imageLabel->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 15, 20, 20);
    layout->addWidget(m_textLabel);
    layout->addWidget(m_imageLabel, 1);
}

void ScriptHelpWT::setContent(int row)
{
    const QList<SampleScript>& samples = sampleScripts();
    if (row < 0 || row >= samples.size())
        return;
    const SampleScript& sample = samples.at(row);
    m_textLabel->setText(sample.description);
    // The layout gives the picture the room below the text; before the
    // window is laid out, that room is what the fixed size leaves.
    layout()->activate();
    const QPixmap picture(sample.picture);
    m_imageLabel->setPixmap(
        picture.scaled(m_imageLabel->width(), m_imageLabel->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
