#pragma once

#include <QString>

// What the macro editor would store for a sample's tree: its tree file as the
// editor writes it and the script text it generates from it. The sample's
// jdefault is read from sampleDir; the data folders must point at a scratch
// root, where a script of the sample's folder name is written.
struct SampleSource {
    bool ok = false;
    QString error;
    QByteArray treeFile;
    QByteArray scriptFile;
};

SampleSource editorFormOf(const QString& sampleDir);
