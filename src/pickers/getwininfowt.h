#pragma once

#include "hooks/globalhooks.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QMouseEvent;
class WinInfo;

// The crosshair overlay of window picking. While the user drags the
// crosshair with a button held, the top-level window under the pointer is
// written into a WinInfo record and its title into a field; the release ends
// the pick.
class GetWinInfoWT : public QDialog {
    Q_OBJECT
public:
    explicit GetWinInfoWT(QWidget* parent = nullptr);

    // Runs one pick modally, listening through the given mouse hook
    // instance. Returns false without waiting when the hook cannot be
    // installed: no release would ever end the pick.
    bool pick(MouseHook hook, WinInfo* record, QLineEdit* titleField);

    QLabel* crosshair() const { return m_crosshair; }

public slots:
    void onMouseEvent(const QMouseEvent& event);

private:
    void placeCrosshair(const QPoint& pos);
    void takeWindowAt(const QPoint& pos);

    QLabel* m_crosshair;
    WinInfo* m_record = nullptr;
    QLineEdit* m_titleField = nullptr;
};
