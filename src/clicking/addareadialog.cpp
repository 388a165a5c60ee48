#include "clicking/addareadialog.h"

#include "clicking/clickareas.h"
#include "clicking/clickcodes.h"
#include "clicking/clickingformparts.h"
#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "hooks/globalhooks.h"
#include "platform/platform.h"
#include "pickers/commonmouseposwt.h"
#include "pickers/picknotice.h"
#include "widgets/mycombobox.h"
#include "widgets/mydialog.h"
#include "widgets/mylineedit.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

int coordinateOf(const QWidget* corner, const char* editName)
{
    const auto* edit = corner->findChild<QLineEdit*>(editName);
    return edit ? edit->text().trimmed().toInt(nullptr, 10) : 0;
}

QPoint cornerPoint(const QWidget* row, const char* cornerName)
{
    const auto* corner = row->findChild<QWidget*>(cornerName);
    return corner ? QPoint(coordinateOf(corner, "xEdit"), coordinateOf(corner, "yEdit")) : QPoint();
}

} // namespace

AddAreaDialog::AddAreaDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_winMode(CON_CLICK_MODE_COMMON)
    , m_clickOrderCom(new MyComboBox(this))
    , m_rowsWidget(new QWidget)
    , m_rowsLayout(new QVBoxLayout(m_rowsWidget))
    , m_addAreaBtn(new QPushButton("添加区域", this))
    , m_okButton(new QPushButton("确定", this))
    , m_cancelButton(new QPushButton("取消", this))
    , m_mousePosWT(new CommonMousePosWT(this))
{
    setWindowTitle("添加连点区域");
    setModal(true);
    setFixedSize(SizePresets::addAreaDialog());
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog{background:white;}");
    m_mousePosWT->hide();

    m_clickOrderCom->addItems({"随机连点", "顺序连点"});
    m_clickOrderCom->setFixedWidth(300);
    auto* orderRow = new QHBoxLayout;
    orderRow->addWidget(new QLabel("点击顺序：", this));
    orderRow->addWidget(m_clickOrderCom);
    orderRow->addStretch();

    auto* note = new QLabel("（获取左上角和右下角坐标即可定位该区域）", this);
    note->setStyleSheet("QLabel{color:red;}");
    auto* areaTitleRow = new QHBoxLayout;
    areaTitleRow->addWidget(new QLabel("连点区域：", this));
    areaTitleRow->addWidget(note);
    areaTitleRow->addStretch();

    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rowsWidget->setObjectName("areaRows");
    m_rowsWidget->setStyleSheet("#areaRows{background:white;}");
    scroll->setWidget(m_rowsWidget);

    makeSecondaryButton(m_addAreaBtn);
    for (QPushButton* button : {m_okButton, m_cancelButton})
        button->setCursor(Qt::PointingHandCursor);
    for (QPushButton* button : {m_okButton, m_cancelButton})
        button->setFixedSize(SizePresets::operBtn());
    m_okButton->setStyleSheet("QPushButton{color:white;background:#3C6EFF;border:none;border-radius:6px;}");
    m_cancelButton->setStyleSheet("QPushButton{color:#484848;background:#ECEFF9;border:none;border-radius:6px;}");
    connect(m_addAreaBtn, &QPushButton::clicked, this, &AddAreaDialog::onAddAreaBtn);
    connect(m_okButton, &QPushButton::clicked, this, &AddAreaDialog::ok);
    connect(m_cancelButton, &QPushButton::clicked, this, &AddAreaDialog::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addAreaBtn);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 20, 25, 20);
    layout->addLayout(orderRow);
    layout->addLayout(areaTitleRow);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    onAddAreaBtn();
}

void AddAreaDialog::setWinMode(int winMode)
{
    m_winMode = winMode;
}

void AddAreaDialog::setTargetWindow(platform::WindowHandle window)
{
    m_targetWindow = window;
}

QList<QWidget*> AddAreaDialog::areaRows() const
{
    return m_rowsWidget->findChildren<QWidget*>(QRegularExpression("^areaWT$"));
}

QString AddAreaDialog::checkAreas() const
{
    const QList<QWidget*> rows = areaRows();
    if (rows.isEmpty())
        return "请添加区域！";
    for (const QWidget* row : rows) {
        for (const QLineEdit* edit : row->findChildren<QLineEdit*>(QRegularExpression("^[xy]Edit$"))) {
            if (edit->text().trimmed().isEmpty())
                return "所有的坐标值都需要输入！";
        }
    }
    return QString();
}

QVector<QPoint> AddAreaDialog::areaPoints()
{
    m_points.clear();
    for (const QWidget* row : areaRows())
        m_points.append(areaCentre(cornerPoint(row, "leftUpWidget"), cornerPoint(row, "rightDownWidget")));
    return m_points;
}

int AddAreaDialog::clickOrder() const
{
    return m_clickOrderCom->currentIndex();
}

void AddAreaDialog::ok()
{
    const QString refusal = checkAreas();
    if (!refusal.isEmpty()) {
        MyDialog::showNotice(refusal, this);
        return;
    }
    hide();
    accept();
}

void AddAreaDialog::cancel()
{
    hide();
    reject();
}

void AddAreaDialog::onAddAreaBtn(bool)
{
    auto* row = new QWidget(m_rowsWidget);
    row->setObjectName("areaWT");
    auto* deleteBtn = new QPushButton("×", row);
    deleteBtn->setObjectName("delAreaBtn");
    deleteBtn->setFixedSize(32, 32);
    deleteBtn->setCursor(Qt::PointingHandCursor);
    deleteBtn->setToolTip("删除该区域");
    deleteBtn->setStyleSheet("QPushButton{color:#888888;background:white;border:1px solid #DDDDDD;"
                             "border-radius:16px;font-size:18px;}"
                             "QPushButton:hover{color:white;background:#F04B4B;border:none;}");
    connect(deleteBtn, &QPushButton::clicked, this, &AddAreaDialog::onDelAreaBtn);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(12);
    layout->addWidget(newCorner("leftUpWidget", "左上角：", row));
    layout->addWidget(newCorner("rightDownWidget", "右下角：", row));
    layout->addWidget(deleteBtn);
    // Before the stretch that keeps the rows at the top.
    m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
}

QWidget* AddAreaDialog::newCorner(const QString& objectName, const QString& title, QWidget* row)
{
    auto* corner = new QWidget(row);
    corner->setObjectName(objectName);
    auto* layout = new QHBoxLayout(corner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(title, corner));
    for (const char* name : {"xEdit", "yEdit"}) {
        auto* edit = new MyLineEdit(corner);
        edit->setObjectName(name);
        edit->setPlaceholderText(name == QLatin1String("xEdit") ? "X坐标" : "Y坐标");
        edit->setValidator(new QIntValidator(0, 10000, edit));
        edit->setFixedWidth(72);
        layout->addWidget(edit);
    }
    auto* getPosBtn = new QPushButton("获取鼠标位置", corner);
    makeSecondaryButton(getPosBtn, true);
    connect(getPosBtn, &QPushButton::clicked, this, &AddAreaDialog::onGetPosBtn);
    layout->addWidget(getPosBtn);
    return corner;
}

void AddAreaDialog::onDelAreaBtn(bool)
{
    auto* button = qobject_cast<QWidget*>(sender());
    QWidget* row = button ? button->parentWidget() : nullptr;
    if (!row || row->objectName() != "areaWT")
        return;
    m_rowsLayout->removeWidget(row);
    row->setParent(nullptr);
    row->deleteLater();
}

void AddAreaDialog::onGetPosBtn(bool)
{
    auto* button = qobject_cast<QWidget*>(sender());
    QWidget* corner = button ? button->parentWidget() : nullptr;
    if (!corner)
        return;
    const platform::WindowHandle relativeTo =
        m_winMode == CON_CLICK_MODE_BACKGROUND ? m_targetWindow : platform::WindowHandle(0);
    if (!m_mousePosWT->pick(MouseHook::AddArea, relativeTo, corner->findChild<QLineEdit*>("xEdit"),
                            corner->findChild<QLineEdit*>("yEdit")))
        noticePickUnavailable(this);
}
