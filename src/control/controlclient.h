#pragma once

#include "control/controlcommand.h"

#include <QString>

// Carries a command-line request to the running program over the session
// bus. When none runs and the request is a start, it starts programPath (the
// program itself, without arguments) and waits for it to appear on the bus.
// Never takes the program's single-instance mark: the copy it starts must
// find it free. Prints what it has to say (the state for a status, the
// reason of a refusal) and returns the exit status: 0 done, 1 refused or
// unreachable.
int runControlCommand(const ControlCommand& command, const QString& programPath);
