#pragma once

#include <QString>

// Where a script's files lie. A script's name is its folder's name under the
// macro or recorder base folder; every other module reaches a script's files
// only through these functions.

QString macroScriptDir(const QString& name);
QString macroDefaultFile(const QString& name);
QString macroTreeFile(const QString& name);
QString macroSettingsFile(const QString& name);
QString macroImageDir(const QString& name);
QString macroImageFile(const QString& name, const QString& file);

QString recordedScriptDir(const QString& name);
QString recordedDefaultFile(const QString& name);
QString recordedSettingsFile(const QString& name);

// The ready-made packages among the program's read-only files.
QString samplePackageDir();
