#include "engine/matchtemplatefile.h"

#include "context/mycontext.h"
#include "engine/imagecodec.h"
#include "engine/templatematch.h"

#include <QDebug>
#include <QFile>
#include <QUuid>

#include <opencv2/imgproc.hpp>

namespace {

// Decodes both files, the template first, and matches them.
bool matchFiles(const QString& capturePath, const QString& templatePath, cv::Mat* capture,
                TemplateMatch* match)
{
    QString whyNot;
    const cv::Mat templ = decodeImageFile(templatePath, &whyNot);
    if (!templ.empty())
        *capture = decodeImageFile(capturePath, &whyNot);
    cv::Mat scores;
    if (templ.empty() || capture->empty() || !bestTemplateMatch(*capture, templ, &scores, match, &whyNot)) {
        qDebug().noquote() << "no match:" << whyNot;
        return false;
    }
    return true;
}

QString writeMarkedCopy(const cv::Mat& capture, const TemplateMatch& match)
{
    cv::Mat marked = capture.clone();
    cv::rectangle(marked, cv::Point(match.x, match.y),
                  cv::Point(match.x + match.width, match.y + match.height), cv::Scalar(0, 255, 0), 2,
                  cv::LINE_8);
    const QString path = MyContext::screenshotFolder() + '/' + QUuid::createUuid().toString() + ".jpg";
    QString whyNot;
    const ImageCodec* codec = ImageCodec::load(&whyNot);
    if (!codec || !codec->write(path, marked, &whyNot)) {
        qWarning().noquote() << "marked copy" << path << "not written:" << whyNot;
        return QString();
    }
    return path;
}

} // namespace

std::unique_ptr<Loc> matchTemplateFile(const QString& capturePath, const QString& templatePath)
{
    cv::Mat capture;
    TemplateMatch match;
    if (!matchFiles(capturePath, templatePath, &capture, &match))
        return nullptr;
    auto loc = std::make_unique<Loc>();
    loc->set(match.x, match.y, match.width, match.height, match.value);
    return loc;
}

std::unique_ptr<TestMat> matchTemplateFileMarked(const QString& capturePath, const QString& templatePath)
{
    cv::Mat capture;
    TemplateMatch match;
    if (!matchFiles(capturePath, templatePath, &capture, &match))
        return nullptr;
    auto result = std::make_unique<TestMat>();
    result->set(match.x, match.y, match.width, match.height, match.value);
    result->setMarkPath(writeMarkedCopy(capture, match));
    return result;
}
