#pragma once

#include <QIcon>
#include <QToolButton>

// A page button of the tool bar: an icon above its text, with a second icon
// and a white, bold look while its page is the selected one.
class ToolBtn : public QToolButton {
    Q_OBJECT
public:
    ToolBtn(const QString& text, const QIcon& normalIcon, const QIcon& selectedIcon, QWidget* parent = nullptr);

    bool isSelected() const { return m_selected; }
    // Changes the look only; no signal.
    void setSelected(bool selected);

signals:
    void signal_parent(ToolBtn* button);

public slots:
    void slot_pressed();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void applyStyle(bool bold);

    QIcon m_normalIcon;
    QIcon m_selectedIcon;
    bool m_selected = false;
};
