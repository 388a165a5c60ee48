#include "forms/inputtimedialog.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "widgets/mydialog.h"
#include "widgets/mylineedit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

InputTimeDialog::InputTimeDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_timesEdit(new MyLineEdit(this))
    , m_splitEdit(new MyLineEdit(this))
    , m_okButton(new QPushButton("确定", this))
    , m_cancelButton(new QPushButton("取消", this))
{
    setWindowTitle("提示");
    setModal(true);
    setFixedSize(SizePresets::inputTimeDialog());
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog{background:white;}");
    // What is typed stays as typed, a minus sign too, so that a value out of
    // range is refused with its range rather than silently changed.
    for (QLineEdit* edit : {m_timesEdit, m_splitEdit})
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,9}")), edit));

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(16);
    grid->addWidget(new QLabel("请输入执行次数：", this), 0, 0, Qt::AlignRight);
    grid->addWidget(m_timesEdit, 0, 1);
    grid->addWidget(new QLabel("请输入间隔时间：", this), 1, 0, Qt::AlignRight);
    grid->addWidget(m_splitEdit, 1, 1);
    grid->addWidget(new QLabel("秒", this), 1, 2);

    for (QPushButton* button : {m_okButton, m_cancelButton}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(SizePresets::operBtn());
    }
    m_okButton->setStyleSheet("QPushButton{color:white;background:#3C6EFF;border:none;border-radius:6px;}");
    m_cancelButton->setStyleSheet("QPushButton{color:#484848;background:#ECEFF9;border:none;border-radius:6px;}");
    // Return and Enter act as "确定" wherever the focus is.
    m_okButton->setDefault(true);
    m_cancelButton->setAutoDefault(false);
    connect(m_okButton, &QPushButton::clicked, this, &InputTimeDialog::ok);
    connect(m_cancelButton, &QPushButton::clicked, this, &InputTimeDialog::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 28, 30, 22);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
}

namespace {

bool inRange(const QLineEdit* edit, int lowest, int highest)
{
    bool number = false;
    const int value = edit->text().trimmed().toInt(&number);
    return number && value >= lowest && value <= highest;
}

} // namespace

void InputTimeDialog::ok()
{
    if (m_timesEdit->text().trimmed().isEmpty()) {
        MyDialog::showNotice("请输入执行次数！", this);
        return;
    }
    if (m_splitEdit->text().trimmed().isEmpty()) {
        MyDialog::showNotice("请输入间隔时间！", this);
        return;
    }
    if (!inRange(m_timesEdit, kLeastTimes, kMostTimes)) {
        MyDialog::showNotice(QStringLiteral("执行次数须是%1到%2之间的整数！").arg(kLeastTimes).arg(kMostTimes), this);
        return;
    }
    if (!inRange(m_splitEdit, kLeastSplitSec, kMostSplitSec)) {
        MyDialog::showNotice(
            QStringLiteral("间隔时间须是%1到%2之间的整数（秒）！").arg(kLeastSplitSec).arg(kMostSplitSec), this);
        return;
    }
    accept();
}

void InputTimeDialog::cancel()
{
    reject();
}
