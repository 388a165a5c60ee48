#include "forms/imgformwt.h"

#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "forms/commandformparts.h"
#include "forms/imagechoice.h"
#include "forms/imgshowwt.h"
#include "forms/matchtest.h"
#include "targeting/wininfo.h"
#include "targeting/winmode.h"
#include "widgets/dialogfolder.h"
#include "widgets/mydialog.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

ImgFormWT::ImgFormWT(QWidget* parent)
    : CommandFormWT(parent)
    , m_previewLabel(new QLabel)
    , m_chooseImgBtn(formButton("选择图片"))
    , m_testBtn(formButton("测试匹配度"))
{
    m_previewLabel->setFixedSize(MyContext::isSmallScreen() ? QSize(200, 110) : QSize(240, 130));
    m_previewLabel->setAlignment(Qt::AlignCenter);
    m_previewLabel->setStyleSheet("QLabel{border:1px dashed #027DF0;border-radius:5px;background:#F7FAFF;}");
    connect(m_chooseImgBtn, &QPushButton::clicked, this, &ImgFormWT::onChooseImgBtn);
    connect(m_testBtn, &QPushButton::clicked, this, &ImgFormWT::onTestBtn);
}

void ImgFormWT::addPictureRow()
{
    auto* buttons = new QWidget;
    auto* layout = new QVBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chooseImgBtn);
    layout->addWidget(m_testBtn);
    layout->addStretch();
    addRow("图片：", {m_previewLabel, buttons});
}

void ImgFormWT::setScriptName(const QString& scriptName)
{
    m_scriptName = scriptName;
}

void ImgFormWT::clearPreview()
{
    m_previewLabel->clear();
}

void ImgFormWT::showPreview(const QString& path)
{
    const QPixmap picture(path);
    if (picture.isNull()) {
        m_previewLabel->clear();
        return;
    }
    m_previewLabel->setPixmap(picture.scaled(m_previewLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ImgFormWT::showCommandPicture(const QString& imgName)
{
    m_imgName = imgName;
    showPreview(macroImageFile(m_scriptName, imgName));
}

bool ImgFormWT::takePicture(const QString& path)
{
    const QString storedName = storedImageName(QFileInfo(path).fileName());
    QString whyNot;
    if (!copyPictureInto(path, macroImageDir(m_scriptName), storedName, &whyNot)) {
        MyDialog::showNotice(whyNot, this);
        return false;
    }
    m_imgName = storedName;
    showPreview(macroImageFile(m_scriptName, storedName));
    return true;
}

void ImgFormWT::onChooseImgBtn()
{
    QFileDialog dialog(this, "打开文件", dialogStartFolder(), "*.png *.jpg *.bmp *.jpeg");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::Detail);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    rememberDialogChoice(dialog.selectedFiles().constFirst());
    takePicture(dialog.selectedFiles().constFirst());
}

void ImgFormWT::onTestBtn()
{
    if (m_imgName.isEmpty()) {
        MyDialog::showNotice("请选择图片", this);
        return;
    }
    const MatchTestOutcome outcome =
        runMatchTest(macroImageFile(m_scriptName, m_imgName), editorWinMode(), editorWinInfo().handle());
    if (!outcome.notice.isEmpty()) {
        MyDialog::showNotice(outcome.notice, this);
        return;
    }
    {
        ImgShowWT result(outcome.percent, outcome.markPath, this);
        result.exec();
    }
    QFile::remove(outcome.markPath);
}
