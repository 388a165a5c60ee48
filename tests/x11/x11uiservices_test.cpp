#include "platform/platform.h"

#include "support/runcommand.h"
#include "support/waits.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using namespace platform;

QMessageBox* shownMessageBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

// Runs work on a thread of its own, as a script runner would.
class Worker {
public:
    explicit Worker(std::function<void()> work)
        : m_thread(QThread::create([this, work] {
              work();
              m_done = true;
          }))
    {
        m_thread->start();
    }
    ~Worker()
    {
        testsupport::waitUntil([this] { return m_done.load(); });
        m_thread->wait();
    }
    bool done() const { return m_done; }

private:
    std::atomic<bool> m_done{false};
    std::unique_ptr<QThread> m_thread;
};

TEST(X11Clipboard, TextFromAWorkerIsReadByAnotherProgram)
{
    const QString text = QStringLiteral("Tarnwick 剪贴板 ✓ line\nsecond");
    std::atomic<bool> taken{false};
    {
        Worker worker([&] { taken = current().ui().setClipboardText(text); });
        ASSERT_TRUE(testsupport::waitUntil([&] { return worker.done(); }));
    }
    EXPECT_TRUE(taken);
    const auto read = testsupport::runCommand(QStringLiteral("xclip"),
                                              {QStringLiteral("-o"), QStringLiteral("-selection"),
                                               QStringLiteral("clipboard")});
    ASSERT_TRUE(read.finished) << read.err.toStdString();
    EXPECT_EQ(read.out, text);
    EXPECT_EQ(current().ui().clipboardText(), text);
}

TEST(X11Clipboard, TextOfAnotherProgramIsReadFromAWorker)
{
    const auto written = testsupport::runCommand(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("printf 'from xclip' | xclip -i -selection clipboard")});
    ASSERT_TRUE(written.finished) << written.err.toStdString();
    // xclip takes the clipboard in a child of its own, after its parent ended.
    QString read;
    EXPECT_TRUE(testsupport::waitUntil([&] {
        Worker worker([&] { read = current().ui().clipboardText(); });
        testsupport::waitUntil([&] { return worker.done(); });
        return read == QStringLiteral("from xclip");
    })) << read.toStdString();
}

// The box blocks the worker that asked for it; the user-interface thread
// keeps handling its events until the box is dismissed. The box runs its own
// event loop on this thread, so what the user does happens in a timer there.
TEST(X11MessageBox, BlocksOnlyTheCallingWorker)
{
    struct Seen {
        QString title;
        QString text;
        int buttons = 0;
        bool onScreen = false;
        bool workerWaiting = false;
    } seen;
    std::unique_ptr<Worker> worker;
    int ticksWhileShown = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QMessageBox* box = shownMessageBox();
        if (!box || ++ticksWhileShown < 5)
            return;
        user.stop();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = box->buttons().size();
        // Another program sees the box on the screen.
        seen.onScreen = !testsupport::runCommand(QStringLiteral("xdotool"),
                                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                  QStringLiteral("--name"), QStringLiteral("^提醒$")})
                             .out.trimmed()
                             .isEmpty();
        seen.workerWaiting = !worker->done();
        box->button(QMessageBox::Ok)->click();
    });
    user.start(10);

    worker = std::make_unique<Worker>(
        [] { current().ui().messageBox(QStringLiteral("提醒"), QStringLiteral("来自工作线程")); });
    EXPECT_TRUE(testsupport::waitUntil([&] { return worker->done(); }));
    EXPECT_EQ(ticksWhileShown, 5);
    EXPECT_EQ(seen.title, QStringLiteral("提醒"));
    EXPECT_EQ(seen.text, QStringLiteral("来自工作线程"));
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.onScreen);
    EXPECT_TRUE(seen.workerWaiting);
}

// On the user-interface thread itself the box runs at once and returns when
// dismissed.
TEST(X11MessageBox, RunsDirectlyOnTheUserInterfaceThread)
{
    bool seen = false;
    QTimer dismisser;
    QObject::connect(&dismisser, &QTimer::timeout, [&] {
        if (QMessageBox* box = shownMessageBox()) {
            seen = box->text() == QStringLiteral("direct");
            box->button(QMessageBox::Ok)->click();
        }
    });
    dismisser.start(10);
    current().ui().messageBox(QStringLiteral("提醒"), QStringLiteral("direct"));
    EXPECT_TRUE(seen);
}

} // namespace
