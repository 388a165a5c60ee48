#pragma once

#include <QString>

// One ready-made sample of the script centre: what the table shows, the
// package file in the samples folder, and its description window's text and
// picture.
struct SampleScript {
    QString number;
    QString displayName;
    QString uploader;
    QString packageFile;
    QString description;
    QString picture;
};

// The five samples in table order (row index = number - 1).
const QList<SampleScript>& sampleScripts();
