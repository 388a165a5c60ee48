#include "samplesource.h"

#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "engine/playscriptthread.h"
#include "storage/scriptstorage.h"
#include "packages/scriptpackage.h"
#include "packages/scripttrust.h"
#include "platform/sim/simdesktop.h"
#include "platform/winconst.h"
#include "support/qtprinters.h"
#include "support/simfixture.h"
#include "support/waits.h"
#include "support/winmodeguard.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::SimEvent;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the runner did, one word group an event: "key 81 down", "mouse 6",
// "move 415 335", "sleep 10".
QString describe(const SimEvent& e)
{
    switch (e.kind) {
    case SimEvent::Kind::Key:
        return QString("key %1 %2").arg(e.vk).arg(e.flags & platform::KEYEVENTF_KEYUP ? "up" : "down");
    case SimEvent::Kind::Mouse:
        if (e.flags & platform::MOUSEEVENTF_MOVE)
            return QString("move %1 %2").arg(qRound(e.dx * 1920 / 65536.0)).arg(qRound(e.dy * 1080 / 65536.0));
        return QString("mouse %1").arg(e.flags & ~platform::MOUSEEVENTF_ABSOLUTE);
    case SimEvent::Kind::Sleep:
        return QString("sleep %1").arg(e.sleepMs);
    default:
        return QString("other %1").arg(int(e.kind));
    }
}

// The samples in a scratch data root, run by the script runner on a
// simulated 1920 x 1080 desktop.
class SampleTest : public testsupport::SimDesktopTest {
protected:
    SampleTest()
    {
        EXPECT_TRUE(m_root.isValid());
        MyContext::initDataFolders(m_root.path(), m_root.path());
    }

    // Imports the shipped package of the sample as the user does, checks
    // that its tree loads, runs it until the desktop has seen count events,
    // then stops it; what it did.
    QStringList run(const QString& name, int count)
    {
        const QString package = QStringLiteral(TARNWICK_SAMPLE_PACKAGES) + '/' + name + ".wvh";
        const PackageResult imported = importPackage(name, package, MyContext::macroFolder());
        EXPECT_TRUE(imported.ok()) << imported.message().toStdString();
        QStandardItemModel tree;
        QObject commands;
        QString error;
        EXPECT_TRUE(loadTree(name, tree, &commands, &error)) << error.toStdString();
        EXPECT_GT(tree.rowCount(), 0);
        // Imported, so restricted, as the page runs them.
        EXPECT_FALSE(isScriptTrusted(macroScriptDir(name)));
        PlayScriptThread runner(macroDefaultFile(name), name);
        runner.setRestricted(true, importedScriptRestriction());
        runner.start();
        QStringList seen;
        testsupport::waitUntil([&] {
            seen.clear();
            for (const SimEvent& e : sim().log().entries())
                seen << describe(e);
            return seen.size() >= count;
        });
        runner.stop();
        EXPECT_TRUE(runner.wait(testsupport::kWaitMs));
        EXPECT_EQ(runner.failedRuns(), 0);
        return seen.mid(0, count);
    }

    QTemporaryDir m_root;
    testsupport::WinModeGuard m_winModeGuard;
};

const QStringList kSamples = {"鼠标连点", "键盘连点", "键盘鼠标连点1", "键盘鼠标连点2", "骑士团开宝箱"};

TEST_F(SampleTest, EachSampleStoresWhatTheEditorWritesFromItsTree)
{
    for (const QString& name : kSamples) {
        SCOPED_TRACE(name.toStdString());
        const QString source = QStringLiteral(TARNWICK_SAMPLES_SOURCE) + '/' + name;
        const SampleSource form = editorFormOf(source);
        ASSERT_TRUE(form.ok) << form.error.toStdString();
        EXPECT_EQ(readAll(source + "/jdefault"), form.treeFile);
        EXPECT_EQ(readAll(source + "/default"), form.scriptFile) << "rewrite it with tests/sample-sources";
    }
}

TEST_F(SampleTest, EachSampleDoesWhatItsDescriptionSays)
{
    const struct {
        const char* name;
        QStringList promised;
    } cases[] = {
        {"鼠标连点", {"mouse 6", "sleep 10", "mouse 6", "sleep 10"}},
        {"键盘连点", {"key 81 down", "key 81 up", "sleep 10", "key 84 down", "key 84 up", "sleep 10",
                      "key 81 down", "key 81 up"}},
        {"键盘鼠标连点1", {"key 162 down", "mouse 6", "sleep 10", "mouse 6", "sleep 10", "mouse 6"}},
        {"键盘鼠标连点2", {"mouse 2", "key 65 down", "mouse 4", "key 65 up", "sleep 10", "mouse 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim().log().clear();
        EXPECT_EQ(run(c.name, c.promised.size()), c.promised);
        for (int vk : {65, 81, 84, 162})
            EXPECT_FALSE(sim().simInput().isKeyDown(vk)) << vk << " is let go when the run is stopped";
    }
}

TEST_F(SampleTest, TheChestScriptFindsItsPicturesOnTheScreen)
{
    const QString pictures = QStringLiteral(TARNWICK_SAMPLES_STAGED) + "/骑士团开宝箱/img/";
    const QImage chest(pictures + "chest.png");
    const QImage open(pictures + "open.png");
    ASSERT_FALSE(chest.isNull());
    ASSERT_FALSE(open.isNull());
    QImage screen(1920, 1080, QImage::Format_RGB32);
    screen.fill(QColor(40, 60, 90));
    QPainter painter(&screen);
    painter.drawImage(400, 300, chest);
    painter.drawImage(1200, 700, open);
    painter.end();
    sim().simScreen().setImage(screen);

    const QPoint chestCentre = QPoint(400, 300) + QPoint(chest.width() / 2, chest.height() / 2);
    const QPoint openCentre = QPoint(1200, 700) + QPoint(open.width() / 2, open.height() / 2);
    QStringList seen = run("骑士团开宝箱", 10);
    seen = seen.filter(QRegularExpression("^(move|mouse|sleep 500|sleep 1000)"));
    ASSERT_GE(seen.size(), 6);
    EXPECT_EQ(seen.mid(0, 6),
              QStringList({QString("move %1 %2").arg(chestCentre.x()).arg(chestCentre.y()), "mouse 6", "sleep 500",
                           QString("move %1 %2").arg(openCentre.x()).arg(openCentre.y()), "mouse 6", "sleep 1000"}));
}

} // namespace
