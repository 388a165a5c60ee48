#include "forms/imagechoice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

QString storedImageName(const QString& chosenFileName)
{
    const QString identifier = QUuid::createUuid().toString(QUuid::Id128);
    const int dot = chosenFileName.indexOf('.');
    return identifier + '.' + (dot < 0 ? chosenFileName : chosenFileName.mid(dot + 1));
}

bool copyPictureInto(const QString& sourcePath, const QString& imageDir, const QString& storedName, QString* whyNot)
{
    if (!QDir().mkpath(imageDir)) {
        *whyNot = QStringLiteral("无法创建脚本的图片文件夹 %1，请检查磁盘空间和权限。").arg(QDir::toNativeSeparators(imageDir));
        return false;
    }
    QFile source(sourcePath);
    const QString target = QDir(imageDir).filePath(storedName);
    if (!source.copy(target)) {
        QFile::remove(target);
        *whyNot = QStringLiteral("图片 %1 无法复制到脚本的图片文件夹：%2。请检查图片能否打开、磁盘空间和权限。")
                      .arg(QFileInfo(sourcePath).fileName(), source.errorString());
        return false;
    }
    return true;
}
