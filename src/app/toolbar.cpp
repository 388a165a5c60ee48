#include "app/toolbar.h"

#include "app/toolbtn.h"

#include <QHBoxLayout>

namespace {
struct ButtonSpec {
    const char* text;
    const char* icon;
};

const ButtonSpec kButtons[] = {
    {"鼠标连点", "mouse_click"},
    {"键盘连点", "key_click"},
    {"脚本录制", "recording"},
    {"鼠标宏", "hong"},
    {"宏脚本市场", "scriptcenter"},
};
} // namespace

ToolBar::ToolBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("toolBar");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#toolBar{background:#ECEFF9;}");

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const ButtonSpec& entry : kButtons) {
        const QString base = QString(":/icons/icons/%1").arg(entry.icon);
        auto* button = new ToolBtn(entry.text, QIcon(base + ".png"), QIcon(base + "_p.png"), this);
        connect(button, &ToolBtn::signal_parent, this, &ToolBar::slot_set);
        layout->addWidget(button);
        m_buttons.append(button);
    }
    layout->addStretch();
    m_buttons.first()->setSelected(true);
}

void ToolBar::slot_set(ToolBtn* button)
{
    for (ToolBtn* other : qAsConst(m_buttons))
        if (other != button)
            other->setSelected(false);
    emit siginalParent(button);
}
