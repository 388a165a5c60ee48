#pragma once

#include <QWidget>

// The floating window shown while a recording runs. It exists once for the
// whole program and stays hidden until a recording starts.
class RecordingWT : public QWidget {
    Q_OBJECT
public:
    explicit RecordingWT(QWidget* parent = nullptr);
};
