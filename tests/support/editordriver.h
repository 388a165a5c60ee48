#pragma once

// The user's steps in the macro editor for the end-to-end tests: real
// presses, motions and releases through xdotool, so that Qt's own drag and
// drop carries the commands from the palette into the tree. They run on the
// user's thread (see userdriver.h).

#include "editor/dragdroptreewt.h"
#include "editor/hongdialog.h"
#include "editor/hongdialogcommandwt.h"
#include "support/userdriver.h"

#include <QDragMoveEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace editordriver {

using namespace userdriver;

// Where the tree last saw the dragged command, in viewport coordinates. Qt
// takes the drop where its last drag motion was, so the user lets go only
// once the tree has seen the drag at the intended place.
class DragWatch : public QObject {
public:
    using QObject::QObject;

    QPoint lastMove() const { return m_lastMove; }
    void reset() { m_lastMove = QPoint(-1000, -1000); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DragMove || event->type() == QEvent::DragEnter)
            m_lastMove = static_cast<QDragMoveEvent*>(event)->pos();
        return QObject::eventFilter(watched, event);
    }

private:
    QPoint m_lastMove{-1000, -1000};
};

// Watches the drags over the editor's tree for the editor's lifetime.
inline DragWatch* watchDrags(HongDialog* editor)
{
    return onUi([editor] {
        auto* watch = new DragWatch(editor);
        editor->tree()->viewport()->installEventFilter(watch);
        return watch;
    });
}

// Presses on the palette's command, carries it over the tree in steps and
// lets go at target (viewport coordinates of the tree) once the tree has
// seen the drag there.
inline void dragCommand(HongDialog* editor, DragWatch* watch, const QString& command, const QPoint& target)
{
    QTreeWidget* palette = onUi([editor] { return editor->palette()->commandTree(); });
    const QPoint item = onUi([palette, command] {
        const QList<QTreeWidgetItem*> found = palette->findItems(command, Qt::MatchExactly | Qt::MatchRecursive);
        return found.size() == 1 ? palette->visualItemRect(found.first()).center() : QPoint(-1, -1);
    });
    ASSERT_NE(item, QPoint(-1, -1)) << command.toStdString();
    const QPoint from = seenAt(onUi([palette] { return palette->viewport(); }), item);
    onUi([watch] { watch->reset(); });
    const QPoint to = seenAt(onUi([editor] { return editor->tree()->viewport(); }), target);

    moveTo(from);
    xdotool({"mousedown", "1"});
    // A few short motions first: the palette starts its drag once the
    // pointer has left the pressed point far enough.
    for (int step = 1; step <= 3; ++step)
        moveTo(from + QPoint(8 * step, 2 * step));
    const QPoint start = from + QPoint(24, 6);
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step)
        moveTo(start + (to - start) * step / kSteps);
    int wiggle = 0;
    const bool seen = waitUntil([&] {
        const QPoint last = onUi([watch] { return watch->lastMove(); });
        if ((last - target).manhattanLength() <= 2)
            return true;
        // No motion reached the tree yet: a hand never holds quite still.
        moveTo(to + QPoint(++wiggle % 2, 0));
        return false;
    });
    xdotool({"mouseup", "1"});
    ASSERT_TRUE(seen) << "the tree never saw the drag of " << command.toStdString();
}

} // namespace editordriver
