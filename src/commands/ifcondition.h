#pragma once

#include <QString>

// One test of a condition command: variable, operator code, right-hand side.
// The right-hand side is Lua text as the user typed it.
struct IfCondition {
    QString var;
    int oper = 0;
    // Carried through the stored form unchanged; nothing interprets it.
    int resultType = 0;
    QString value;

    bool operator==(const IfCondition& other) const
    {
        return var == other.var && oper == other.oper && resultType == other.resultType
            && value == other.value;
    }
    bool operator!=(const IfCondition& other) const { return !(*this == other); }
};
