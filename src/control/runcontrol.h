#pragma once

#include "control/controlrefusal.h"
#include "control/runkind.h"

#include <QString>

// What the control service asks of the program's pages. The shell implements
// it with the pages' own start and stop, so that a run started from outside
// is the run the page would start itself, with the settings it shows.
class RunControl {
public:
    virtual ~RunControl() = default;

    // A dialog of the program is open: it holds the keyboard and may be
    // changing what a start would use, so nothing starts under it.
    virtual bool dialogOpen() const = 0;
    // Starts a run of that kind (name: the script's, for scripts); the page
    // announces the start itself. The refusal when it does not start.
    virtual ControlRefusal start(RunKind kind, const QString& name) = 0;
    // Stops the run of that kind, which is running.
    virtual void stop(RunKind kind) = 0;
};
