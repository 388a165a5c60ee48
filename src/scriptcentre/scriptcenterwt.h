#pragma once

#include <QWidget>

// The page of ready-made sample scripts. It has no hot-key.
class ScriptCenterWT : public QWidget {
    Q_OBJECT
public:
    explicit ScriptCenterWT(QWidget* parent = nullptr);
};
