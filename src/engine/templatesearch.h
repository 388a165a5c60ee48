#pragma once

#include "engine/templatematch.h"
#include "platform/screencapture.h"
#include "platform/wintypes.h"

#include <QString>

#include <opencv2/core/mat.hpp>

// Repeated attempts to find one template on the screen, without files: the
// template file is decoded once, and each attempt captures the area into
// memory and matches it. The images are those the file path would decode
// (the capture's colour bytes, the template's decoded pixels), so both paths
// give the same places and scores.
class TemplateSearch {
public:
    explicit TemplateSearch(const QString& templatePath);

    // False when the template file could not be read or decoded.
    bool hasTemplate() const { return !m_template.empty(); }
    QString whyNot() const { return m_whyNot; }

    // One capture of the screen area and one match. False, with the reason
    // in whyNot(), when the screen could not be read or the template does
    // not fit inside the area.
    bool attempt(const platform::WinRect& area, TemplateMatch* match);

private:
    cv::Mat m_template;
    QString m_whyNot;
    platform::ScreenImage m_screen;
    cv::Mat m_capture;
    cv::Mat m_scores;
};
