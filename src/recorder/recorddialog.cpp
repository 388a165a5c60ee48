#include "recorder/recorddialog.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "widgets/dialogparts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

RecordDialog::RecordDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_okButton(new QPushButton("确定", this))
    , m_normalMode(new QRadioButton("普通软件模式", this))
    , m_gameMode(new QRadioButton("游戏模式", this))
{
    setWindowTitle("提示");
    setModal(true);
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog{background:#F3F5FA;}");

    QFrame* panel = shadowPanel(this);
    auto* note = new QLabel("提示", panel);
    note->setStyleSheet("QLabel{color:#484848;font-weight:bold;}");
    auto* hint = new QLabel(QStringLiteral("按“确定”（或回车）开始录制，再按录制热键结束。"), panel);
    hint->setWordWrap(true);
    hint->setMinimumWidth(300);
    hint->setStyleSheet("QLabel{color:#484848;}");
    m_normalMode->setChecked(true);

    m_okButton->setCursor(Qt::PointingHandCursor);
    m_okButton->setFixedSize(SizePresets::operBtn());
    m_okButton->setDefault(true);
    m_okButton->setStyleSheet("QPushButton{color:white;background:#3C6EFF;border:none;border-radius:6px;}");
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    connect(m_okButton, &QPushButton::clicked, this, &RecordDialog::ok);

    auto* modes = new QHBoxLayout;
    modes->addWidget(m_normalMode);
    modes->addWidget(m_gameMode);
    modes->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(20, 15, 20, 15);
    panelLayout->addWidget(note);
    panelLayout->addWidget(hint);
    panelLayout->addLayout(modes);
    panelLayout->addStretch();
    panelLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(panel);
    // Fixed at the size its contents need in the current font.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RecordDialog::ok()
{
    accept();
}

bool RecordDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Whichever child has the focus takes Return first (the default button
    // clicks itself), so every child reports the input that may confirm: the
    // release completing a click on "确定", or Return.
    if (watched == m_okButton && event->type() == QEvent::MouseButtonRelease) {
        m_confirmedAt = quint32(static_cast<QMouseEvent*>(event)->timestamp());
        m_confirmedByKey = false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_confirmedAt = quint32(key->timestamp());
            m_confirmedByKey = true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RecordDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_confirmedAt = quint32(event->timestamp());
        m_confirmedByKey = true;
        ok();
        return;
    }
    QDialog::keyPressEvent(event);
}
