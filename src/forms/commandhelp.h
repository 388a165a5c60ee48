#pragma once

#include <QString>

// What the help says about a command kind: its name and what it does, in
// the user's words. The help pictures carry the same text above the form.
struct CommandHelp {
    QString title;
    QString text;
};

CommandHelp commandHelp(int kind);
