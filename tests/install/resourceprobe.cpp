// Not a test: copied beside the programs of an installation, it prints where
// a program there finds its sample packages, then the packages it finds.

#include "context/scriptpaths.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = samplePackageDir();
    std::printf("%s\n", qUtf8Printable(folder));
    for (const QString& file : QDir(folder).entryList({"*.wvh", "*.wvr"}, QDir::Files, QDir::Name))
        std::printf("%s\n", qUtf8Printable(file));
    return 0;
}
