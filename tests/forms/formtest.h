#pragma once

#include "commands/commandstate.h"
#include "context/mycontext.h"
#include "support/hookfeed.h"
#include "support/qtprinters.h"
#include "support/simfixture.h"
#include "support/winmodeguard.h"
#include "widgets/mydialog.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace formtest {

// The texts of the notices open now; each is closed, so that the next
// check starts without them.
inline QStringList takeNotices()
{
    QList<MyDialog*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* notice = qobject_cast<MyDialog*>(widget);
        if (notice && notice->isVisible())
            shown << notice;
    }
    QStringList texts;
    for (MyDialog* notice : shown) {
        texts << notice->text();
        notice->close();
    }
    return texts;
}

// A fresh simulated desktop, the start-up window state, no hooks, an empty
// command map and variable registry, and data folders of the test's own.
class FormTest : public testsupport::SimDesktopTest {
protected:
    FormTest()
    {
        EXPECT_TRUE(m_dataRoot.isValid());
        MyContext::initDataFolders(m_dataRoot.path(), m_dataRoot.path());
        clearCommandState();
        takeNotices();
    }
    ~FormTest() override
    {
        takeNotices();
        clearCommandState();
    }

    // Every file in the screenshot folder (captures and marked copies).
    static QStringList screenshotFiles() { return QDir(MyContext::screenshotFolder()).entryList(QDir::Files); }

    QTemporaryDir m_dataRoot;
    testsupport::WinModeGuard m_winMode;
    testsupport::HookGuard m_hooks;
};

} // namespace formtest
