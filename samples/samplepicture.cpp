// Renders a sample script's tree as the script tree shows it (command titles
// with their details in grey, loops and conditions opened, their end rows
// included) into a PNG: the pictures of the script centre's descriptions.
// Usage: sample-picture SAMPLE_DIR OUT.png

#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "storage/scriptstorage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: sample-picture SAMPLE_DIR OUT.png\n");
        return 2;
    }
    const QString sampleDir = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "sample-picture: no scratch folder\n");
        return 1;
    }
    MyContext::initDataFolders(scratch.path(), scratch.path());
    MyContext::setScreenClass(1920, 1080, 96.0);
    const QString name = QFileInfo(sampleDir).fileName();
    QDir().mkpath(macroScriptDir(name));
    QStandardItemModel tree;
    QString error;
    if (!QFile::copy(QDir(sampleDir).filePath("jdefault"), macroTreeFile(name))
        || !loadTree(name, tree, &app, &error)) {
        std::fprintf(stderr, "sample-picture: %s: %s\n", qUtf8Printable(sampleDir), qUtf8Printable(error));
        return 1;
    }

    QTreeView view;
    view.setModel(&tree);
    view.setHeaderHidden(true);
    view.setFont(MyContext::normalFont());
    view.setIndentation(28);
    view.setFrameShape(QFrame::NoFrame);
    view.setStyleSheet("QTreeView{background:white;color:#484848;}QTreeView::item{height:34px;}");
    view.expandAll();
    view.header()->setStretchLastSection(true);
    view.resize(640, 400);
    view.header()->resizeSection(0, 300);
    view.ensurePolished();
    int rows = 0;
    for (QModelIndex index = tree.index(0, 0); index.isValid(); index = view.indexBelow(index))
        ++rows;
    view.resize(640, rows * view.sizeHintForRow(0) + 16);
    if (!view.grab().save(out)) {
        std::fprintf(stderr, "sample-picture: cannot write %s\n", qUtf8Printable(out));
        return 1;
    }
    return 0;
}
