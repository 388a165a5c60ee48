#pragma once

#include "hooks/globalhooks.h"
#include "platform/wintypes.h"

#include <QDialog>
#include <QPixmap>
#include <QPoint>

class QLabel;
class QLineEdit;
class QMouseEvent;

// The overlay of position picking: a veil over the whole screen that takes
// the click, and beside the pointer a label with the position being picked.
// The release writes the position into the two target fields.
class CommonMousePosWT : public QDialog {
    Q_OBJECT
public:
    explicit CommonMousePosWT(QWidget* parent = nullptr);

    // The steps of a pick: the fields that receive the result, the position
    // to show beside a screen point in device pixels (and to remember), and
    // the end, which writes the remembered position and closes the overlay.
    void setTargets(QLineEdit* xEdit, QLineEdit* yEdit);
    void showPosition(const QPoint& screenPos, const QPoint& value);
    void finish();

    // A whole pick, the one way every form picks a position: listens through
    // the given mouse hook instance, shows each pointer position (relative
    // to the window when one is given) and writes the position of the
    // release. Returns false without waiting when the hook cannot be
    // installed; the caller tells the user (noticePickUnavailable).
    bool pick(MouseHook hook, platform::WindowHandle relativeTo, QLineEdit* xEdit, QLineEdit* yEdit);

    QPoint value() const { return m_value; }
    QLabel* label() const { return m_label; }

    // Runs the overlay modally over the whole screen.
    int exec() override;

public slots:
    void onMouseEvent(const QMouseEvent& event);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint toValue(const QPoint& screenPos) const;

    QLabel* m_label;
    QLineEdit* m_xEdit = nullptr;
    QLineEdit* m_yEdit = nullptr;
    QPoint m_value;
    platform::WindowHandle m_relativeTo = 0;
    QPixmap m_still;
};
