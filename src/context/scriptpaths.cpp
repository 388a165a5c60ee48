#include "context/scriptpaths.h"

#include "context/mycontext.h"
#include "context/resourcedir.h"

QString macroScriptDir(const QString& name)
{
    return MyContext::macroFolder() + QLatin1Char('/') + name;
}

QString macroDefaultFile(const QString& name)
{
    return macroScriptDir(name) + QStringLiteral("/default");
}

QString macroTreeFile(const QString& name)
{
    return macroScriptDir(name) + QStringLiteral("/jdefault");
}

QString macroSettingsFile(const QString& name)
{
    return macroScriptDir(name) + QStringLiteral("/sing.ini");
}

QString macroImageDir(const QString& name)
{
    return macroScriptDir(name) + QStringLiteral("/img");
}

QString macroImageFile(const QString& name, const QString& file)
{
    return macroScriptDir(name) + QStringLiteral("/img/") + file;
}

QString recordedScriptDir(const QString& name)
{
    return MyContext::recorderFolder() + QLatin1Char('/') + name;
}

QString recordedDefaultFile(const QString& name)
{
    return recordedScriptDir(name) + QStringLiteral("/default");
}

QString recordedSettingsFile(const QString& name)
{
    return recordedScriptDir(name) + QStringLiteral("/sing.ini");
}

QString samplePackageDir()
{
    return resourceDir() + QStringLiteral("/script");
}
