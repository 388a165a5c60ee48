#pragma once

#include "forms/commandformwt.h"

class QLabel;
class QPushButton;

// What the image forms share: the picture a command searches for, chosen
// from a file and kept in the script's image folder under a name of its
// own, its preview, and the match test against what is on the screen now.
// The picture chosen last stays chosen when the form is reset, so that
// several commands of one picture need it chosen only once.
class ImgFormWT : public CommandFormWT {
    Q_OBJECT
public:
    explicit ImgFormWT(QWidget* parent = nullptr);

    // The script whose image folder receives chosen pictures.
    void setScriptName(const QString& scriptName);
    QString scriptName() const { return m_scriptName; }
    QString imgName() const { return m_imgName; }

    // Copies the picture into the image folder under a new name and shows
    // it. When it cannot be copied the user is told and the form keeps its
    // previous picture; returns whether the picture was taken.
    bool takePicture(const QString& path);

    QLabel* previewLabel() const { return m_previewLabel; }
    QPushButton* chooseImgBtn() const { return m_chooseImgBtn; }
    QPushButton* testBtn() const { return m_testBtn; }

public slots:
    // "选择图片": asks for a picture file.
    void onChooseImgBtn();
    // "测试匹配度": matches the picture against the screen (or the target
    // window in window mode) and shows the result.
    void onTestBtn();

protected:
    void addPictureRow();
    // Clears the preview; the chosen picture stays chosen.
    void clearPreview();
    // Shows the picture a command names (an empty preview when it cannot
    // be loaded; the name is taken all the same).
    void showCommandPicture(const QString& imgName);

private:
    void showPreview(const QString& path);

    QString m_scriptName;
    QString m_imgName;
    QLabel* m_previewLabel;
    QPushButton* m_chooseImgBtn;
    QPushButton* m_testBtn;
};
