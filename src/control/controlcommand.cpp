#include "control/controlcommand.h"

#include <algorithm>

namespace {

ControlCommand usage(const QString& problem)
{
    ControlCommand command;
    command.kind = ControlCommand::Kind::Usage;
    command.problem = problem;
    return command;
}

ControlCommand call(const QString& method, const QStringList& arguments, bool startsProgram)
{
    ControlCommand command;
    command.kind = ControlCommand::Kind::Call;
    command.method = method;
    command.arguments = arguments;
    command.startsProgram = startsProgram;
    return command;
}

} // namespace

ControlCommand parseControlCommand(const QStringList& arguments)
{
    // Without a request the arguments are the toolkit's (-platform, -style).
    const QStringList requests{QStringLiteral("--toggle"), QStringLiteral("--run-script"),
                               QStringLiteral("--run-recording"), QStringLiteral("--stop"), QStringLiteral("--status")};
    const bool anyRequest =
        std::any_of(arguments.begin(), arguments.end(), [&](const QString& a) { return requests.contains(a); });
    if (!anyRequest)
        return ControlCommand();
    ControlCommand found;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        ControlCommand here;
        const bool takesValue = option == QLatin1String("--toggle") || option == QLatin1String("--run-script")
            || option == QLatin1String("--run-recording");
        if (takesValue && i + 1 >= arguments.size())
            return usage(QStringLiteral("%1 needs a value").arg(option));
        const QString value = takesValue ? arguments.at(++i) : QString();
        if (option == QLatin1String("--toggle")) {
            if (value == QLatin1String("clicker"))
                here = call(QStringLiteral("ToggleClicker"), {}, true);
            else if (value == QLatin1String("keys"))
                here = call(QStringLiteral("ToggleKeys"), {}, true);
            else
                return usage(QStringLiteral("--toggle takes clicker or keys, not '%1'").arg(value));
        } else if (option == QLatin1String("--run-script")) {
            here = call(QStringLiteral("RunScript"), {value}, true);
        } else if (option == QLatin1String("--run-recording")) {
            here = call(QStringLiteral("RunRecording"), {value}, true);
        } else if (option == QLatin1String("--stop")) {
            here = call(QStringLiteral("Stop"), {}, false);
        } else if (option == QLatin1String("--status")) {
            here.kind = ControlCommand::Kind::Status;
        } else {
            return usage(QStringLiteral("unknown option '%1'").arg(option));
        }
        if (takesValue && value.isEmpty())
            return usage(QStringLiteral("%1 needs a value").arg(option));
        if (found.kind != ControlCommand::Kind::None)
            return usage(QStringLiteral("give one request at a time"));
        found = here;
    }
    return found;
}
