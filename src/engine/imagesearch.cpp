#include "engine/imagesearch.h"

#include "engine/templatesearch.h"
#include "platform/platform.h"
#include "targeting/coordmapping.h"

#include <QDebug>

namespace {

constexpr int kPauseMs = 10;

ImageSearchResult attemptResult(TemplateSearch& search)
{
    TemplateMatch match;
    if (!search.attempt(captureArea(), &match)) {
        qDebug().noquote() << "no match:" << search.whyNot();
        return ImageSearchResult{0, 0, kNoMatchPercent};
    }
    return ImageSearchResult{match.x + match.width / 2, match.y + match.height / 2, matchPercent(match.value)};
}

} // namespace

ImageSearchResult searchImage(const QString& templatePath, int matchRate, int timeoutSecs)
{
    qDebug().noquote() << "imgPath===============:" + templatePath;
    TemplateSearch search(templatePath);
    if (!search.hasTemplate()) {
        qWarning().noquote() << "image search abandoned:" << search.whyNot();
        return ImageSearchResult{0, 0, kNoMatchPercent};
    }
    platform::Clock& clock = platform::current().clock();
    const qint64 beginTime = clock.epochMs();
    ImageSearchResult result;
    for (;;) {
        result = attemptResult(search);
        qDebug().nospace() << "match result===========:" << result.percent;
        if (result.percent >= matchRate)
            break;
        const qint64 endTime = clock.epochMs();
        clock.sleepMs(kPauseMs);
        qDebug().nospace() << "sleep : " << kPauseMs;
        if ((endTime - beginTime) / 1000 >= timeoutSecs) {
            qDebug().nospace() << "break===========,endTime:" << endTime << ",beginTime:" << beginTime
                               << ",timeoutSecs:" << timeoutSecs;
            break;
        }
    }
    qDebug().nospace() << "center pointer x: " << result.x << ",center pointer y:" << result.y;
    return result;
}
