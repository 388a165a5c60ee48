#include "fuzzchecks.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Every stored input of the fuzz targets, seeds and the inputs of faults
// found and fixed, goes through its target's check in every build.
TEST(FuzzCorpus, StoredInputsPassTheirChecks)
{
    const struct {
        const char* target;
        QString (*check)(const QByteArray&);
    } targets[] = {
        {"tree", &fuzzchecks::checkTreeFile},
        {"command", &fuzzchecks::checkCommandJson},
        {"settings", &fuzzchecks::checkSettingsFile},
        {"script", &fuzzchecks::checkScriptText},
    };
    for (const auto& t : targets) {
        const QDir dir(QStringLiteral(TARNWICK_FUZZ_DATA "/") + t.target);
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        EXPECT_FALSE(files.isEmpty()) << t.target << ": no stored inputs in " << dir.path().toStdString();
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            EXPECT_EQ(t.check(file.readAll()).toStdString(), "") << t.target << "/" << name.toStdString();
        }
    }
}

} // namespace
