// Writes each given sample folder's jdefault and default as the macro editor
// would store them from its tree, so that a sample's script text is always
// the generated one. Usage: sample-sources SAMPLE_DIR...

#include "samplesource.h"

#include "context/mycontext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "sample-sources: no scratch folder\n");
        return 1;
    }
    MyContext::initDataFolders(scratch.path(), scratch.path());
    int status = 0;
    for (const QString& dir : app.arguments().mid(1)) {
        const SampleSource source = editorFormOf(dir);
        if (!source.ok || !writeAll(QDir(dir).filePath("jdefault"), source.treeFile)
            || !writeAll(QDir(dir).filePath("default"), source.scriptFile)) {
            std::fprintf(stderr, "sample-sources: %s: %s\n", qUtf8Printable(dir), qUtf8Printable(source.error));
            status = 1;
        }
    }
    return status;
}
