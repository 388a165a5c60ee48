#include "platform/stopsignal.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <memory>

namespace {

TEST(StopSignalTest, AStopWakesAWaitAtOnceAndAnEarlierStopSkipsIt)
{
    platform::StopSignal stop;
    EXPECT_FALSE(stop.waitMs(1)) << "without a stop the wait runs its course";

    std::atomic<bool> woken{false};
    std::atomic<bool> waiting{false};
    std::unique_ptr<QThread> waiter(QThread::create([&] {
        waiting = true;
        woken = stop.waitMs(120000);
    }));
    waiter->start();
    ASSERT_TRUE(testsupport::waitUntil([&] { return waiting.load(); }));
    stop.setStopped(true);
    const bool ended = waiter->wait(testsupport::kWaitMs);
    EXPECT_TRUE(ended) << "the two-minute wait was not cut short";
    if (!ended)
        waiter->wait();
    EXPECT_TRUE(woken.load());

    EXPECT_TRUE(stop.waitMs(600000)) << "a stop given before the wait ends it at once";
    stop.setStopped(false);
    EXPECT_FALSE(stop.isStopped());
}

} // namespace
