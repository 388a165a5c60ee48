#include "forms/mousepressupwt.h"

#include "commands/hongcodes.h"
#include "commands/mousepressobj.h"
#include "commands/mouseupobj.h"
#include "forms/mousebuttoncom.h"
#include "widgets/mycombobox.h"

MousePressUpWT::MousePressUpWT(QWidget* parent)
    : CommandFormWT(parent)
    , m_buttonCom(mouseButtonCom())
{
    addRow("鼠标键：", {m_buttonCom});
    endRows();
}

void MousePressUpWT::reset()
{
    m_buttonCom->setCurrentIndex(0);
}

void MousePressUpWT::fillFrom(const HongObj* command)
{
    int button = -1;
    if (const auto* press = qobject_cast<const MousePressObj*>(command))
        button = press->button();
    else if (const auto* release = qobject_cast<const MouseUpObj*>(command))
        button = release->button();
    const int index = m_buttonCom->findData(button);
    if (index >= 0)
        m_buttonCom->setCurrentIndex(index);
}

HongObj* MousePressUpWT::createCommand(int kind, QObject* parent) const
{
    if (kind == hong::MousePress) {
        auto* command = new MousePressObj(parent);
        command->setButton(button());
        return command;
    }
    if (kind == hong::MouseUp) {
        auto* command = new MouseUpObj(parent);
        command->setButton(button());
        return command;
    }
    return nullptr;
}

int MousePressUpWT::button() const
{
    return m_buttonCom->currentData().toInt();
}
