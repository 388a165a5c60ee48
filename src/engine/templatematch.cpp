#include "engine/templatematch.h"

#include <QDebug>
#include <QFile>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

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
    if (!bytes.isEmpty()) {
        const cv::Mat raw(1, bytes.size(), CV_8UC1, const_cast<char*>(bytes.constData()));
        try {
            image = cv::imdecode(raw, cv::IMREAD_COLOR);
        } catch (const cv::Exception& e) {
            qDebug() << "decoding" << path << "failed:" << e.what();
        }
    }
    if (image.empty())
        *whyNot = QStringLiteral("%1 is not an image that can be decoded").arg(path);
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
    cv::matchTemplate(capture, templ, *scores, cv::TM_CCOEFF_NORMED);
    double minValue = 0.0;
    double maxValue = 0.0;
    cv::Point minLoc;
    cv::Point maxLoc;
    cv::minMaxLoc(*scores, &minValue, &maxValue, &minLoc, &maxLoc);
    qDebug().nospace() << "minValue=" << minValue;
    qDebug().nospace() << "maxValue=" << maxValue;
    qDebug().nospace() << "match X:" << maxLoc.x << "，match Y:" << maxLoc.y;
    *match = TemplateMatch{maxLoc.x, maxLoc.y, templ.cols, templ.rows, maxValue, minValue};
    return true;
}
