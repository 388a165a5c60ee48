#pragma once

#include "app/mainwidget.h"
#include "app/toolbar.h"
#include "app/toolbtn.h"
#include "context/mycontext.h"
#include "hooks/globalhooks.h"
#include "support/openboxguard.h"
#include "support/userdriver.h"
#include "support/waits.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The program's icons live in a resource of the application target, which
// a test program has to initialise itself (outside any namespace).
inline void initProgramIcons()
{
    Q_INIT_RESOURCE(tarnwick);
}

namespace testsupport {

// The program's main window shown on a private X server with openbox, over
// scratch data folders, for tests that drive it as the user does.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initProgramIcons();
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(m_openbox.running()) << m_openbox.error().toStdString();
        MyContext::initDataFolders(m_root.path(), m_root.path());
        MyContext::setScreenClass(1920, 1080, 96.0);
        prepareData();
        m_window = std::make_unique<MainWidget>();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        m_windowId = m_window->winId();
        ASSERT_TRUE(waitUntil([this] { return userdriver::isViewable(m_windowId); }));
    }

    void TearDown() override
    {
        m_window.reset();
        for (KeyHook hook : {KeyHook::Recorder, KeyHook::ConCli, KeyHook::Hong, KeyHook::KeyClick, KeyHook::ChoK})
            removeKeyHook(hook);
        removeMouseHook(MouseHook::Recorder);
    }

    // What the data folders hold before the window reads them.
    virtual void prepareData() {}

    // Shows the page as its tool button does.
    void showPage(const QWidget* page)
    {
        for (ToolBtn* button : m_window->toolBar()->buttons()) {
            if (m_window->currentPage() != page)
                m_window->switchTab(button);
        }
        ASSERT_EQ(m_window->currentPage(), page);
    }

    QTemporaryDir m_root;
    OpenboxGuard m_openbox;
    std::unique_ptr<MainWidget> m_window;
    quint64 m_windowId = 0;
};

} // namespace testsupport
