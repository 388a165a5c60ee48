#include "engine/templatesearch.h"

#include "platform/platform.h"

#include <opencv2/imgproc.hpp>

TemplateSearch::TemplateSearch(const QString& templatePath)
{
    m_template = decodeImageFile(templatePath, &m_whyNot);
}

bool TemplateSearch::attempt(const platform::WinRect& area, TemplateMatch* match)
{
    if (!platform::current().screen().capture(area.left, area.top, area.width(), area.height(), &m_screen)) {
        m_whyNot = QStringLiteral("the screen area (%1,%2)-(%3,%4) could not be captured")
                       .arg(area.left)
                       .arg(area.top)
                       .arg(area.right)
                       .arg(area.bottom);
        return false;
    }
    const cv::Mat bgrx(m_screen.height, m_screen.width, CV_8UC4, m_screen.pixels.data(), size_t(m_screen.stride));
    cv::cvtColor(bgrx, m_capture, cv::COLOR_BGRA2BGR);
    return bestTemplateMatch(m_capture, m_template, &m_scores, match, &m_whyNot);
}
