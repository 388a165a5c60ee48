#pragma once

class QStandardItem;
class QStandardItemModel;

// Where a dropped command row ends up. The drop put the row (column 0 item
// `item`) at `index` under `parent` (nullptr: top level). A row dropped just
// below a loop or condition lands between the block row and its end marker:
// it is moved into the block as its last child, unless it is the first or
// the last row of its level. Loop and condition rows get their end marker
// right after them; other rows stop accepting drops.
// Returns false when the row is an "else" outside a condition: the row is
// then removed again and `item` no longer exists.
bool placeDroppedRow(QStandardItemModel& tree, QStandardItem* parent, QStandardItem* item, int index);
