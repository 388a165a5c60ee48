#pragma once

#include "context/mycontext.h"
#include "scriptlist/scriptlistwt.h"
#include "support/filedialogs.h"
#include "support/hookfeed.h"
#include "support/notices.h"
#include "support/simfixture.h"
#include "support/winmodeguard.h"
#include "widgets/mytable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A list page over scratch data folders on a simulated desktop whose pauses
// take real time, so that a running script stays running while the test
// looks on.
class ScriptListTest : public SimDesktopTest {
protected:
    ScriptListTest()
    {
        EXPECT_TRUE(m_root.isValid());
        MyContext::initDataFolders(m_root.path(), m_root.path());
        sim().simClock().setPaced(true);
    }
    ~ScriptListTest() override { closeNotices(); }

    static int rowOf(const ScriptListWT& page, const QString& name)
    {
        for (int row = 0; row < page.table()->rowCount(); ++row) {
            if (page.scriptName(row) == name)
                return row;
        }
        return -1;
    }

    static QPushButton* button(const ScriptListWT& page, int row, const char* name)
    {
        return page.table()->cellWidget(row, 3)->findChild<QPushButton*>(name);
    }

    static QStringList notices(const QWidget& owner) { return shownNotices(&owner); }
    static void closeNotices() { testsupport::closeNotices(); }

    // Answers the next modal dialog of type Dialog once it is up. A polling
    // timer, not a queued call: hook records are delivered by running queued
    // calls, and a dialog they open comes up only then.
    template <class Dialog>
    static void whenModal(QObject* context, const std::function<void(Dialog*)>& action)
    {
        auto* poll = new QTimer(context);
        QObject::connect(poll, &QTimer::timeout, context, [poll, action] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                poll->deleteLater();
                poll->stop();
                action(dialog);
            }
        });
        poll->start(5);
    }

    QTemporaryDir m_root;
    WinModeGuard m_winModeGuard;
    HookGuard m_hookGuard;
};

} // namespace testsupport
