#pragma once

#include <QDialog>

class QLabel;

// The usage description of one sample: its text in red above its picture.
// It deletes itself when closed.
class ScriptHelpWT : public QDialog {
    Q_OBJECT
public:
    explicit ScriptHelpWT(QWidget* parent = nullptr);

    // Shows the description and picture of the sample in table row row.
    void setContent(int row);

    QLabel* textLabel() const { return m_textLabel; }
    QLabel* imageLabel() const { return m_imageLabel; }

private:
    QLabel* m_textLabel;
    QLabel* m_imageLabel;
};
