#include "app/mainwidget.h"

#include "app/bottombar.h"
#include "app/labelbtn.h"
#include "app/mycontext.h"
#include "app/sizepresets.h"
#include "app/titlebar.h"
#include "app/toolbar.h"
#include "app/toolbtn.h"
#include "clicking/conclickwt.h"
#include "clicking/keyclickmainwt.h"
#include "input/globalhooks.h"
#include "library/mousehongwt.h"
#include "recorder/recorderwt.h"
#include "scriptcentre/scriptcenterwt.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int kDragBandHeight = 60;
constexpr int kWindowButtonsWidth = 100;
} // namespace

MainWidget::MainWidget(QWidget* parent)
    : QFrame(parent)
    , m_trayIcon(new QSystemTrayIcon(this))
    , m_trayMenu(new QMenu(this))
{
    setObjectName("mainWidget");
    setWindowTitle("Tarnwick");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    activateWindow();
    setFixedSize(SizePresets::mainWindow());
    setFont(QFont("Microsoft YaHei"));
    setStyleSheet("#mainWidget{background:white;}");

    m_titleBar = new TitleBar(this);
    m_conClickWT = new ConClickWT(this);
    m_recorderWT = new RecorderWT(this);
    m_mouseHongWT = new MouseHongWT(this);
    m_keyClickMainWT = new KeyClickMainWT(this);
    m_scriptCenterWT = new ScriptCenterWT(this);
    m_bottomBar = new BottomBar(this);
    m_toolBar = new ToolBar(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_toolBar);
    const QList<QWidget*> pages = {m_conClickWT, m_recorderWT, m_mouseHongWT, m_keyClickMainWT, m_scriptCenterWT};
    for (QWidget* page : pages) {
        layout->addWidget(page, 1);
        page->setVisible(page == m_conClickWT);
    }
    layout->addWidget(m_bottomBar);
    m_currentPage = m_conClickWT;

    connect(m_toolBar, &ToolBar::siginalParent, this, &MainWidget::switchTab);
    connect(m_bottomBar->link(), &LabelBtn::clicked, this, &MainWidget::onNoteLabelClicked);
    installKeyHook(KeyHook::ConCli);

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

bool MainWidget::isInDragBand(const QPoint& pos) const
{
    return pos.x() > 0 && pos.x() < width() - kWindowButtonsWidth && pos.y() > 0 && pos.y() < kDragBandHeight;
}

QWidget* MainWidget::pageOf(ToolBtn* button) const
{
    const QList<QWidget*> byButton = {m_conClickWT, m_keyClickMainWT, m_recorderWT, m_mouseHongWT, m_scriptCenterWT};
    const int index = m_toolBar->buttons().indexOf(button);
    return index >= 0 ? byButton.at(index) : nullptr;
}

void MainWidget::switchTab(ToolBtn* button)
{
    QWidget* page = pageOf(button);
    if (!page)
        return;
    for (QWidget* each : {static_cast<QWidget*>(m_conClickWT), static_cast<QWidget*>(m_recorderWT),
                          static_cast<QWidget*>(m_mouseHongWT), static_cast<QWidget*>(m_keyClickMainWT),
                          static_cast<QWidget*>(m_scriptCenterWT)})
        each->hide();
    for (KeyHook hook : {KeyHook::ConCli, KeyHook::Hong, KeyHook::KeyClick, KeyHook::Recorder})
        removeKeyHook(hook);

    page->show();
    m_currentPage = page;
    // Only the shown page listens for its hot-key, so the F8 of the mouse
    // clicker and of the key presser never compete.
    if (page == m_conClickWT)
        installKeyHook(KeyHook::ConCli);
    else if (page == m_keyClickMainWT)
        installKeyHook(KeyHook::KeyClick);
    else if (page == m_mouseHongWT)
        installKeyHook(KeyHook::Hong);
    else if (page == m_recorderWT)
        installKeyHook(KeyHook::Recorder);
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

void MainWidget::onNoteLabelClicked()
{
    QDesktopServices::openUrl(QUrl(BottomBar::webSite()));
}

void MainWidget::mousePressEvent(QMouseEvent* event)
{
    if (isInDragBand(event->pos())) {
        m_dragging = true;
        m_pressPos = event->pos();
    }
    QFrame::mousePressEvent(event);
}

void MainWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        move(event->globalPos() - m_pressPos);
    QFrame::mouseMoveEvent(event);
}

void MainWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QFrame::mouseReleaseEvent(event);
}
