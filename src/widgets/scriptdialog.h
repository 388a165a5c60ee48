#pragma once

#include <QDialog>

class MyTable;

// Shows a script's text, one numbered row a line, up to the first empty
// line. Modal, frameless with a blue header, deleted when closed.
class ScriptDialog : public QDialog {
    Q_OBJECT
public:
    // index is the table row of the script the dialog shows.
    ScriptDialog(int index, const QString& path, QWidget* parent = nullptr);

    int index() const { return m_index; }
    MyTable* table() const { return m_table; }

private:
    int m_index;
    MyTable* m_table;
};
