#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps each of the program's windows on the screen and where the toolkit
// believes it is. It watches every top-level window that the window manager
// places, from the application's event filter, so that no dialog has to
// remember it:
//
// - when a window is about to be shown, one larger than the available area
//   of its screen (a high scale factor, a small screen) shrinks to fit;
//   where its content cannot shrink that far, the content scrolls;
// - once the window manager has framed and mapped it, its place is checked
//   against the window system's and the frame is moved inside the available
//   area.
//
// The check is needed because the toolkit learns a window's place from the
// configure notification of its last move before mapping, and reads the
// position at the time it handles that notification. When the window
// manager has by then reparented the window into a frame that it has not
// yet moved to its place, the toolkit reads the frame's start at the
// screen's corner. The manager then moves the frame where the window asked
// to be, so it sends no notification of a move, and the toolkit keeps the
// corner: pointer positions, drops, menus and moves by the header are then
// all off by the window's real position. Whether it happens depends only on
// which of the two processes gets there first, which is why a busy moment
// such as the main window coming back from a run makes it likely.
class WindowKeeper : public QObject {
    Q_OBJECT
public:
    // Watches the application's windows for the keeper's lifetime.
    explicit WindowKeeper(QObject* parent = nullptr);

    // Whether the keeper looks after this window: a top-level window that
    // a window manager frames and places.
    static bool looksAfter(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settle(QWidget* window);

    // Shown windows that the window manager has not mapped yet.
    QList<QPointer<QWidget>> m_unsettled;
};
