#pragma once

#include <QString>
#include <QStringList>

// A request for the running program given on its command line
// (tarnwick --toggle clicker, --run-script NAME, ...): the method of the
// control service that carries it out, or a read of its state.
struct ControlCommand {
    enum class Kind { None, Call, Status, Usage };

    Kind kind = Kind::None;
    QString method;
    QStringList arguments;
    // A start may start the program first; a stop or a status may not,
    // since a program that is not running has nothing to stop or report.
    bool startsProgram = false;
    // For Usage: what is wrong with the command line.
    QString problem;
};

// The control request among the program's arguments (without argv[0]):
// None when there is none, Usage when one is malformed or several are given.
ControlCommand parseControlCommand(const QStringList& arguments);
