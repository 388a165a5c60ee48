#include "support/envguard.h"
#include "support/qtprinters.h"
#include "widgets/dialogfolder.h"
#include "widgets/dialogparts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A home of the test's own, with or without a desktop folder.
class DialogFolderTest : public ::testing::Test {
protected:
    DialogFolderTest()
        : m_home("HOME", m_dir.path().toUtf8())
        , m_config("XDG_CONFIG_HOME", m_dir.filePath(".config").toUtf8())
    {
    }

    QTemporaryDir m_dir;
    testsupport::EnvGuard m_home;
    testsupport::EnvGuard m_config;
};

TEST_F(DialogFolderTest, StartsInTheLastFolderWhileItExistsElseTheDesktopElseHome)
{
    rememberDialogChoice(QString());
    const QString home = QDir(m_dir.path()).absolutePath();
    const QString desktop = home + "/Desktop";
    const QString chosen = home + "/packages";
    ASSERT_TRUE(QDir().mkpath(chosen));
    QFile file(chosen + "/a.wvh");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const struct {
        const char* what;
        std::function<void()> step;
        QString start;
    } steps[] = {
        {"no desktop folder", [] {}, home},
        {"a desktop folder", [&] { QDir().mkpath(desktop); }, desktop},
        {"a file chosen", [&] { rememberDialogChoice(chosen + "/a.wvh"); }, chosen},
        {"a folder chosen", [&] { rememberDialogChoice(home); }, home},
        {"the chosen folder went away", [&] {
             rememberDialogChoice(chosen);
             QDir(chosen).removeRecursively();
         },
         desktop},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        EXPECT_EQ(dialogStartFolder(), s.start);
    }
}

TEST_F(DialogFolderTest, TheFolderChooserStartsThereAndRemembersTheChoice)
{
    const QString home = QDir(m_dir.path()).absolutePath();
    const QString chosen = home + "/out";
    ASSERT_TRUE(QDir().mkpath(chosen));
    rememberDialogChoice(QString());
    QString startedIn;
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        startedIn = chooser->directory().absolutePath();
        chooser->setDirectory(chosen);
        chooser->selectFile(chosen);
        static_cast<QDialog*>(chooser)->accept();
    });
    EXPECT_EQ(chooseFolder(nullptr), chosen);
    EXPECT_EQ(startedIn, home) << "the home folder when there is no desktop folder";
    EXPECT_EQ(dialogStartFolder(), chosen);
}

} // namespace
