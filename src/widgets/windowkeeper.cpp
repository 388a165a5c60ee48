#include "widgets/windowkeeper.h"

#include "platform/platform.h"
#include "widgets/screenfit.h"

#include <QApplication>
#include <QDebug>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

// Set on a window whose content has been put into a scroll area.
const char* const kScrolledProperty = "tarnwickScrolled";

QRect availableArea(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    const QScreen* screen = handle && handle->screen() ? handle->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame a window manager puts around the window. Before the first
// mapping it is not known yet: the frames of the windows on the screen are
// the best guess, as the toolkit's own dialog placement guesses too.
QMargins frameMargins(const QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    if (frame != inside)
        return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                frame.bottom() - inside.bottom()};
    QMargins guess;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || (other->windowFlags() & Qt::FramelessWindowHint))
            continue;
        const QRect otherFrame = other->frameGeometry();
        const QRect otherInside = other->geometry();
        guess = QMargins(std::max(guess.left(), otherInside.left() - otherFrame.left()),
                         std::max(guess.top(), otherInside.top() - otherFrame.top()),
                         std::max(guess.right(), otherFrame.right() - otherInside.right()),
                         std::max(guess.bottom(), otherFrame.bottom() - otherInside.bottom()));
    }
    return guess;
}

// Puts the window's laid-out content into a scroll area that keeps the
// content at the size it was made for.
void scrollContent(QWidget* window)
{
    QLayout* layout = window->layout();
    if (!layout || window->property(kScrolledProperty).toBool())
        return;
    window->setProperty(kScrolledProperty, true);
    auto* content = new QWidget;
    content->setObjectName("windowContent");
    content->setMinimumSize(window->size().expandedTo(layout->totalMinimumSize()));
    // Taking the layout moves the widgets it arranges along with it.
    content->setLayout(layout);
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName("windowScrollArea");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The window's own background shows through, as it did before.
    scroll->setStyleSheet("QScrollArea#windowScrollArea{background:transparent;}");
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // The window may be on the screen already; its content stays there.
    scroll->show();
}

// Gives the window a smaller inside; the content scrolls where its layout
// cannot shrink that far.
void shrink(QWidget* window, const QSize& inside)
{
    const QLayout* layout = window->layout();
    const QSize least = layout ? layout->totalMinimumSize() : QSize(0, 0);
    if (least.width() > inside.width() || least.height() > inside.height())
        scrollContent(window);
    if (window->minimumSize() == window->maximumSize()) {
        window->setFixedSize(inside);
        return;
    }
    window->setMinimumSize(window->minimumSize().boundedTo(inside));
    window->setMaximumSize(window->maximumSize().boundedTo(inside));
    window->resize(inside);
}

// Fits the window's frame, as far as it is known, into the available area;
// moves it only when asked, since a move is the window's place from then on.
void fit(QWidget* window, const QRect& frame, const QMargins& margins, bool place)
{
    const QRect available = availableArea(window);
    if (available.isEmpty())
        return;
    const QRect fitted = screenfit::fittedFrame(frame, available);
    if (fitted.size() != frame.size())
        shrink(window, fitted.size().shrunkBy(margins));
    if (place && fitted.topLeft() != frame.topLeft())
        window->move(fitted.topLeft());
}

} // namespace

WindowKeeper::WindowKeeper(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool WindowKeeper::looksAfter(const QWidget* window)
{
    if (!window->isWindow())
        return false;
    const Qt::WindowType type = window->windowType();
    const bool placedByManager = type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool;
    return placedByManager && !(window->windowFlags() & Qt::X11BypassWindowManagerHint)
        && !window->isFullScreen();
}

bool WindowKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (looksAfter(window)) {
            m_unsettled.removeAll(nullptr);
            if (!m_unsettled.contains(window))
                m_unsettled.append(window);
            // Before the mapping, so that the window manager frames what
            // fits. A dialog that has not been placed places itself over its
            // parent after this, with the size given here.
            const QMargins margins = frameMargins(window);
            fit(window, QRect(window->pos(), window->size().grownBy(margins)), margins,
                window->testAttribute(Qt::WA_Moved));
        }
    } else if (event->type() == QEvent::Expose && watched->isWindowType()
               && static_cast<QWindow*>(watched)->isExposed()) {
        for (const QPointer<QWidget>& window : m_unsettled) {
            if (window && window->windowHandle() == watched) {
                QWidget* shown = window;
                m_unsettled.removeAll(window);
                settle(shown);
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowKeeper::settle(QWidget* window)
{
    platform::WinRect outer;
    if (platform::isInstalled() && platform::current().windows().windowRect(window->winId(), &outer)) {
        const qreal ratio = window->devicePixelRatioF();
        const QPoint actual(outer.left, outer.top);
        if (!screenfit::samePlace(window->frameGeometry().topLeft(), ratio, actual)) {
            qDebug() << "window" << window->objectName() << "is shown at" << actual << "(device pixels), not at"
                     << window->frameGeometry().topLeft() << "as the toolkit believed; telling it";
            window->move((QPointF(actual) / ratio).toPoint());
        }
    }
    fit(window, window->frameGeometry(), frameMargins(window), true);
}
