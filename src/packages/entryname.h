#pragma once

#include <QByteArray>
#include <QString>

// Why an archive entry name may not be unpacked (or packed), or an empty
// text when it may: it must be a relative path with "/" between its parts
// that stays inside the folder it is unpacked into. Refused: empty names,
// NUL bytes, backslashes (another system's separator), absolute paths and
// drive letters, and the parts "", "." and "..". A folder entry ends in "/".
QString entryNameProblem(const QByteArray& name);

// Why a script name cannot be a folder directly inside a base folder, or an
// empty text when it can.
QString scriptNameProblem(const QString& name);
