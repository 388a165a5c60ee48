#pragma once

#include <QWidget>

class QKeyEvent;

// The macro list page.
class MouseHongWT : public QWidget {
    Q_OBJECT
public:
    explicit MouseHongWT(QWidget* parent = nullptr);

public slots:
    // The page's hot-key listener; it owns the event.
    void on_keyEvent(QKeyEvent* event, int winKey);
};
