#include "app/mainwidget.h"

#include "app/bottombar.h"
#include "app/titlebar.h"
#include "app/toolbar.h"
#include "app/toolbtn.h"
#include "clicking/conclickmainwt.h"
#include "clicking/conclickwt.h"
#include "clicking/keyclickmainwt.h"
#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "hooks/globalhooks.h"
#include "library/mousehongwt.h"
#include "recorder/recorderwt.h"
#include "scriptcentre/scriptcenterwt.h"
#include "widgets/labelbtn.h"
#include "widgets/windowkeeper.h"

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
    // Every window of the program, this one and the dialogs of its pages,
    // fits the screen and is where the toolkit believes it is.
    new WindowKeeper(this);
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
    m_pages = {{m_conClickWT, KeyHook::ConCli},
               {m_keyClickMainWT, KeyHook::KeyClick},
               {m_recorderWT, KeyHook::Recorder},
               {m_mouseHongWT, KeyHook::Hong},
               {m_scriptCenterWT, std::nullopt}};
    for (const Page& page : m_pages) {
        layout->addWidget(page.widget, 1);
        page.widget->setVisible(page.widget == m_conClickWT);
    }
    layout->addWidget(m_bottomBar);
    m_currentPage = m_conClickWT;

    connect(m_toolBar, &ToolBar::siginalParent, this, &MainWidget::switchTab);
    connect(m_bottomBar->link(), &LabelBtn::clicked, this, &MainWidget::onNoteLabelClicked);
    connect(m_conClickWT->mainWT(), &ConClickMainWT::runStarted, this, &MainWidget::hideToTray);
    connect(m_conClickWT->mainWT(), &ConClickMainWT::runEnded, this, &MainWidget::restoreFromTray);
    connect(m_keyClickMainWT, &KeyClickMainWT::runStarted, this, &MainWidget::hideToTray);
    connect(m_keyClickMainWT, &KeyClickMainWT::runEnded, this, &MainWidget::restoreFromTray);
    connect(m_mouseHongWT, &MouseHongWT::runStarted, this, &MainWidget::hideToTray);
    connect(m_mouseHongWT, &MouseHongWT::runEnded, this, &MainWidget::restoreFromTray);
    connect(m_mouseHongWT, &MouseHongWT::editorOpened, this, &QWidget::hide);
    connect(m_mouseHongWT, &MouseHongWT::editorClosed, this, &QWidget::show);
    connect(m_recorderWT, &RecorderWT::runStarted, this, &MainWidget::hideToTray);
    connect(m_recorderWT, &RecorderWT::runEnded, this, &MainWidget::restoreFromTray);
    listenForHotKey(KeyHook::ConCli);

    m_trayIcon->setToolTip("Tarnwick鼠标连点器");
    m_trayIcon->setIcon(QIcon(":/icons/icons/application_icon.png"));
    m_trayMenu->addAction("退出程序", this, &MainWidget::onExit);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->hide();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainWidget::onSystemTrayClicked);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.x() + (available.width() - width()) / 2, available.y() + (available.height() - height()) / 2);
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

void MainWidget::switchTab(ToolBtn* button)
{
    const int index = m_toolBar->buttons().indexOf(button);
    if (index < 0 || index >= m_pages.size())
        return;
    for (const Page& page : m_pages) {
        page.widget->hide();
        if (page.hotKeyHook)
            removeKeyHook(*page.hotKeyHook);
    }
    const Page& chosen = m_pages.at(index);
    chosen.widget->show();
    m_currentPage = chosen.widget;
    // Only the shown page listens for its hot-key, so the F8 of the mouse
    // clicker and of the key presser never compete.
    if (chosen.hotKeyHook)
        listenForHotKey(*chosen.hotKeyHook);
}

void MainWidget::listenForHotKey(KeyHook hook)
{
    if (m_desktopHotKeys || installKeyHook(hook))
        return;
    // Said once, by whoever then finds the hot-keys another way or tells
    // the user there is none.
    if (m_hearsGlobalKeys) {
        m_hearsGlobalKeys = false;
        emit globalKeysUnheard();
    }
}

void MainWidget::leaveHotKeysToDesktop()
{
    m_desktopHotKeys = true;
    for (const Page& page : m_pages) {
        if (page.hotKeyHook)
            removeKeyHook(*page.hotKeyHook);
    }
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
