#include "input/heldinputguard.h"
#include "input/inputactions.h"
#include "inputtest.h"
#include "platform/winconst.h"

#include <gtest/gtest.h>

#include <QThread>

#include <future>
#include <thread>

using namespace platform;

void PrintTo(const HeldInput::Item& item, std::ostream* os)
{
    *os << (item.isKey ? "key " : "button ") << item.code;
}

namespace {

using Item = HeldInput::Item;
using Button = SimInput::Button;

const Item kCtrl{true, 0x11, 0};
const Item kShift{true, 0x10, 0};
const Item kLeft{false, int(MOUSEEVENTF_LEFTDOWN), 0};
const Item kRight{false, int(MOUSEEVENTF_RIGHTDOWN), 0};

TEST_F(InputTest, ThePressesOfAThreadAreRememberedUntilReleased)
{
    struct Step {
        const char* what;
        std::function<void()> action;
        std::vector<Item> held;
    };
    const Step steps[] = {
        {"ctrl down", [] { keyDown(0x11); }, {kCtrl}},
        {"left press", [] { mouseLeftPress(10, 10); }, {kCtrl, kLeft}},
        {"ctrl down again", [] { keyDown(0x11); }, {kCtrl, kLeft}},
        {"a typed", [] { keyDown('A'); keyUp('A'); }, {kCtrl, kLeft}},
        {"right press at the pointer", [] { mouseRightPressOnOriLoc(); }, {kCtrl, kLeft, kRight}},
        {"a left click also lifts the held left button", [] { mouseLeftClick(5, 5); }, {kCtrl, kRight}},
        {"right up", [] { mouseRightUp(5, 5); }, {kCtrl}},
        {"shift down", [] { keyDown(0x10); }, {kCtrl, kShift}},
        {"a typed text leaves the held keys as they were", [] { sayString("x"); }, {kCtrl, kShift}},
        {"clicks, wheel and extended buttons hold nothing",
         [] {
             mouseMiddleClick(1, 1);
             mouseRightDoubleClick(1, 1);
             mouseWheelScroll(1, 1);
             mouseX1Click();
         },
         {kCtrl, kShift}},
        {"ctrl up", [] { keyUp(0x11); }, {kShift}},
        {"shift up", [] { keyUp(0x10); }, {}},
    };
    for (const Step& s : steps) {
        s.action();
        EXPECT_EQ(HeldInput::heldByCurrentThread(), s.held) << s.what;
    }
}

TEST_F(InputTest, ReleasingLiftsWhatTheThreadHoldsLastPressedFirst)
{
    keyDown(0x11);
    mouseLeftPress(100, 100);
    keyDown(0x10);
    keyDown('B');
    keyUp('B');
    placePointer(700, 500);

    HeldInput::releaseCurrentThread();
    EXPECT_EQ(events(), (std::vector<SimEvent>{SimEvent::key(0x10, 0x2A, 0x3), SimEvent::mouse(0x0004, 0, 0, 0),
                                               SimEvent::key(0x11, 0x1D, 0x3)}));
    EXPECT_EQ(pointer(), QPoint(700, 500)) << "the button comes up where the pointer is";
    EXPECT_FALSE(sim().simInput().isKeyDown(0x11));
    EXPECT_FALSE(sim().simInput().isKeyDown(0x10));
    EXPECT_FALSE(sim().simInput().isButtonDown(Button::Left));
    EXPECT_TRUE(HeldInput::heldByCurrentThread().empty());

    sim().log().clear();
    HeldInput::releaseCurrentThread();
    EXPECT_TRUE(events().empty()) << "nothing is released twice";
}

// A worker that presses, then waits to be told to end; its guard releases on
// the way out, however the run ends.
class Worker : public QThread {
public:
    explicit Worker(std::function<void()> presses, std::shared_future<void> end = {})
        : m_presses(std::move(presses))
        , m_end(std::move(end))
    {
    }
    std::promise<void> pressed;

protected:
    void run() override
    {
        HeldInputGuard guard;
        m_presses();
        pressed.set_value();
        if (m_end.valid())
            m_end.wait();
    }

private:
    std::function<void()> m_presses;
    std::shared_future<void> m_end;
};

TEST_F(InputTest, AWorkersGuardReleasesOnlyWhatThatWorkerPressed)
{
    keyDown('M');
    Worker worker([] {
        keyDown(0xA2);
        keyDown(0xA1);
        mouseRightPress(50, 50);
        keyDown('Q');
        keyUp(0xA1);
    });
    worker.start();
    ASSERT_TRUE(worker.wait(20000));

    const std::vector<SimEvent> log = events();
    ASSERT_EQ(log.size(), 9u);
    const std::vector<SimEvent> released(log.end() - 3, log.end());
    EXPECT_EQ(released, (std::vector<SimEvent>{SimEvent::key('Q', 0x10, 0x3), SimEvent::mouse(0x0010, 0, 0, 0),
                                               SimEvent::key(0xA2, 0x1D, 0x3)}));
    for (const SimEvent& e : released)
        EXPECT_EQ(e.thread, log[1].thread) << "released on the worker's own thread";
    EXPECT_FALSE(sim().simInput().isKeyDown(0xA2));
    EXPECT_FALSE(sim().simInput().isKeyDown('Q'));
    EXPECT_FALSE(sim().simInput().isButtonDown(Button::Right));
    EXPECT_TRUE(sim().simInput().isKeyDown('M')) << "another thread's key stays down";
    EXPECT_EQ(HeldInput::heldByCurrentThread(), (std::vector<Item>{Item{true, 'M', 0}}));
}

TEST_F(InputTest, ReleasingAllThreadsLiftsTheKeysOfWorkersStillRunning)
{
    std::promise<void> end;
    Worker worker([] { keyDown('W'); mouseLeftPress(0, 0); }, end.get_future().share());
    worker.start();
    worker.pressed.get_future().wait();
    keyDown('M');
    ASSERT_TRUE(sim().simInput().isKeyDown('W'));

    HeldInput::releaseAllThreads();
    EXPECT_FALSE(sim().simInput().isKeyDown('W'));
    EXPECT_FALSE(sim().simInput().isButtonDown(Button::Left));
    EXPECT_FALSE(sim().simInput().isKeyDown('M'));
    EXPECT_TRUE(HeldInput::heldByCurrentThread().empty());

    const int before = sim().log().size();
    end.set_value();
    ASSERT_TRUE(worker.wait(20000));
    EXPECT_EQ(sim().log().size(), before) << "the worker's guard finds nothing left to release";
}

} // namespace
