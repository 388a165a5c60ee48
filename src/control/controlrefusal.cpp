#include "control/controlrefusal.h"

namespace {
const QString kErrorPrefix = QStringLiteral("org.tarnwick.Tarnwick.Error.");
} // namespace

ControlRefusal ControlRefusal::unknownScript(const QString& message)
{
    return {kErrorPrefix + QStringLiteral("UnknownScript"), message};
}

ControlRefusal ControlRefusal::dialogOpen()
{
    return {kErrorPrefix + QStringLiteral("DialogOpen"),
            QStringLiteral("A dialog is open in Tarnwick; close it first.")};
}

ControlRefusal ControlRefusal::busy(const QString& what)
{
    return {kErrorPrefix + QStringLiteral("Busy"),
            QStringLiteral("Another run is active (%1); stop it first.").arg(what)};
}

ControlRefusal ControlRefusal::notRunning(const QString& what)
{
    return {kErrorPrefix + QStringLiteral("NotRunning"), QStringLiteral("Nothing to stop: %1 is not running.").arg(what)};
}

ControlRefusal ControlRefusal::refused(const QString& what, const QString& reason)
{
    return {kErrorPrefix + QStringLiteral("Refused"), QStringLiteral("The %1 cannot start: %2").arg(what, reason)};
}
