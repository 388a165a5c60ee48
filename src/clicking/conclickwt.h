#pragma once

#include <QWidget>

class QKeyEvent;

// The continuous mouse clicker page.
class ConClickWT : public QWidget {
    Q_OBJECT
public:
    explicit ConClickWT(QWidget* parent = nullptr);

public slots:
    // The page's hot-key listener; it owns the event.
    void on_keyEvent(QKeyEvent* event, int winKey);
};
