#include "control/controlcommand.h"

#include <gtest/gtest.h>

namespace {

using Kind = ControlCommand::Kind;

TEST(ControlCommandTest, RequestsAreReadAndMistakesAreUsage)
{
    struct Case {
        QStringList arguments;
        Kind kind;
        QString method;
        QStringList methodArguments;
        bool startsProgram;
    };
    const Case cases[] = {
        {{}, Kind::None, {}, {}, false},
        // The toolkit's own options are no request.
        {{"-platform", "offscreen"}, Kind::None, {}, {}, false},
        {{"--toggle", "clicker"}, Kind::Call, "ToggleClicker", {}, true},
        {{"--toggle", "keys"}, Kind::Call, "ToggleKeys", {}, true},
        {{"--run-script", "my clicks"}, Kind::Call, "RunScript", {"my clicks"}, true},
        {{"--run-recording", "2026-01-01 10-00-00"}, Kind::Call, "RunRecording", {"2026-01-01 10-00-00"}, true},
        // A name that looks like an option is still the name.
        {{"--run-script", "--stop"}, Kind::Call, "RunScript", {"--stop"}, true},
        {{"--stop"}, Kind::Call, "Stop", {}, false},
        {{"--status"}, Kind::Status, {}, {}, false},
        {{"--toggle"}, Kind::Usage, {}, {}, false},
        {{"--toggle", "mouse"}, Kind::Usage, {}, {}, false},
        {{"--run-script"}, Kind::Usage, {}, {}, false},
        {{"--run-script", ""}, Kind::Usage, {}, {}, false},
        {{"--stop", "--status"}, Kind::Usage, {}, {}, false},
        {{"--stop", "extra"}, Kind::Usage, {}, {}, false},
        {{"-platform", "xcb", "--status"}, Kind::Usage, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ControlCommand command = parseControlCommand(c.arguments);
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.method, c.method);
        EXPECT_EQ(command.arguments, c.methodArguments);
        EXPECT_EQ(command.startsProgram, c.startsProgram);
        EXPECT_EQ(command.problem.isEmpty(), c.kind != Kind::Usage);
    }
}

} // namespace
