#pragma once

#include <QDialog>

// A window of reading matter behind the title bar's buttons: the usage guide
// and how to reach the project.
class HelpTextDialog : public QDialog {
    Q_OBJECT
public:
    HelpTextDialog(const QString& title, const QString& html, QWidget* parent = nullptr);

    // The texts shown by the "视频教程" and "联系客服" buttons.
    static QString courseText();
    static QString contactText();
};
