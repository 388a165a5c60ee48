#pragma once

#include <QWidget>

class MyTable;

// The page of ready-made sample scripts ("宏脚本市场"): a table of the five
// samples, each with a button that copies its package into a folder the user
// chooses (to be imported from there) and one that shows its description.
// It has no hot-key.
class ScriptCenterWT : public QWidget {
    Q_OBJECT
public:
    // The packages are looked for in samplesFolder, the program's own
    // samples folder unless given.
    explicit ScriptCenterWT(QWidget* parent = nullptr, const QString& samplesFolder = QString());

    MyTable* table() const { return m_table; }

public slots:
    void onDownloadScriptBtnClicked(bool checked = false);
    void onScriptHelpBtnClicked(bool checked = false);

private:
    void addRow(int row);
    // The table row of the cell widget that holds the clicked button; -1
    // when the sender is not one of them.
    int rowOfSender() const;
    // Copies the row's package into folder, asking before it replaces a file
    // of that name; says how it went.
    void copyPackage(int row, const QString& folder);

    QString m_samplesFolder;
    MyTable* m_table;
};
