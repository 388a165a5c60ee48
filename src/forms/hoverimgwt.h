#pragma once

#include "forms/imgformwt.h"

class QLineEdit;

// Moves the cursor onto the centre of a picture when it is found on the
// screen with at least the given match.
class HoverImgWT : public ImgFormWT {
    Q_OBJECT
public:
    explicit HoverImgWT(QWidget* parent = nullptr);

    void reset() override;
    QString validate() const override;
    void fillFrom(const HongObj* command) override;
    HongObj* createCommand(int kind, QObject* parent = nullptr) const override;

    // 80 when the edit is empty.
    int matchRate() const;
    QLineEdit* matchEdit() const { return m_matchEdit; }

private:
    QLineEdit* m_matchEdit;
};
