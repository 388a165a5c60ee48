#pragma once

#include "hooks/globalhooks.h"

#include <QFrame>
#include <QList>

#include <optional>
#include <QPoint>
#include <QSystemTrayIcon>

class BottomBar;
class ConClickWT;
class KeyClickMainWT;
class MouseHongWT;
class QMenu;
class RecorderWT;
class ScriptCenterWT;
class TitleBar;
class ToolBar;
class ToolBtn;

// The program's main window: frameless, of the preset size, with the five
// pages of which only the chosen one is shown and has its hot-key live, and
// the tray icon into which it hides while the clicking pages run.
class MainWidget : public QFrame {
    Q_OBJECT
public:
    explicit MainWidget(QWidget* parent = nullptr);

    // The window leaves the screen while a clicker or script runs. Where the
    // desktop has no tray it is minimised instead: a tray icon nobody can
    // see would leave the user without a way back.
    void hideToTray();
    void restoreFromTray();

    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
    QMenu* trayMenu() const { return m_trayMenu; }
    TitleBar* titleBar() const { return m_titleBar; }
    ToolBar* toolBar() const { return m_toolBar; }
    BottomBar* bottomBar() const { return m_bottomBar; }

    ConClickWT* conClickWT() const { return m_conClickWT; }
    RecorderWT* recorderWT() const { return m_recorderWT; }
    MouseHongWT* mouseHongWT() const { return m_mouseHongWT; }
    KeyClickMainWT* keyClickMainWT() const { return m_keyClickMainWT; }
    ScriptCenterWT* scriptCenterWT() const { return m_scriptCenterWT; }
    QWidget* currentPage() const { return m_currentPage; }

    // Whether the shown page's hot-key is heard by the program itself; when
    // it is not, the shell looks for the desktop's shortcuts instead.
    bool hearsGlobalKeys() const { return m_hearsGlobalKeys; }
    // The desktop carries the hot-keys from now on: the program stops
    // listening for them itself.
    void leaveHotKeysToDesktop();

    // The band at the top from which the window is dragged; the window
    // buttons sit in the rightmost 100 pixels, outside it.
    bool isInDragBand(const QPoint& pos) const;

signals:
    // A hot-key could not be listened for (once).
    void globalKeysUnheard();

public slots:
    void switchTab(ToolBtn* button);
    void onExit();
    void onSystemTrayClicked(QSystemTrayIcon::ActivationReason reason);
    void onNoteLabelClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A page in the order of its tool button, with the hook instance that
    // carries its hot-key while it is shown.
    struct Page {
        QWidget* widget;
        std::optional<KeyHook> hotKeyHook;
    };

    void listenForHotKey(KeyHook hook);

    QSystemTrayIcon* m_trayIcon;
    QMenu* m_trayMenu;
    TitleBar* m_titleBar = nullptr;
    ToolBar* m_toolBar = nullptr;
    BottomBar* m_bottomBar = nullptr;
    ConClickWT* m_conClickWT = nullptr;
    RecorderWT* m_recorderWT = nullptr;
    MouseHongWT* m_mouseHongWT = nullptr;
    KeyClickMainWT* m_keyClickMainWT = nullptr;
    ScriptCenterWT* m_scriptCenterWT = nullptr;
    QWidget* m_currentPage = nullptr;
    QList<Page> m_pages;

    bool m_hearsGlobalKeys = true;
    bool m_desktopHotKeys = false;
    bool m_dragging = false;
    QPoint m_pressPos;
};
