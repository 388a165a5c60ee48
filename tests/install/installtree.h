#pragma once

#include "support/envguard.h"
#include "support/runcommand.h"

#include <QDir>
#include <QDirIterator>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// The build installed with "cmake --install" into a temporary DESTDIR under
// the prefix /usr, as a package would lay it out.
class InstallTree {
public:
    InstallTree()
    {
        if (!m_dir.isValid())
            return;
        EnvGuard destDir("DESTDIR", m_dir.path().toLocal8Bit());
        m_result = runCommand(QStringLiteral("cmake"),
                              {"--install", QStringLiteral(TARNWICK_BUILD_DIR), "--prefix", "/usr"}, 300000);
    }

    bool installed() const { return m_result.finished && m_result.exitCode == 0; }
    QString log() const { return m_result.out + m_result.err; }
    QString root() const { return m_dir.path(); }
    QString prefix() const { return m_dir.path() + "/usr"; }
    QString path(const QString& relative) const { return prefix() + '/' + relative; }

    // Every file, folder and link under the tree, relative to it, sorted.
    QStringList files() const
    {
        QStringList found;
        QDirIterator it(m_dir.path(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(m_dir.path()).relativeFilePath(it.next());
        found.sort();
        return found;
    }

private:
    QTemporaryDir m_dir;
    CommandResult m_result;
};

} // namespace testsupport
