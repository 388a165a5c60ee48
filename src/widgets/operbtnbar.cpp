#include "widgets/operbtnbar.h"

#include "widgets/operbtn.h"

#include <QHBoxLayout>

OperBtnBar::OperBtnBar(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(15);
    m_layout->addStretch();
}

OperBtn* OperBtnBar::addButton(const QIcon& icon, const QString& text)
{
    auto* button = new OperBtn(icon, text, this);
    // Before the trailing stretch, which keeps the row left-aligned.
    m_layout->insertWidget(m_layout->count() - 1, button);
    return button;
}
