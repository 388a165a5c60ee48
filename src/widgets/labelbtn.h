#pragma once

#include <QLabel>

// A text link: underlined in red while the pointer is over it, reporting
// every mouse press.
class LabelBtn : public QLabel {
    Q_OBJECT
public:
    explicit LabelBtn(const QString& text = QString(), QWidget* parent = nullptr);

    bool isUnderlined() const { return m_underlined; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setUnderlined(bool underlined);

    bool m_underlined = false;
};
