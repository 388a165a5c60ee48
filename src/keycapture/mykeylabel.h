#pragma once

#include <QLabel>

// Shows the name of a captured key. It never reacts to the keyboard itself:
// the key is captured through the global hook, and a key typed while the
// label had the focus must not act on it.
class MyKeyLabel : public QLabel {
    Q_OBJECT
public:
    explicit MyKeyLabel(const QString& text = QString(), QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
