#include "platform/x11/qtuiservices.h"

#include <QApplication>
#include <QClipboard>
#include <QLoggingCategory>
#include <QMessageBox>

namespace platform::x11 {

namespace {
Q_LOGGING_CATEGORY(lcUi, "tarnwick.x11.ui")

QClipboard* clipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
} // namespace

bool QtUiServices::setClipboardText(const QString& text)
{
    bool owned = false;
    const bool delivered = m_invoker.call([&] {
        QClipboard* board = clipboard();
        if (!board)
            return;
        board->setText(text, QClipboard::Clipboard);
        owned = board->ownsClipboard();
    });
    if (!delivered || !owned)
        qCWarning(lcUi, "could not take the clipboard");
    return delivered && owned;
}

QString QtUiServices::clipboardText()
{
    QString text;
    m_invoker.call([&] {
        if (QClipboard* board = clipboard())
            text = board->text(QClipboard::Clipboard);
    });
    return text;
}

void QtUiServices::messageBox(const QString& title, const QString& text)
{
    const bool delivered = m_invoker.call([&] {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            qCWarning(lcUi, "no widget application to show a message box: %s", qPrintable(text));
            return;
        }
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
        box.exec();
    });
    if (!delivered)
        qCWarning(lcUi, "message box not shown, no user-interface thread: %s", qPrintable(text));
}

} // namespace platform::x11
