#pragma once

#include <QTableWidget>

// The list table of the script pages: whole rows are selected one at a time,
// nothing is edited in place, and the header only labels the columns.
class MyTable : public QTableWidget {
    Q_OBJECT
public:
    MyTable(int rows, int columns, QWidget* parent = nullptr);
};
