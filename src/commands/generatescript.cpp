#include "commands/generatescript.h"

#include "commands/commandrow.h"
#include "commands/commandstate.h"
#include "commands/hongcodes.h"
#include "commands/hongobj.h"

#include <QDebug>
#include <QStandardItem>
#include <QStandardItemModel>

namespace {

// Where a row stands: the kind of the row whose children it is among, whether
// a loop encloses it, and whether an else came before it at that level.
struct Place {
    int parentAction = 0;
    bool inLoop = false;
    bool hadElse = false;
};

void appendRow(const QStandardItem* item, Place& place, QStringList& lines);

void appendChildren(const QStandardItem* item, const Place& outer, QStringList& lines)
{
    const int action = rowAction(item);
    Place place{action, outer.inLoop || action == hong::While, false};
    for (const QStandardItem* child : childRows(item))
        appendRow(child, place, lines);
}

// An else has a meaning only once directly inside a condition, a break only
// inside a loop; anywhere else (a tree file edited by hand, a row dropped
// where it does not belong) its line would keep the whole script from
// loading, so it contributes nothing.
bool belongsHere(int action, Place& place)
{
    if (action == hong::Else) {
        if (place.parentAction != hong::If || place.hadElse)
            return false;
        place.hadElse = true;
    }
    return action != hong::WhileBreak || place.inLoop;
}

void appendRow(const QStandardItem* item, Place& place, QStringList& lines)
{
    const int action = rowAction(item);
    if (isEndMarkerAction(action))
        return;
    const HongObj* command = commandForKey(rowKey(item));
    if (!command) {
        qDebug() << "tree row without a command skipped:" << item->text();
        return;
    }
    if (!belongsHere(action, place)) {
        qDebug() << "misplaced row generates nothing:" << item->text();
        return;
    }
    // Every loop counts in the one global its text names. A loop inside
    // another would leave its own count there for the outer loop to go on
    // from: a loop of 5 around a loop of 2 never ended, and an endless loop
    // around a counted one ended after its first round. A nested loop keeps
    // the outer count aside and gives it back however it ends (a break
    // included); a loop at the top keeps its text as it always was.
    const bool keepsOuterCount = action == hong::While && place.inLoop;
    if (keepsOuterCount)
        lines += QStringLiteral(
            "whileConditionStack=whileConditionStack or {};table.insert(whileConditionStack,whileConditionCommand)");
    const QStringList own = command->luaLines();
    if (isBlockAction(action) && item->hasChildren() && !own.isEmpty()) {
        // A block's last line closes it; its children go before that line.
        lines += own.mid(0, own.size() - 1);
        appendChildren(item, place, lines);
        lines += own.last();
    } else {
        // Only a hand-edited tree file puts rows under a command that is not
        // a block; its own lines are kept and its children's follow.
        lines += own;
        appendChildren(item, place, lines);
    }
    if (keepsOuterCount)
        lines += QStringLiteral("whileConditionCommand=table.remove(whileConditionStack)");
}

} // namespace

QStringList generateScript(const QStandardItemModel& tree)
{
    QStringList lines;
    Place top;
    for (const QStandardItem* item : topLevelRows(tree))
        appendRow(item, top, lines);
    return lines;
}
