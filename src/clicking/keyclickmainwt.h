#pragma once

#include <QWidget>

class QKeyEvent;

// The continuous key presser page.
class KeyClickMainWT : public QWidget {
    Q_OBJECT
public:
    explicit KeyClickMainWT(QWidget* parent = nullptr);

public slots:
    // The page's hot-key listener; it owns the event.
    void on_keyEvent(QKeyEvent* event, int winKey);
};
