#pragma once

#include <QString>

// Where a script's files lie. A script's name is its folder's name under the
// macro or recorder base folder; every other module reaches a script's files
// only through these functions.

// The longest name in UTF-8 bytes: a folder name takes 255 bytes, and the
// script's package file adds ".wvh" or ".wvr". An ideograph takes 3 bytes.
constexpr int kScriptNameMaxBytes = 251;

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
