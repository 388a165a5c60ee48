#pragma once

#include <QWidget>

class CloseBtn;
class QPushButton;

// The main window's title bar: icon, title, the guide and contact buttons
// and the window buttons.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    explicit TitleBar(QWidget* parent = nullptr);

    QPushButton* minimizeButton() const { return m_minimizeButton; }
    CloseBtn* closeButton() const { return m_closeButton; }
    QPushButton* courseButton() const { return m_courseButton; }
    QPushButton* contactButton() const { return m_contactButton; }

public slots:
    // Serves both window buttons.
    void onClicked();

private:
    void showText(const QString& title, const QString& html);

    QPushButton* m_courseButton;
    QPushButton* m_contactButton;
    QPushButton* m_minimizeButton;
    CloseBtn* m_closeButton;
};
