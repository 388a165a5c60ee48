#include "app/bottombar.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "widgets/labelbtn.h"

#include <QHBoxLayout>
#include <QLabel>

BottomBar::BottomBar(QWidget* parent)
    : QWidget(parent)
    , m_link(new LabelBtn("官网地址：" + webSite(), this))
    , m_version(new QLabel("当前版本号：" + MyContext::version(), this))
{
    setObjectName("bottomBar");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#bottomBar{background:white;}");
    setFixedHeight(SizePresets::bottomBar().height());
    m_version->setFont(MyContext::normalFont());
    m_version->setStyleSheet("QLabel{color:#484848;}");

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 5, MyContext::isSmallScreen() ? 20 : 30, 5);
    layout->addWidget(m_link);
    layout->addStretch();
    layout->addWidget(m_version);
}

QString BottomBar::webSite()
{
    // A documentation-reserved domain: the project names no site of its own
    // yet, and this one cannot lead anybody to somebody else's.
    return QStringLiteral("https://tarnwick.example.org");
}
