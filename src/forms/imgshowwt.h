#pragma once

#include <QDialog>

class QLabel;

// The result of a picture's match test: the score in red and, below it, the
// screen capture with the best place framed, scaled into the window.
class ImgShowWT : public QDialog {
    Q_OBJECT
public:
    ImgShowWT(int percent, const QString& markedPath, QWidget* parent = nullptr);

    QString percentText() const;
    QString markedPath() const { return m_markedPath; }
    QLabel* pictureLabel() const { return m_pictureLabel; }

private:
    QString m_markedPath;
    QLabel* m_percentLabel;
    QLabel* m_pictureLabel;
};
