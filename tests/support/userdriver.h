#pragma once

// The user of the end-to-end tests: xdotool on a thread of its own, asking
// the program's state from the user-interface thread, while that thread runs
// the program's event loop and modal dialogs.

#include "support/probeprocess.h"
#include "support/runcommand.h"
#include "support/waits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace userdriver {

using testsupport::waitUntil;

// The user's whole part of a test may take a while on a busy machine; each
// of its waits has the usual limit of its own.
constexpr int kUserPartMs = 5 * 60 * 1000;

// Runs on the user-interface thread, which answers from its event loop or
// from the modal loop of a dialog.
template <class F>
auto onUi(F f) -> decltype(f())
{
    using Result = decltype(f());
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(qApp, f, Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(qApp, [&] { result = f(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}

inline bool uiHolds(const std::function<bool()>& condition)
{
    return waitUntil([&] { return onUi(condition); });
}

inline bool xdotool(const QStringList& arguments)
{
    const testsupport::CommandResult result = testsupport::runCommand(QStringLiteral("xdotool"), arguments);
    EXPECT_TRUE(result.finished && result.exitCode == 0)
        << "xdotool " << arguments.join(' ').toStdString() << ": " << result.err.toStdString();
    return result.finished && result.exitCode == 0;
}

// Whether the X server shows the window, as xwininfo reports it.
inline bool isViewable(quint64 window)
{
    const testsupport::CommandResult result =
        testsupport::runCommand(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    return result.out.contains(QStringLiteral("Map State: IsViewable"));
}

// Where the X server shows the inside of the window (device pixels), or
// nothing while it does not show it.
inline std::optional<QPoint> shownAt(quint64 window)
{
    const testsupport::CommandResult result =
        testsupport::runCommand(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    if (!result.out.contains(QStringLiteral("Map State: IsViewable")))
        return std::nullopt;
    const auto field = [&result](const QString& name) {
        const QRegularExpression line(QRegularExpression::escape(name) + QStringLiteral(":\\s*(-?\\d+)"));
        return line.match(result.out).captured(1).toInt();
    };
    const int border = field(QStringLiteral("Border width"));
    return QPoint(field(QStringLiteral("Absolute upper-left X")) + border,
                  field(QStringLiteral("Absolute upper-left Y")) + border);
}

// Where the user sees a point of a widget (device pixels): where the X server
// shows the widget's window, plus the point's place in that window. Unlike
// mapToGlobal it does not take the toolkit's word for where the window is.
inline QPoint seenAt(const QWidget* widget, const QPoint& local)
{
    const auto [id, inWindow] = onUi([widget, local] {
        const QWidget* window = widget->window();
        const QPointF device = QPointF(widget->mapTo(window, local)) * window->devicePixelRatioF();
        return std::make_pair(static_cast<quint64>(window->winId()), device.toPoint());
    });
    const std::optional<QPoint> origin = shownAt(id);
    EXPECT_TRUE(origin.has_value()) << "the window is not shown";
    return origin.value_or(QPoint()) + inWindow;
}

inline void moveTo(const QPoint& p)
{
    xdotool({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
}

inline QPoint centreOf(const QWidget* widget)
{
    return onUi([widget] { return widget->mapToGlobal(widget->rect().center()); });
}

inline void clickAt(const QPoint& p)
{
    moveTo(p);
    xdotool({"click", "1"});
}

inline void clickWidget(const QWidget* widget)
{
    clickAt(centreOf(widget));
}

// Replaces the edit's text by typing, as the user does.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    clickWidget(edit);
    ASSERT_TRUE(uiHolds([edit] { return edit->hasFocus(); }));
    xdotool({"key", "ctrl+a", "BackSpace"});
    xdotool({"type", "--delay", "20", text});
    ASSERT_TRUE(uiHolds([edit, text] { return edit->text() == text; })) << text.toStdString();
}

inline void pressKey(const QString& name)
{
    xdotool({"key", name});
}

// Counts the mouse releases the program has taken. Seen from the user's
// thread, a count that has grown means that the whole click has had its
// effect: the user-interface thread answers only between events.
class ReleaseCount : public QObject {
public:
    using QObject::QObject;
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_count = 0;
};

// Opens the drop-down with a click and takes the entry at index from the
// keyboard. The list opens over the box, under the pointer, and Qt takes a
// release that comes a double click's interval after the opening press as
// the choice of the entry under the pointer: on a busy machine the opening
// click may close the list again at once, and the user then opens it with F4.
inline void chooseInCombo(QComboBox* combo, int index)
{
    auto* releases = onUi([] {
        auto* counter = new ReleaseCount(qApp);
        qApp->installEventFilter(counter);
        return counter;
    });
    const int before = onUi([releases] { return releases->count(); });
    clickWidget(combo);
    const bool taken = uiHolds([releases, before] { return releases->count() > before; });
    onUi([releases] { delete releases; });
    ASSERT_TRUE(taken) << "the click on the drop-down never arrived";
    if (!onUi([combo] { return combo->view()->isVisible(); }))
        pressKey("F4");
    ASSERT_TRUE(uiHolds([combo] { return combo->view()->isVisible(); })) << "the list did not open";
    pressKey("Home");
    for (int step = 0; step < index; ++step)
        pressKey("Down");
    pressKey("Return");
    ASSERT_TRUE(uiHolds([combo, index] { return combo->currentIndex() == index && !combo->view()->isVisible(); }))
        << "the list did not take entry " << index;
}

template <class Dialog>
Dialog* modalDialog()
{
    Dialog* found = nullptr;
    waitUntil([&found] {
        found = onUi([] { return qobject_cast<Dialog*>(QApplication::activeModalWidget()); });
        return found != nullptr;
    });
    // Until the window manager has mapped and placed the dialog, the user's
    // clicks would land on whatever lies below it.
    const bool placed = found && waitUntil([found] {
        const auto [id, topLeft] = onUi([found] {
            const QPointF device = QPointF(found->geometry().topLeft()) * found->devicePixelRatioF();
            return std::make_pair(static_cast<quint64>(found->winId()), device.toPoint());
        });
        return shownAt(id) == topLeft;
    });
    EXPECT_TRUE(placed) << "the dialog is not where the program placed it";
    return placed ? found : nullptr;
}

// Every line of the client until one matches, that one included.
inline QStringList linesUntil(testsupport::ProbeProcess& probe, const QRegularExpression& last)
{
    QStringList lines;
    waitUntil([&] {
        lines += probe.takeAll();
        for (const QString& line : lines) {
            if (last.match(line).hasMatch())
                return true;
        }
        return false;
    });
    return lines;
}

// Runs the user's part on a thread of its own while this thread runs the
// program's event loop, so that the program's modal dialogs and the user's
// waits never block each other.
inline void playUser(const std::function<void()>& part)
{
    std::unique_ptr<QThread> user(QThread::create(part));
    user->start();
    const bool ended = waitUntil([&user] { return user->isFinished(); }, kUserPartMs);
    EXPECT_TRUE(ended) << "the user's part did not end";
    while (!user->isFinished()) {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    user->wait();
}

} // namespace userdriver
