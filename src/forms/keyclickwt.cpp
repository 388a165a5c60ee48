#include "forms/keyclickwt.h"

#include "commands/hongcodes.h"
#include "commands/keyclickobj.h"
#include "commands/keypressobj.h"
#include "commands/keyupobj.h"
#include "forms/commandformparts.h"
#include "keys/keyname.h"
#include "keycapture/keypressdialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct ModifierBox {
    const char* text;
    int code;
};

// Pairs of one modifier, left side first.
const ModifierBox kBoxes[] = {
    {"左Win", 91},    {"右Win", 92},   {"左Ctrl", 162},  {"右Ctrl", 163},
    {"左Alt", 164},   {"右Alt", 165},  {"左Shift", 160}, {"右Shift", 161},
};

} // namespace

KeyClickWT::KeyClickWT(QWidget* parent)
    : CommandFormWT(parent)
    , m_keyEdit(formEdit(comboWidth()))
    , m_chooseKeyBtn(formButton("选择按键"))
{
    m_keyEdit->setReadOnly(true);
    addRow("键盘按键：", {m_keyEdit, m_chooseKeyBtn});

    auto* boxes = new QWidget;
    auto* grid = new QGridLayout(boxes);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(24);
    for (int i = 0; i < 8; ++i) {
        auto* box = new QCheckBox(kBoxes[i].text, boxes);
        box->setCursor(Qt::PointingHandCursor);
        grid->addWidget(box, i / 2, i % 2);
        connect(box, &QCheckBox::toggled, this, [this, i](bool checked) { onBoxToggled(i, checked); });
        m_boxes << box;
    }
    addRow("同时按住：", {boxes});
    endRows();

    connect(m_chooseKeyBtn, &QPushButton::clicked, this, &KeyClickWT::onChooseKeyBtn);
    reset();
}

int* KeyClickWT::codeOfPair(int index)
{
    switch (index / 2) {
    case 0:
        return &m_winKey;
    case 1:
        return &m_ctrlKey;
    case 2:
        return &m_altKey;
    default:
        return &m_shiftKey;
    }
}

void KeyClickWT::onBoxToggled(int index, bool checked)
{
    if (checked) {
        // Unchecking the partner first clears the code, which this box then sets.
        m_boxes[index ^ 1]->setChecked(false);
        *codeOfPair(index) = kBoxes[index].code;
    } else {
        *codeOfPair(index) = -1;
    }
}

void KeyClickWT::setKey(int vk)
{
    m_key = vk;
    m_keyEdit->setText(keyName(vk));
}

void KeyClickWT::reset()
{
    setKey(hong::NoKey);
    for (QCheckBox* box : m_boxes)
        box->setChecked(false);
}

QString KeyClickWT::validate() const
{
    if (m_key == hong::NoKey)
        return "请选择按键！";
    return QString();
}

void KeyClickWT::fillFrom(const HongObj* command)
{
    const auto* combo = qobject_cast<const KeyComboObj*>(command);
    if (!combo)
        return;
    setKey(combo->pressKey());
    const int inOrder[] = {combo->pressAltKey(), combo->pressWinKey(), combo->pressCtrlKey(), combo->pressShiftKey()};
    for (int code : inOrder) {
        for (int i = 0; i < 8; ++i) {
            if (kBoxes[i].code == code) {
                m_boxes[i]->setChecked(true);
                return;
            }
        }
    }
}

HongObj* KeyClickWT::createCommand(int kind, QObject* parent) const
{
    KeyComboObj* command = nullptr;
    if (kind == hong::KeyClick)
        command = new KeyClickObj(parent);
    else if (kind == hong::KeyPress)
        command = new KeyPressObj(parent);
    else if (kind == hong::KeyUp)
        command = new KeyUpObj(parent);
    else
        return nullptr;
    command->setPressAltKey(m_altKey);
    command->setPressCtrlKey(m_ctrlKey);
    command->setPressShiftKey(m_shiftKey);
    command->setPressWinKey(m_winKey);
    command->setPressKey(m_key);
    return command;
}

void KeyClickWT::onChooseKeyBtn()
{
    KeyPressDialog dialog(m_key, this);
    if (dialog.exec() == QDialog::Accepted)
        setKey(dialog.key());
}
