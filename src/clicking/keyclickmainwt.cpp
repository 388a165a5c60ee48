#include "clicking/keyclickmainwt.h"

#include "clicking/clickform.h"
#include "clicking/clickingrun.h"
#include "clicking/clickrate.h"
#include "clicking/clickingformparts.h"
#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "hooks/globalkeyevent.h"
#include "keys/keyname.h"
#include "widgets/mycombobox.h"
#include "widgets/mydialog.h"
#include "widgets/mylineedit.h"
#include "widgets/operbtn.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLeftWin = 91;
constexpr int kRightWin = 92;
constexpr int kLeftShift = 160;
constexpr int kRightShift = 161;
constexpr int kLeftCtrl = 162;
constexpr int kRightCtrl = 163;
constexpr int kLeftAlt = 164;
constexpr int kRightAlt = 165;

constexpr int kFieldWidth = 420;

} // namespace

KeyClickMainWT::KeyClickMainWT(QWidget* parent)
    : QWidget(parent)
{
    setFont(MyContext::normalFont());
    buildForm();
    m_run = new ClickingRun(this);
    connect(m_run, &ClickingRun::started, this, &KeyClickMainWT::runStarted);
    connect(m_run, &ClickingRun::ended, this, &KeyClickMainWT::runEnded);
    GlobalKeyEvent::listen(KeyHook::KeyClick, this, [this](const QKeyEvent& event, int winKey) { on_keyEvent(event, winKey); });
}

void KeyClickMainWT::buildForm()
{
    m_hotKeyEdit = new MyLineEdit(this);
    m_hotKeyEdit->setReadOnly(true);
    m_hotKeyEdit->setFixedWidth(kFieldWidth / 2);
    m_hotKeyChangeBtn = new QPushButton("切换热键", this);
    connect(m_hotKeyChangeBtn, &QPushButton::clicked, this, &KeyClickMainWT::onHotKeyChangeBtnClicked);

    m_keyEdit = new MyLineEdit(this);
    m_keyEdit->setReadOnly(true);
    m_keyEdit->setFixedWidth(kFieldWidth / 2);
    m_keyEdit->setText(keyName(-1));
    m_chooseKeyBtn = new QPushButton("选择按键", this);
    connect(m_chooseKeyBtn, &QPushButton::clicked, this, &KeyClickMainWT::onMuitiChooseKeyBtn);
    for (QPushButton* button : {m_hotKeyChangeBtn, m_chooseKeyBtn})
        makeSecondaryButton(button);

    m_leftWinBox = new QCheckBox("左Win", this);
    m_rightWinBox = new QCheckBox("右Win", this);
    m_leftCtrlBox = new QCheckBox("左Ctrl", this);
    m_rightCtrlBox = new QCheckBox("右Ctrl", this);
    m_leftAltBox = new QCheckBox("左Alt", this);
    m_rightAltBox = new QCheckBox("右Alt", this);
    m_leftShiftBox = new QCheckBox("左Shift", this);
    m_rightShiftBox = new QCheckBox("右Shift", this);
    m_modifiers = {
        {m_leftWinBox, m_rightWinBox, &m_winCode, kLeftWin},
        {m_rightWinBox, m_leftWinBox, &m_winCode, kRightWin},
        {m_leftCtrlBox, m_rightCtrlBox, &m_ctrlCode, kLeftCtrl},
        {m_rightCtrlBox, m_leftCtrlBox, &m_ctrlCode, kRightCtrl},
        {m_leftAltBox, m_rightAltBox, &m_altCode, kLeftAlt},
        {m_rightAltBox, m_leftAltBox, &m_altCode, kRightAlt},
        {m_leftShiftBox, m_rightShiftBox, &m_shiftCode, kLeftShift},
        {m_rightShiftBox, m_leftShiftBox, &m_shiftCode, kRightShift},
    };
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(30);
    for (int i = 0; i < m_modifiers.size(); ++i) {
        QCheckBox* box = m_modifiers.at(i).box;
        box->setCursor(Qt::PointingHandCursor);
        connect(box, &QCheckBox::stateChanged, this, &KeyClickMainWT::onCheckBoxStateChanged);
        boxes->addWidget(box, i / 2, i % 2);
    }
    boxes->setColumnStretch(2, 1);

    m_splitCom = new MyComboBox(this);
    m_splitCom->addItems({"高效模式 - 每秒10次", "极速模式 - 每秒100次", "自定义时间间隔"});
    m_splitCom->setFixedWidth(kFieldWidth);
    connect(m_splitCom, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KeyClickMainWT::onSplitComCurIndexChanged);
    m_splitLabel = formLabel("间隔时间：", this);
    m_splitEdit = new MyLineEdit(this);
    m_splitEdit->setText("0.01");
    m_splitEdit->setFixedWidth(80);
    m_splitEdit->setValidator(new QDoubleValidator(0.001, 1000, 3, m_splitEdit));
    m_secondLabel = new QLabel("秒", this);

    m_beginClickBtn = new OperBtn(QIcon(":/icons/icons/start_click.png"), QString(), this);
    m_closeClickBtn = new OperBtn(QIcon(":/icons/icons/stop_click.png"), QString(), this);
    makeStopButton(m_closeClickBtn);
    connect(m_beginClickBtn, &QPushButton::clicked, this, &KeyClickMainWT::onBeginClickBtnCLicked);
    connect(m_closeClickBtn, &QPushButton::clicked, this, &KeyClickMainWT::onCloseClickBtnClicked);
    showHotKey();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(15);
    const auto addRow = [grid](int row, QWidget* label, const QList<QWidget*>& widgets) {
        if (label)
            grid->addWidget(label, row, 0);
        auto* line = new QHBoxLayout;
        line->setSpacing(20);
        for (QWidget* w : widgets)
            line->addWidget(w);
        line->addStretch();
        grid->addLayout(line, row, 1);
        grid->setRowMinimumHeight(row, SizePresets::gridRowHeight().height());
    };
    addRow(0, formLabel("连点 开始/停止 热键：", this), {m_hotKeyEdit, m_hotKeyChangeBtn});
    addRow(1, formLabel("键盘按键：", this), {m_keyEdit, m_chooseKeyBtn});
    grid->addWidget(formLabel("同时按住：", this), 2, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addLayout(boxes, 2, 1);
    addRow(3, formLabel("点击间隔时间：", this), {m_splitCom});
    addRow(4, m_splitLabel, {m_splitEdit, m_secondLabel});
    addRow(5, nullptr, {m_beginClickBtn, m_closeClickBtn});
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(55, 40, 40, 10);
    layout->addLayout(grid);
    layout->addStretch();

    onSplitComCurIndexChanged(m_splitCom->currentIndex());
}

QList<QCheckBox*> KeyClickMainWT::modifierBoxes() const
{
    QList<QCheckBox*> boxes;
    for (const Modifier& m : m_modifiers)
        boxes.append(m.box);
    return boxes;
}

void KeyClickMainWT::onSplitComCurIndexChanged(int index)
{
    const bool custom = index == INTERVAL_CUSTOM;
    for (QWidget* w : {static_cast<QWidget*>(m_splitLabel), static_cast<QWidget*>(m_splitEdit),
                       static_cast<QWidget*>(m_secondLabel)})
        w->setVisible(custom);
}

bool KeyClickMainWT::isPressing() const
{
    return m_run->isRunning();
}

KeyClickThread* KeyClickMainWT::thread() const
{
    return static_cast<KeyClickThread*>(m_run->thread());
}

KeyClickThread* KeyClickMainWT::keyClick()
{
    const ClickRate rate = keyClickRate(m_splitCom->currentIndex(), m_splitEdit->text());
    return new KeyClickThread(rate.clicksPerSecond, rate.intervalMs, m_keyCode, m_shiftCode, m_altCode, m_ctrlCode,
                              m_winCode);
}

void KeyClickMainWT::on_keyEvent(const QKeyEvent& event, int winKey)
{
    if (m_hotKey.toggles(event, winKey, isPressing()))
        toggleKeyPressing();
}

void KeyClickMainWT::onHotKeyChangeBtnClicked(bool)
{
    // A key presser that pressed its own start/stop key would stop at once.
    const int key = m_hotKey.capture(this, m_hotKey.key(), m_keyCode,
                                     "这个键是要连点的按键，不能同时作为开始/停止热键，请换一个键！", true);
    if (key == -1)
        return;
    m_hotKey.setKey(key);
    showHotKey();
}

void KeyClickMainWT::showHotKey()
{
    const QString name = m_hotKey.name();
    m_hotKeyEdit->setText(name);
    m_beginClickBtn->setText("开始连点(" + name + ")");
    m_closeClickBtn->setText("关闭连点(" + name + ")");
}

void KeyClickMainWT::onBeginClickBtnCLicked(bool)
{
    toggleKeyPressing();
}

void KeyClickMainWT::onCloseClickBtnClicked(bool)
{
    if (isPressing())
        toggleKeyPressing();
}

void KeyClickMainWT::onMuitiChooseKeyBtn(bool)
{
    const int key = m_hotKey.capture(this, m_keyCode, m_hotKey.key(),
                                     "这个键是连点的开始/停止热键，按下它会立刻停止连点，请换一个键！");
    if (key == -1)
        return;
    m_keyCode = key;
    m_keyEdit->setText(keyName(m_keyCode));
}

const KeyClickMainWT::Modifier* KeyClickMainWT::modifierOf(const QObject* box) const
{
    for (const Modifier& m : m_modifiers) {
        if (m.box == box)
            return &m;
    }
    return nullptr;
}

// Unchecking the partner re-enters here for the partner and clears the code
// first; the code is set afterwards, so the checked box's value stays.
void KeyClickMainWT::onCheckBoxStateChanged(int state)
{
    const Modifier* modifier = modifierOf(sender());
    if (!modifier)
        return;
    if (state == Qt::Checked) {
        modifier->partner->setChecked(false);
        *modifier->code = modifier->vk;
    } else {
        *modifier->code = -1;
    }
}

QString KeyClickMainWT::startRefusal() const
{
    return keyClickCheckNotice(m_keyCode, m_splitCom->currentIndex(), m_splitEdit->text());
}

void KeyClickMainWT::stopKeyPressing()
{
    if (isPressing())
        m_run->toggle([this] { return keyClick(); });
}

void KeyClickMainWT::showDesktopHotKey(const QString& trigger)
{
    m_hotKey.setDesktopKey(trigger);
    showHotKey();
}

void KeyClickMainWT::setDesktopCommand(const QString& command)
{
    m_hotKey.setDesktopCommand(command);
}

void KeyClickMainWT::toggleKeyPressing()
{
    const QString refusal = startRefusal();
    if (!refusal.isEmpty()) {
        MyDialog::showNotice(refusal, this);
        return;
    }
    m_run->toggle([this] { return keyClick(); });
}
