#include "engine/templatematch.h"

#include "engine/bandedmatch.h"
#include "engine/imagecodec.h"

#include <QDebug>
#include <QFile>

#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <cmath>

int matchPercent(double value)
{
    if (!std::isfinite(value))
        return kNoMatchPercent;
    return static_cast<int>(value * 100.0);
}

cv::Mat decodeImageFile(const QString& path, QString* whyNot)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "读取失败" << path;
        *whyNot = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return cv::Mat();
    }
    const QByteArray bytes = file.readAll();
    cv::Mat image;
    QString noCodec;
    if (!bytes.isEmpty()) {
        const ImageCodec* codec = ImageCodec::load(&noCodec);
        QString failure;
        if (codec && !codec->decodeColour(bytes, &image, &failure))
            qDebug().noquote() << "decoding" << path << "failed:" << failure;
    }
    if (image.empty()) {
        *whyNot = noCodec.isEmpty() ? QStringLiteral("%1 is not an image that can be decoded").arg(path)
                                    : noCodec;
    }
    return image;
}

bool bestTemplateMatch(const cv::Mat& capture, const cv::Mat& templ, cv::Mat* scores,
                       TemplateMatch* match, QString* whyNot)
{
    qDebug().nospace() << "222 src.width:" << capture.cols << ",src.height:" << capture.rows
                       << ",temp.width:" << templ.cols << ",temp.height:" << templ.rows
                       << "scr empty:" << capture.empty() << ",temp empty:" << templ.empty();
    if (capture.empty() || templ.empty()) {
        *whyNot = capture.empty() ? QStringLiteral("the capture is empty") : QStringLiteral("the template is empty");
        return false;
    }
    if (templ.rows > capture.rows || templ.cols > capture.cols) {
        *whyNot = QStringLiteral("the template (%1x%2) is larger than the capture (%3x%4)")
                      .arg(templ.cols)
                      .arg(templ.rows)
                      .arg(capture.cols)
                      .arg(capture.rows);
        return false;
    }
    const ScoreExtremes found = matchTemplateBanded(
        capture, templ, scoreBands(capture.size(), templ.size(), std::max(1, cv::getNumThreads())), scores);
    qDebug().nospace() << "minValue=" << found.minValue;
    qDebug().nospace() << "maxValue=" << found.maxValue;
    qDebug().nospace() << "match X:" << found.maxLoc.x << "，match Y:" << found.maxLoc.y;
    *match = TemplateMatch{found.maxLoc.x, found.maxLoc.y, templ.cols, templ.rows, found.maxValue, found.minValue};
    return true;
}
