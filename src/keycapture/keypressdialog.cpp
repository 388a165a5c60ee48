#include "keycapture/keypressdialog.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "hooks/globalhooks.h"
#include "hooks/globalkeyevent.h"
#include "keycapture/mykeylabel.h"
#include "keys/keyname.h"
#include "platform/platform.h"
#include "platform/uiservices.h"
#include "widgets/mydialog.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

KeyPressDialog::KeyPressDialog(int initialKey, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_key(initialKey)
    , m_keyLabel(new MyKeyLabel(keyName(initialKey), this))
    , m_okButton(new QPushButton("确定", this))
    , m_cancelButton(new QPushButton("取消", this))
{
    setWindowTitle("点击键盘选择按键");
    setFixedSize(SizePresets::keyPressDialog());
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog{background:white;}");

    auto* hint = new QLabel("请按下要使用的按键", this);
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet("QLabel{color:#888888;}");
    m_keyLabel->setFont(MyContext::titleFont());
    m_keyLabel->setAlignment(Qt::AlignCenter);
    m_keyLabel->setStyleSheet("QLabel{color:#3C6EFF;}");

    // Neither button takes the keyboard focus: Enter or Space pressed as the
    // key to capture must not confirm or cancel the dialog.
    for (QPushButton* button : {m_okButton, m_cancelButton}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(SizePresets::operBtn());
    }
    m_okButton->setStyleSheet("QPushButton{color:white;background:#3C6EFF;border:none;border-radius:6px;}");
    m_cancelButton->setStyleSheet("QPushButton{color:#484848;background:#ECEFF9;border:none;border-radius:6px;}");
    connect(m_okButton, &QPushButton::clicked, this, &KeyPressDialog::ok);
    connect(m_cancelButton, &QPushButton::clicked, this, &KeyPressDialog::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(hint);
    layout->addWidget(m_keyLabel, 1);
    layout->addLayout(buttons);

    // The key is taken from the global hook, so that keys the desktop keeps
    // for itself can be chosen too; without the hook nothing can be.
    m_capturing = installKeyHook(KeyHook::ChoK);
    if (!m_capturing) {
        hint->setText("无法监听键盘，不能选择按键");
        hint->setStyleSheet("QLabel{color:#E04040;}");
        m_okButton->setEnabled(false);
    }
    m_listening = GlobalKeyEvent::listen(KeyHook::ChoK, this,
                                         [this](const QKeyEvent& event, int winKey) { onKeyEvent(event, winKey); });
}

KeyPressDialog::~KeyPressDialog()
{
    stopCapture();
}

void KeyPressDialog::offerDesktopCommand(const QString& command)
{
    if (m_commandEdit) {
        m_commandEdit->setText(command);
        return;
    }
    auto* why = new QLabel("也可以在桌面的快捷键设置中添加自定义快捷键，命令为：", this);
    why->setWordWrap(true);
    m_commandEdit = new QLineEdit(command, this);
    m_commandEdit->setReadOnly(true);
    m_copyCommandButton = new QPushButton("复制", this);
    m_copyCommandButton->setFocusPolicy(Qt::NoFocus);
    m_copyCommandButton->setAutoDefault(false);
    m_copyCommandButton->setCursor(Qt::PointingHandCursor);
    connect(m_copyCommandButton, &QPushButton::clicked, this, [this] {
        if (!platform::current().ui().setClipboardText(m_commandEdit->text()))
            MyDialog::showNotice("无法写入剪贴板，请手动选中命令复制。", this);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(m_commandEdit, 1);
    row->addWidget(m_copyCommandButton);
    auto* column = static_cast<QVBoxLayout*>(layout());
    // Above the dialog's own buttons, which stay last.
    column->insertWidget(column->count() - 1, why);
    column->insertLayout(column->count() - 1, row);
    setFixedHeight(height() + 2 * SizePresets::operBtn().height() + 20);
}

QString KeyPressDialog::keyText() const
{
    return m_keyLabel->text();
}

void KeyPressDialog::refuseKey(int winKey, const QString& why)
{
    m_refusedKey = winKey;
    m_refusedWhy = why;
}

void KeyPressDialog::ok()
{
    if (m_key != -1 && m_key == m_refusedKey) {
        MyDialog::showNotice(m_refusedWhy, this);
        return;
    }
    accept();
    close();
}

void KeyPressDialog::cancel()
{
    close();
}

void KeyPressDialog::onKeyEvent(const QKeyEvent& event, int winKey)
{
    if (event.type() == QEvent::KeyPress) {
        m_key = winKey;
        m_keyLabel->setText(keyName(winKey));
    }
    qDebug().noquote() << "keyboard str is:" << keyName(m_key);
}

void KeyPressDialog::done(int result)
{
    stopCapture();
    QDialog::done(result);
}

void KeyPressDialog::closeEvent(QCloseEvent* event)
{
    qDebug() << "remove cho key event";
    stopCapture();
    QDialog::closeEvent(event);
}

void KeyPressDialog::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void KeyPressDialog::stopCapture()
{
    disconnect(m_listening);
    // Once only: the hook is one for every capture, and a dialog deleted
    // late (deleteLater) must not take away the next dialog's.
    if (m_capturing)
        removeKeyHook(KeyHook::ChoK);
    m_capturing = false;
}
