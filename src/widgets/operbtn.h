#pragma once

#include <QPushButton>

// The primary action button: white on blue, of the standard size, or wider
// when its text needs it (a start button names its hot-key, and key names
// vary in length).
class OperBtn : public QPushButton {
    Q_OBJECT
public:
    OperBtn(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
