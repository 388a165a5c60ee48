#pragma once

#include "context/mycontext.h"
#include "platform/platform.h"
#include "platform/sim/simdesktop.h"

#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// What a screenshot tool of the editor and its forms stands on: the
// simulated desktop, the program's context and scratch data folders. Made
// after the application object, before the windows.
class ShotDesktop {
public:
    ShotDesktop()
    {
        platform::install(std::make_unique<platform::SimDesktop>());
        m_context.init();
        MyContext::initDataFolders(m_data.path(), m_data.path());
    }

private:
    MyContext m_context;
    QTemporaryDir m_data;
};

} // namespace testsupport
