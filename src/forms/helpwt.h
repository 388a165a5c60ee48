#pragma once

#include <QDialog>

class QLabel;

// The help of a command kind: a picture of its form filled in as an example,
// with what the command does; a short text for the kinds without settings.
class HelpWT : public QDialog {
    Q_OBJECT
public:
    explicit HelpWT(int kind, QWidget* parent = nullptr);

    // Whether a picture is shown (else the text).
    bool showsPicture() const;
    QLabel* contentLabel() const { return m_contentLabel; }

private:
    QLabel* m_contentLabel;
    bool m_picture = false;
};

// The resource path of a kind's help picture.
QString helpPicturePath(int kind);
