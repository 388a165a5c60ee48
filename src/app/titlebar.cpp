#include "app/titlebar.h"

#include "app/helptextdialog.h"
#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "input/heldinput.h"
#include "widgets/closebtn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

TitleBar::TitleBar(QWidget* parent)
    : QWidget(parent)
    , m_courseButton(new QPushButton(QIcon(":/icons/icons/course.png"), "视频教程", this))
    , m_contactButton(new QPushButton("联系客服", this))
    , m_minimizeButton(new QPushButton(this))
    , m_closeButton(new CloseBtn(this))
{
    setObjectName("titleBar");
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(SizePresets::titleBar().height());
    setStyleSheet("#titleBar{background:white;border-bottom:1px solid #E4E7EE;}");

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(":/icons/icons/title_icon.png").pixmap(SizePresets::titleIcon()));
    auto* title = new QLabel("Tarnwick鼠标连点器", this);
    title->setFont(MyContext::largeFont());
    title->setStyleSheet("QLabel{color:#222222;}");

    for (QPushButton* button : {m_courseButton, m_contactButton}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(MyContext::normalFont());
        button->setStyleSheet("QPushButton{border:none;background:transparent;color:#484848;padding:4px 8px;}"
                              "QPushButton:hover{color:#3C6EFF;}");
    }
    connect(m_courseButton, &QPushButton::clicked, this,
            [this] { showText("视频教程", HelpTextDialog::courseText()); });
    connect(m_contactButton, &QPushButton::clicked, this,
            [this] { showText("联系客服", HelpTextDialog::contactText()); });

    m_minimizeButton->setObjectName("minimizeButton");
    m_minimizeButton->setIcon(QIcon(":/icons/icons/min_black.png"));
    m_minimizeButton->setIconSize(SizePresets::titleBtnIcon());
    m_minimizeButton->setFixedSize(SizePresets::titleBtn());
    m_minimizeButton->setCursor(Qt::PointingHandCursor);
    m_minimizeButton->setFocusPolicy(Qt::NoFocus);
    m_minimizeButton->setStyleSheet("QPushButton{border:none;background:transparent;}"
                                    "QPushButton:hover{background:#E8EAF0;}");
    m_closeButton->setObjectName("closeButton");
    connect(m_minimizeButton, &QPushButton::clicked, this, &TitleBar::onClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &TitleBar::onClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 0, 10, 0);
    layout->setSpacing(8);
    layout->addWidget(icon);
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(m_courseButton);
    layout->addWidget(m_contactButton);
    layout->addSpacing(10);
    // Flush together, the window buttons stay inside the rightmost 100
    // pixels, where a press does not drag the window.
    auto* windowButtons = new QHBoxLayout;
    windowButtons->setSpacing(0);
    windowButtons->addWidget(m_minimizeButton);
    windowButtons->addWidget(m_closeButton);
    layout->addLayout(windowButtons);
}

void TitleBar::onClicked()
{
    QWidget* top = window();
    if (sender() == m_minimizeButton) {
        top->showMinimized();
    } else if (sender() == m_closeButton) {
        top->close();
        // The close ends the process at once: running workers are not waited
        // for and nothing returns through the event loop. _Exit skips the
        // static destructors, which would otherwise tear down the platform
        // connection under a worker that is still injecting. What the workers
        // hold pressed is let go first: the X server keeps a synthesised key
        // down after its client has gone.
        HeldInput::releaseAllThreads();
        std::fflush(nullptr);
        std::_Exit(1);
    }
}

void TitleBar::showText(const QString& title, const QString& html)
{
    auto* dialog = new HelpTextDialog(title, html, window());
    dialog->show();
}
