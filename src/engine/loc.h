#pragma once

#include <QObject>
#include <QPoint>

// The result of matching a template against a capture: the top-left corner
// of the best place in capture pixels, the template's size and the best
// correlation score (-1.0 to 1.0).
class Loc : public QObject {
    Q_OBJECT
public:
    explicit Loc(QObject* parent = nullptr);

    int x() const { return m_x; }
    int y() const { return m_y; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    double value() const { return m_value; }

    void set(int x, int y, int width, int height, double value);

    // The middle of the matched place; each half is truncated toward zero.
    QPoint centre() const;
    // The score as a whole percentage (see matchPercent).
    int percent() const;

private:
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    double m_value = 0.0;
};
