#pragma once

#include <QFrame>
#include <QSystemTrayIcon>

class QMenu;

// The program's main window: frameless, of the preset size, with the tray
// icon into which it hides while the clicking pages run.
class MainWidget : public QFrame {
    Q_OBJECT
public:
    explicit MainWidget(QWidget* parent = nullptr);

    void hideToTray();
    void restoreFromTray();
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }

public Q_SLOTS:
    void onExit();
    void onSystemTrayClicked(QSystemTrayIcon::ActivationReason reason);
    void onCloseClicked();

private:
    QSystemTrayIcon* m_trayIcon;
    QMenu* m_trayMenu;
};
