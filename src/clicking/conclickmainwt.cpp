#include "clicking/conclickmainwt.h"

#include "clicking/addareadialog.h"
#include "clicking/clickareas.h"
#include "clicking/clickcodes.h"
#include "clicking/clickingrun.h"
#include "clicking/clickrate.h"
#include "clicking/clickingformparts.h"
#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "hooks/globalhooks.h"
#include "hooks/globalkeyevent.h"
#include "platform/platform.h"
#include "pickers/commonmouseposwt.h"
#include "pickers/gethwndwindialog.h"
#include "pickers/picknotice.h"
#include "widgets/mycombobox.h"
#include "widgets/mydialog.h"
#include "widgets/mylineedit.h"
#include "widgets/operbtn.h"

#include <QButtonGroup>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kComboWidth = 420;

const char* const kModeBtnStyle =
    "QPushButton{color:#3C6EFF;background:white;border:1px solid #3C6EFF;padding:0 24px;}"
    "QPushButton:checked{color:white;background:#3C6EFF;}";
} // namespace

ConClickMainWT::ConClickMainWT(QWidget* parent)
    : QWidget(parent)
    , m_winMode(CON_CLICK_MODE_COMMON)
    , m_winInfo(this)
{
    setFont(MyContext::normalFont());
    buildForm();
    m_run = new ClickingRun(this);
    connect(m_run, &ClickingRun::started, this, &ConClickMainWT::runStarted);
    connect(m_run, &ClickingRun::ended, this, &ConClickMainWT::runEnded);
    m_addAreaDialog = new AddAreaDialog(this);
    m_addAreaDialog->hide();
    m_mousePosWT = new CommonMousePosWT(this);
    m_mousePosWT->hide();

    GlobalKeyEvent::listen(KeyHook::ConCli, this, [this](const QKeyEvent& event, int winKey) { on_keyEvent(event, winKey); });
}

void ConClickMainWT::buildForm()
{
    m_commonBtn = new QPushButton("普通连点", this);
    m_superBtn = new QPushButton("超级后台连点", this);
    for (QPushButton* button : {m_commonBtn, m_superBtn}) {
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedHeight(SizePresets::operBtn().height());
        button->setStyleSheet(kModeBtnStyle);
    }
    m_commonBtn->setChecked(true);
    // Posted clicks are synthetic events, which some programs ignore.
    m_superBtn->setToolTip("后台连点把点击发送给所选窗口，不移动鼠标；部分程序不接受这种点击。");
    connect(m_commonBtn, &QPushButton::clicked, this, &ConClickMainWT::onCommonBtnClicked);
    connect(m_superBtn, &QPushButton::clicked, this, &ConClickMainWT::onSuperBtnClicked);
    auto* modeRow = new QHBoxLayout;
    modeRow->setSpacing(0);
    modeRow->addStretch();
    modeRow->addWidget(m_commonBtn);
    modeRow->addWidget(m_superBtn);
    modeRow->addStretch();

    m_hotKeyLabel = new QLabel(this);
    m_hotKeyLabel->setStyleSheet("QLabel{color:#3C6EFF;font-weight:bold;}");
    m_hotKeyChangeBtn = new QPushButton("切换热键", this);
    connect(m_hotKeyChangeBtn, &QPushButton::clicked, this, &ConClickMainWT::onHotKeyChangeBtnClicked);

    m_leftRadio = new QRadioButton("鼠标左键", this);
    m_middleRadio = new QRadioButton("鼠标中键", this);
    m_rightRadio = new QRadioButton("鼠标右键", this);
    auto* buttonGroup = new QButtonGroup(this);
    for (QRadioButton* radio : {m_leftRadio, m_middleRadio, m_rightRadio})
        buttonGroup->addButton(radio);
    m_leftRadio->setChecked(true);

    m_clickKindCom = new MyComboBox(this);
    m_clickKindCom->addItems({"单击", "双击"});
    m_clickKindCom->setFixedWidth(kComboWidth);

    m_splitCom = new MyComboBox(this);
    m_splitCom->addItems({"高效模式 - 每秒10次", "极速模式 - 每秒100次", "自定义时间间隔", "闪电模式 - 无时间间隔"});
    m_splitCom->setFixedWidth(kComboWidth);
    m_splitEdit = new MyLineEdit(this);
    m_splitEdit->setText("0.01");
    m_splitEdit->setFixedWidth(80);
    auto* validator = new QDoubleValidator(0.001, 1000, 3, m_splitEdit);
    m_splitEdit->setValidator(validator);
    m_secondLabel = new QLabel("秒", this);
    connect(m_splitCom, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConClickMainWT::onSplitComCurIndexChanged);

    m_cliPosCom = new MyComboBox(this);
    m_cliPosCom->addItems({"鼠标当前位置(随鼠标移动)", "固定坐标", "区域连点"});
    m_cliPosCom->setFixedWidth(kComboWidth);
    connect(m_cliPosCom, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConClickMainWT::onCliPosComCurIndexChanged);

    m_coordinateLabel = formLabel("输入坐标：", this);
    m_coordinateWidget = new QWidget(this);
    m_xEdit = new MyLineEdit(m_coordinateWidget);
    m_xEdit->setPlaceholderText("X坐标");
    m_yEdit = new MyLineEdit(m_coordinateWidget);
    m_yEdit->setPlaceholderText("Y坐标");
    for (MyLineEdit* edit : {m_xEdit, m_yEdit})
        edit->setFixedWidth(kComboWidth / 3);
    m_getPosBtn = new QPushButton("获取鼠标位置", m_coordinateWidget);
    connect(m_getPosBtn, &QPushButton::clicked, this, &ConClickMainWT::onGetPosBtnClicked);
    auto* coordinateRow = new QHBoxLayout(m_coordinateWidget);
    coordinateRow->setContentsMargins(0, 0, 0, 0);
    coordinateRow->addWidget(m_xEdit);
    coordinateRow->addWidget(m_yEdit);
    coordinateRow->addWidget(m_getPosBtn);
    coordinateRow->addStretch();

    m_areaLabel = formLabel("选择区域：", this);
    m_areaWidget = new QWidget(this);
    m_areaEdit = new MyLineEdit(m_areaWidget);
    m_areaEdit->setReadOnly(true);
    m_areaEdit->setPlaceholderText("请添加连点区域");
    m_addAreaBtn = new QPushButton("添加区域", m_areaWidget);
    connect(m_addAreaBtn, &QPushButton::clicked, this, &ConClickMainWT::onAddAreaBtnClicked);
    auto* areaRow = new QHBoxLayout(m_areaWidget);
    areaRow->setContentsMargins(0, 0, 0, 0);
    m_areaEdit->setFixedWidth(kComboWidth);
    areaRow->addWidget(m_areaEdit);
    areaRow->addWidget(m_addAreaBtn);
    areaRow->addStretch();

    for (QPushButton* button : {m_hotKeyChangeBtn, m_getPosBtn, m_addAreaBtn})
        makeSecondaryButton(button);

    m_beginClickBtn = new OperBtn(QIcon(":/icons/icons/start_click.png"), QString(), this);
    m_superClickBtn = new OperBtn(QIcon(":/icons/icons/stop_click.png"), QString(), this);
    makeStopButton(m_superClickBtn);
    connect(m_beginClickBtn, &QPushButton::clicked, this, &ConClickMainWT::onBeginClickBtnCLicked);
    connect(m_superClickBtn, &QPushButton::clicked, this, &ConClickMainWT::onSuperClickBtnClicked);
    showHotKey();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(15);
    grid->addWidget(formLabel("连点 开始/停止 热键：", this), 0, 0);
    auto* hotKeyRow = new QHBoxLayout;
    hotKeyRow->setSpacing(20);
    hotKeyRow->addWidget(m_hotKeyLabel);
    hotKeyRow->addWidget(m_hotKeyChangeBtn);
    hotKeyRow->addStretch();
    grid->addLayout(hotKeyRow, 0, 1);
    grid->addWidget(formLabel("点击类型：", this), 1, 0);
    auto* radioRow = new QHBoxLayout;
    radioRow->setSpacing(30);
    radioRow->addWidget(m_leftRadio);
    radioRow->addWidget(m_middleRadio);
    radioRow->addWidget(m_rightRadio);
    radioRow->addStretch();
    grid->addLayout(radioRow, 1, 1);
    grid->addWidget(formLabel("点击模式：", this), 2, 0);
    auto* clickKindRow = new QHBoxLayout;
    clickKindRow->addWidget(m_clickKindCom);
    clickKindRow->addStretch();
    grid->addLayout(clickKindRow, 2, 1);
    grid->addWidget(formLabel("点击间隔时间：", this), 3, 0);
    auto* splitRow = new QHBoxLayout;
    splitRow->setSpacing(10);
    splitRow->addWidget(m_splitCom);
    splitRow->addWidget(m_splitEdit);
    splitRow->addWidget(m_secondLabel);
    splitRow->addStretch();
    grid->addLayout(splitRow, 3, 1);
    grid->addWidget(formLabel("点击位置：", this), 4, 0);
    auto* cliPosRow = new QHBoxLayout;
    cliPosRow->addWidget(m_cliPosCom);
    cliPosRow->addStretch();
    grid->addLayout(cliPosRow, 4, 1);
    grid->addWidget(m_coordinateLabel, 5, 0);
    grid->addWidget(m_coordinateWidget, 5, 1);
    grid->addWidget(m_areaLabel, 5, 0);
    grid->addWidget(m_areaWidget, 5, 1);
    auto* operRow = new QHBoxLayout;
    operRow->setSpacing(20);
    operRow->addWidget(m_beginClickBtn);
    operRow->addWidget(m_superClickBtn);
    operRow->addStretch();
    grid->addLayout(operRow, 6, 1);
    for (int row = 0; row <= 6; ++row)
        grid->setRowMinimumHeight(row, SizePresets::gridRowHeight().height());
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    // The mode buttons sit on the page's top edge, where the container hangs
    // its badge over the background button.
    layout->setContentsMargins(40, 0, 40, 10);
    layout->addLayout(modeRow);
    layout->addSpacing(25);
    layout->addLayout(grid);
    layout->addStretch();

    onSplitComCurIndexChanged(m_splitCom->currentIndex());
    for (QWidget* w : {static_cast<QWidget*>(m_coordinateLabel), m_coordinateWidget,
                       static_cast<QWidget*>(m_areaLabel), m_areaWidget})
        w->hide();
}

ConClickForm ConClickMainWT::form() const
{
    ConClickForm f;
    f.intervalIndex = m_splitCom->currentIndex();
    f.customIntervalText = m_splitEdit->text();
    f.positionIndex = m_cliPosCom->currentIndex();
    f.xText = m_xEdit->text();
    f.yText = m_yEdit->text();
    f.areaText = m_areaEdit->text();
    f.clickKindIndex = m_clickKindCom->currentIndex();
    return f;
}

void ConClickMainWT::onSplitComCurIndexChanged(int index)
{
    const bool custom = index == INTERVAL_CUSTOM;
    m_splitEdit->setVisible(custom);
    m_secondLabel->setVisible(custom);
}

bool ConClickMainWT::isClicking() const
{
    return m_run->isRunning();
}

ConClickThread* ConClickMainWT::thread() const
{
    return static_cast<ConClickThread*>(m_run->thread());
}

ConClickThread* ConClickMainWT::conClick()
{
    const ClickRate rate = conClickRate(m_splitCom->currentIndex(), m_splitEdit->text());
    const int clickKind = m_clickKindCom->currentIndex() == CLICK_KIND_INDEX_DOUBLE ? CLICK_KIND_DOUBLE
                                                                                  : CLICK_KIND_SINGLE;
    int button = CLICK_BUTTON_LEFT;
    if (m_rightRadio->isChecked())
        button = CLICK_BUTTON_RIGHT;
    else if (m_middleRadio->isChecked())
        button = CLICK_BUTTON_MIDDLE;

    return new ConClickThread(rate.clicksPerSecond, rate.intervalMs, button, coordinateFromText(m_xEdit->text()),
                              coordinateFromText(m_yEdit->text()), clickKind, m_addAreaDialog->clickOrder(),
                              m_areaPoints, m_cliPosCom->currentIndex(), m_winMode, m_winInfo.handle());
}

void ConClickMainWT::on_keyEvent(const QKeyEvent& event, int winKey)
{
    if (m_hotKey.toggles(event, winKey, isClicking()))
        toggleClicking();
}

void ConClickMainWT::onHotKeyChangeBtnClicked(bool)
{
    const int key = m_hotKey.capture(this, m_hotKey.key(), -1, QString(), true);
    if (key == -1)
        return;
    m_hotKey.setKey(key);
    showHotKey();
}

void ConClickMainWT::showHotKey()
{
    const QString name = m_hotKey.name();
    m_hotKeyLabel->setText(name);
    m_beginClickBtn->setText("开始连点(" + name + ")");
    m_superClickBtn->setText("关闭连点(" + name + ")");
}

void ConClickMainWT::onCliPosComCurIndexChanged(int index)
{
    const bool fixed = index == POSITION_FIXED;
    const bool areas = index == POSITION_AREAS;
    if (fixed) {
        m_xEdit->clear();
        m_yEdit->clear();
    }
    if (areas) {
        m_areaEdit->clear();
        m_areaPoints.clear();
    }
    m_coordinateLabel->setVisible(fixed);
    m_coordinateWidget->setVisible(fixed);
    m_areaLabel->setVisible(areas);
    m_areaWidget->setVisible(areas);
}

void ConClickMainWT::onBeginClickBtnCLicked(bool)
{
    toggleClicking();
}

void ConClickMainWT::onSuperClickBtnClicked(bool)
{
    if (isClicking())
        toggleClicking();
}

QString ConClickMainWT::startRefusal() const
{
    return conClickCheckNotice(form());
}

void ConClickMainWT::stopClicking()
{
    if (isClicking())
        conClickWrapper();
}

void ConClickMainWT::showDesktopHotKey(const QString& trigger)
{
    m_hotKey.setDesktopKey(trigger);
    showHotKey();
}

void ConClickMainWT::setDesktopCommand(const QString& command)
{
    m_hotKey.setDesktopCommand(command);
}

void ConClickMainWT::toggleClicking()
{
    const QString refusal = startRefusal();
    if (!refusal.isEmpty()) {
        notice(refusal);
        return;
    }
    conClickWrapper();
}

void ConClickMainWT::conClickWrapper()
{
    m_run->toggle([this] { return conClick(); });
}

void ConClickMainWT::onGetPosBtnClicked(bool)
{
    const platform::WindowHandle relativeTo =
        m_winMode == CON_CLICK_MODE_BACKGROUND ? m_winInfo.handle() : platform::WindowHandle(0);
    bool picked = false;
    {
        const PageHotKey::Interaction open(m_hotKey);
        picked = m_mousePosWT->pick(MouseHook::Con, relativeTo, m_xEdit, m_yEdit);
    }
    if (!picked)
        noticePickUnavailable(this);
}

void ConClickMainWT::onAddAreaBtnClicked(bool)
{
    m_addAreaDialog->setWinMode(m_winMode);
    if (m_winMode == CON_CLICK_MODE_BACKGROUND)
        m_addAreaDialog->setTargetWindow(m_winInfo.handle());
    int result = QDialog::Rejected;
    {
        const PageHotKey::Interaction open(m_hotKey);
        result = m_addAreaDialog->exec();
    }
    if (result != QDialog::Accepted)
        return;
    m_areaPoints = m_addAreaDialog->areaPoints();
    m_areaEdit->setText(areaSummaryText(m_areaPoints.size(), m_addAreaDialog->clickOrder()));
}

void ConClickMainWT::onCommonBtnClicked(bool)
{
    showMode(false);
    m_winMode = CON_CLICK_MODE_COMMON;
    m_winInfo.reset();
    resetForm();
}

void ConClickMainWT::onSuperBtnClicked(bool)
{
    showMode(true);
    auto* picker = new GetHWNDWinDialog(this);
    int result = QDialog::Rejected;
    {
        const PageHotKey::Interaction open(m_hotKey);
        result = picker->exec();
    }
    if (result == QDialog::Accepted) {
        m_winMode = CON_CLICK_MODE_BACKGROUND;
        m_winInfo.setHandle(picker->winInfo().handle());
        m_winInfo.setClassName(picker->winInfo().className());
        m_winInfo.setTitle(picker->winInfo().title());
        resetForm();
    } else {
        onCommonBtnClicked(false);
    }
    picker->deleteLater();
}

void ConClickMainWT::showMode(bool background)
{
    m_commonBtn->setChecked(!background);
    m_superBtn->setChecked(background);
}

void ConClickMainWT::resetForm()
{
    m_clickKindCom->setCurrentIndex(0);
    m_splitCom->setCurrentIndex(0);
    m_cliPosCom->setCurrentIndex(0);
    m_xEdit->clear();
    m_yEdit->clear();
    m_splitEdit->setText("0.01");
}

void ConClickMainWT::notice(const QString& text)
{
    MyDialog::showNotice(text, this);
}
