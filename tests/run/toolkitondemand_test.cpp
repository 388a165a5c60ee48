#include "platform/sim/simdesktop.h"
#include "run/toolkitondemand.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

struct Fixture {
    Fixture()
    {
        auto desktop = std::make_unique<platform::SimDesktop>(QSize(800, 600));
        sim = desktop.get();
        toolkit = std::make_unique<ToolkitOnDemand>(std::move(desktop), [this] { ++asked; });
    }

    platform::SimDesktop* sim = nullptr;
    std::atomic<int> asked{0};
    std::unique_ptr<ToolkitOnDemand> toolkit;
};

TEST(ToolkitOnDemand, PassesEverythingButTheUserInterfaceStraightOn)
{
    Fixture f;
    EXPECT_EQ(f.toolkit->name(), f.sim->name());
    EXPECT_EQ(&f.toolkit->input(), &f.sim->input());
    EXPECT_EQ(&f.toolkit->windows(), &f.sim->windows());
    EXPECT_EQ(&f.toolkit->screen(), &f.sim->screen());
    EXPECT_EQ(&f.toolkit->clock(), &f.sim->clock());
    EXPECT_EQ(f.asked.load(), 0) << "nothing asked for the application yet";
}

// Two workers need the application at once: it is asked for once, both wait
// until the main thread has made it, and later calls go straight through.
TEST(ToolkitOnDemand, AsksOnceAndHoldsWorkersUntilTheApplicationExists)
{
    Fixture f;
    std::atomic<int> done{0};
    std::thread clipboard([&] {
        f.toolkit->ui().setClipboardText(QStringLiteral("剪贴板"));
        ++done;
    });
    std::thread box([&] {
        f.toolkit->ui().messageBox(QStringLiteral("提醒"), QStringLiteral("text"));
        ++done;
    });
    ASSERT_TRUE(testsupport::waitUntil([&] { return f.asked.load() == 1; }));
    EXPECT_EQ(done.load(), 0) << "a worker went on before the application existed";
    f.toolkit->started();
    clipboard.join();
    box.join();
    EXPECT_EQ(done.load(), 2);
    EXPECT_EQ(f.toolkit->ui().clipboardText(), QStringLiteral("剪贴板"));
    EXPECT_EQ(f.asked.load(), 1);
}

// The main thread may end (the run finished, Ctrl-C) without making it: a
// waiting worker goes on, and a late refusal does not undo a start.
TEST(ToolkitOnDemand, ARefusalReleasesTheWaitingWorker)
{
    Fixture f;
    std::atomic<bool> done{false};
    std::thread box([&] {
        f.toolkit->ui().messageBox(QStringLiteral("提醒"), QStringLiteral("text"));
        done = true;
    });
    ASSERT_TRUE(testsupport::waitUntil([&] { return f.asked.load() == 1; }));
    f.toolkit->refused();
    box.join();
    EXPECT_TRUE(done.load());

    Fixture started;
    started.toolkit->started();
    started.toolkit->refused();
    EXPECT_TRUE(started.toolkit->ui().setClipboardText(QStringLiteral("still there")));
    EXPECT_EQ(started.asked.load(), 0);
}

} // namespace
