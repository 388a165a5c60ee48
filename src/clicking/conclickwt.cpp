#include "clicking/conclickwt.h"

#include "clicking/conclickmainwt.h"
#include "widgets/mydialog.h"
#include "widgets/notelabel.h"

#include <QPushButton>
#include <QVBoxLayout>

ConClickWT::ConClickWT(QWidget* parent)
    : QWidget(parent)
    , m_mainWT(new ConClickMainWT(this))
    , m_whatIsSuperLabel(new NoteLabel("什么是后台连点？", this))
{
    m_whatIsSuperLabel->setCursor(Qt::PointingHandCursor);
    m_whatIsSuperLabel->setStyleSheet("QLabel{color:white;background:red;border-radius:4px;padding:2px 6px;}");
    m_whatIsSuperLabel->adjustSize();
    connect(m_whatIsSuperLabel, &NoteLabel::clicked, this, &ConClickWT::onWhatIsSuperLabelClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 35, 15, 5);
    layout->addWidget(m_mainWT);
}

void ConClickWT::onWhatIsSuperLabelClicked()
{
    MyDialog::showNotice("后台连点，不会影响您当前的鼠标使用，在执行连点的同时，您可以同时做您的事情！", this);
}

// The badge hangs over the page's top edge, just right of the background
// button that sits right of the page's centre.
void ConClickWT::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_whatIsSuperLabel->raise();
    const int x = width() / 2 + m_mainWT->superBtn()->width() - m_whatIsSuperLabel->width() / 5;
    const int y = m_mainWT->y() - m_whatIsSuperLabel->height() / 2;
    m_whatIsSuperLabel->move(x, y);
}
