#pragma once

#include <QWidget>

class ConClickMainWT;
class NoteLabel;

// The mouse clicker page: the form, and over its top edge, beside the
// background-mode button, the badge that explains background clicking.
class ConClickWT : public QWidget {
    Q_OBJECT
public:
    explicit ConClickWT(QWidget* parent = nullptr);

    ConClickMainWT* mainWT() const { return m_mainWT; }
    NoteLabel* whatIsSuperLabel() const { return m_whatIsSuperLabel; }

public slots:
    void onWhatIsSuperLabelClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ConClickMainWT* m_mainWT;
    NoteLabel* m_whatIsSuperLabel;
};
