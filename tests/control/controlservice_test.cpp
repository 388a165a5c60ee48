#include "control/controlservice.h"
#include "control/runcontrol.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kErrors = QStringLiteral("org.tarnwick.Tarnwick.Error.");

// Pages that start and stop at once and say so, as the real ones do, and
// remember what was asked of them.
class FakePages : public RunControl {
public:
    ControlService* service = nullptr;
    bool dialog = false;
    ControlRefusal startRefusal;
    std::vector<QString> asked;

    bool dialogOpen() const override { return dialog; }
    ControlRefusal start(RunKind kind, const QString& name) override
    {
        asked.push_back("start " + runKindWord(kind) + ' ' + name);
        if (startRefusal.refused())
            return startRefusal;
        service->announceStarted(kind, name);
        return ControlRefusal::none();
    }
    void stop(RunKind kind) override
    {
        asked.push_back("stop " + runKindWord(kind));
        service->announceEnded(kind, service->runName(), RunEnd::Stopped, QString());
    }
};

class ControlServiceTest : public ::testing::Test {
protected:
    ControlServiceTest() { m_pages.service = &m_service; }

    FakePages m_pages;
    ControlService m_service{m_pages};
};

TEST_F(ControlServiceTest, ToggleStartsThenStopsTheSameRun)
{
    EXPECT_FALSE(m_service.toggle(RunKind::Clicker).refused());
    EXPECT_EQ(m_service.state(), "clicker");
    EXPECT_FALSE(m_service.toggle(RunKind::Clicker).refused());
    EXPECT_EQ(m_service.state(), "idle");
    EXPECT_EQ(m_pages.asked, (std::vector<QString>{"start clicker ", "stop clicker"}));
}

TEST_F(ControlServiceTest, ARunRefusesEveryOtherStartAndOnlyItsOwnStopActs)
{
    ASSERT_FALSE(m_service.start(RunKind::Recorded, "rec 1").refused());
    ASSERT_EQ(m_service.runName(), "rec 1");
    m_pages.asked.clear();

    struct Case {
        const char* what;
        ControlRefusal refusal;
        QString error;
    };
    const Case cases[] = {
        {"toggle of the clicker", m_service.toggle(RunKind::Clicker), "Busy"},
        {"start of the keys", m_service.start(RunKind::Keys), "Busy"},
        {"another script", m_service.start(RunKind::Script, "other"), "Busy"},
        {"a recording", m_service.start(RunKind::Recording), "Busy"},
        {"stop of the clicker", m_service.stop(RunKind::Clicker), "NotRunning"},
        {"stop of a recording", m_service.stop(RunKind::Recording), "NotRunning"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.refusal.error, kErrors + c.error);
        EXPECT_FALSE(c.refusal.message.isEmpty());
    }
    EXPECT_TRUE(cases[0].refusal.message.contains("rec 1")) << "the refusal does not say what runs";
    EXPECT_TRUE(m_pages.asked.empty()) << "a refused request reached the pages";
    EXPECT_EQ(m_service.state(), "recorded");

    // Either script kind's stop ends a script run.
    EXPECT_FALSE(m_service.stop(RunKind::Script).refused());
    EXPECT_EQ(m_pages.asked, (std::vector<QString>{"stop recorded"}));
    EXPECT_EQ(m_service.state(), "idle");
}

TEST_F(ControlServiceTest, NothingStartsUnderADialogButAStopStillActs)
{
    ASSERT_FALSE(m_service.start(RunKind::Keys).refused());
    m_pages.dialog = true;
    EXPECT_FALSE(m_service.stopAny().refused());
    EXPECT_EQ(m_service.state(), "idle");
    const ControlRefusal refusal = m_service.start(RunKind::Script, "s");
    EXPECT_EQ(refusal.error, kErrors + "DialogOpen");
    EXPECT_EQ(m_service.stopAny().error, kErrors + "NotRunning");
}

TEST_F(ControlServiceTest, APagesRefusalIsPassedOnAndChangesNothing)
{
    m_pages.startRefusal = ControlRefusal::unknownScript("There is no macro script named \"x\".");
    const ControlRefusal refusal = m_service.start(RunKind::Script, "x");
    EXPECT_EQ(refusal.error, kErrors + "UnknownScript");
    EXPECT_EQ(refusal.message, "There is no macro script named \"x\".");
    EXPECT_EQ(m_service.state(), "idle");
}

} // namespace
