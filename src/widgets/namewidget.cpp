#include "widgets/namewidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

NameWidget::NameWidget(const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_nameLabel(new QLabel(name, this))
    , m_renameBtn(new QPushButton(this))
{
    m_nameLabel->setObjectName("scriptNameLabel");
    m_nameLabel->setAlignment(Qt::AlignCenter);
    m_renameBtn->setFlat(true);
    m_renameBtn->setCursor(Qt::PointingHandCursor);
    m_renameBtn->setIcon(QIcon(":/icons/icons/rename.png"));
    m_renameBtn->setToolTip("修改脚本名称");
    m_renameBtn->setStyleSheet("QPushButton{border:none;background:transparent;}");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addStretch();
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_renameBtn);
    layout->addStretch();
}

QString NameWidget::name() const
{
    return m_nameLabel->text();
}

void NameWidget::setName(const QString& name)
{
    m_nameLabel->setText(name);
}
