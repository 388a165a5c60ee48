#pragma once

#include <QString>
#include <QStringList>

// What tarnwick-run was asked to do.
struct RunOptions {
    QString scriptPath;
    int times = 1;
    int pauseSecs = 0;
    bool windowMode = false;
    QString windowClass;
    QString windowTitle;
    QString imageDir; // empty: the "img" folder beside the script
    bool allowBinary = false; // precompiled Lua chunks are refused unless asked for
    bool restricted = false;  // as an imported script that is not trusted, whatever its folder says
    bool verbose = false;
    bool help = false;
};

// Reads the arguments after the program's name. False, with the reason in
// error, when they do not make sense.
bool parseRunArguments(const QStringList& arguments, RunOptions* options, QString* error);

// The --help text.
QString runUsage();
