#pragma once

#include "engine/loc.h"
#include "engine/testmat.h"

#include <QString>

#include <memory>

// Matches the template file against the capture file (both decoded as
// colour images) by normalised correlation coefficient. Null, with the reason
// in the debug log, when either file cannot be read or decoded or the
// template is larger than the capture.
std::unique_ptr<Loc> matchTemplateFile(const QString& capturePath, const QString& templatePath);

// The same match, and a JPEG copy of the capture with the best place framed
// in green (2 pixels wide) in the screenshot folder. markPath stays empty
// when the copy could not be written.
std::unique_ptr<TestMat> matchTemplateFileMarked(const QString& capturePath, const QString& templatePath);
