#include "samplesource.h"

#include "context/scriptpaths.h"
#include "storage/scriptstorage.h"
#include "commands/generatescript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStandardItemModel>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

SampleSource editorFormOf(const QString& sampleDir)
{
    SampleSource result;
    const QString name = QFileInfo(sampleDir).fileName();
    QDir().mkpath(macroScriptDir(name));
    QFile::remove(macroTreeFile(name));
    if (!QFile::copy(QDir(sampleDir).filePath("jdefault"), macroTreeFile(name))) {
        result.error = "cannot copy " + sampleDir + "/jdefault";
        return result;
    }
    QStandardItemModel tree;
    QObject commands;
    if (!loadTree(name, tree, &commands, &result.error))
        return result;
    if (!saveTreeFile(name, tree, &result.error) || !saveScriptFile(name, generateScript(tree), &result.error))
        return result;
    result.treeFile = readAll(macroTreeFile(name));
    result.scriptFile = readAll(macroDefaultFile(name));
    result.ok = true;
    return result;
}
