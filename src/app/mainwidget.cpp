#include "app/mainwidget.h"

#include "app/sizepresets.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

MainWidget::MainWidget(QWidget* parent)
    : QFrame(parent)
    , m_trayIcon(new QSystemTrayIcon(this))
    , m_trayMenu(new QMenu(this))
{
    setObjectName("mainWidget");
    setWindowTitle("Tarnwick");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setFixedSize(SizePresets::mainWindow());
    setFont(QFont("Microsoft YaHei"));
    setStyleSheet("#mainWidget { background: white; }");

    auto* title = new QLabel("Tarnwick鼠标连点器", this);
    auto* minimize = new QPushButton("—", this);
    minimize->setObjectName("minimizeButton");
    minimize->setFlat(true);
    auto* close = new QPushButton("✕", this);
    close->setObjectName("closeButton");
    close->setFlat(true);
    connect(minimize, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(close, &QPushButton::clicked, this, &MainWidget::onCloseClicked);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(15, 10, 10, 10);
    titleRow->addWidget(title);
    titleRow->addStretch();
    titleRow->addWidget(minimize);
    titleRow->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(titleRow);
    layout->addStretch();

    m_trayIcon->setToolTip("Tarnwick鼠标连点器");
    m_trayIcon->setIcon(QIcon(":/icons/icons/application_icon.png"));
    m_trayMenu->addAction("退出程序", this, &MainWidget::onExit);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->hide();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainWidget::onSystemTrayClicked);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move((available.width() - width()) / 2, (available.height() - height()) / 2);
    }
}

void MainWidget::hideToTray()
{
    // Many Linux desktops have no tray: hiding there would leave the user
    // without a way back, so the window is minimised instead.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        showMinimized();
        return;
    }
    hide();
    m_trayIcon->show();
}

void MainWidget::restoreFromTray()
{
    showNormal();
    m_trayIcon->hide();
}

void MainWidget::onExit()
{
    QCoreApplication::exit(0);
}

void MainWidget::onSystemTrayClicked(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        restoreFromTray();
}

void MainWidget::onCloseClicked()
{
    close();
    // The close ends the process at once: running workers are not waited for
    // and nothing returns through the event loop. _Exit skips the static
    // destructors, which would otherwise tear down the platform connection
    // under a worker that is still injecting.
    std::fflush(nullptr);
    std::_Exit(1);
}
