#pragma once

#include <QList>
#include <QWidget>

class ToolBtn;

// The row of page buttons under the title bar; exactly one is selected.
class ToolBar : public QWidget {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent = nullptr);

    // In the order shown: mouse clicker, key presser, recorder, macro list,
    // script centre.
    const QList<ToolBtn*>& buttons() const { return m_buttons; }

signals:
    void siginalParent(ToolBtn* button);

public slots:
    void slot_set(ToolBtn* button);

private:
    QList<ToolBtn*> m_buttons;
};
