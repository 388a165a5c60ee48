#pragma once

#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

// The recorder page.
class RecorderWT : public QWidget {
    Q_OBJECT
public:
    explicit RecorderWT(QWidget* parent = nullptr);

public slots:
    // The page's listeners of the global hooks; each owns its event.
    void on_keyEvent(QKeyEvent* event, int winKey);
    void on_mouseEvent(QMouseEvent* event);
    void on_wheelEvent(QWheelEvent* event);
};
