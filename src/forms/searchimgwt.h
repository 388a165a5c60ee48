#pragma once

#include "forms/imgformwt.h"

#include <QStringList>

class QLineEdit;

// Searches the screen once for a picture and stores where it was found and
// how well in three script variables.
class SearchImgWT : public ImgFormWT {
    Q_OBJECT
public:
    explicit SearchImgWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    // Registers the three variable names, then makes the command.
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    // The names as typed, trimmed: X, Y, match rate.
    QStringList variableNames() const;
    bool isEditing() const { return m_editing; }

    QLineEdit* varXEdit() const { return m_varXEdit; }
    QLineEdit* varYEdit() const { return m_varYEdit; }
    QLineEdit* varMatchEdit() const { return m_varMatchEdit; }

private:
    QLineEdit* m_varXEdit;
    QLineEdit* m_varYEdit;
    QLineEdit* m_varMatchEdit;
    QStringList m_remembered;
    bool m_editing = false;
};
