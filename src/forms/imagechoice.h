#pragma once

#include <QString>

// The name under which a chosen picture is kept in a script's image folder:
// 32 hexadecimal digits of a new random identifier, ".", and the part of the
// chosen file's name after its first dot (the whole name when it has none),
// so that names never collide and the file type stays recognisable.
QString storedImageName(const QString& chosenFileName);

// Copies the chosen picture into the image folder under storedName,
// creating the folder when needed. On failure nothing is left at the
// destination and whyNot says why in words for the user.
bool copyPictureInto(const QString& sourcePath, const QString& imageDir, const QString& storedName, QString* whyNot);
