#include "targeting/runcontext.h"

namespace {

const RunContext kWholeScreen;

const RunContext*& installed()
{
    thread_local const RunContext* context = nullptr;
    return context;
}

} // namespace

RunContext RunContext::forWindow(platform::WindowHandle window, const QString& windowClass,
                                 const QString& windowTitle)
{
    RunContext context;
    context.winMode = WIN_MODE_WINDOW;
    context.window = window;
    context.windowClass = windowClass;
    context.windowTitle = windowTitle;
    return context;
}

const RunContext& currentRunContext()
{
    const RunContext* context = installed();
    return context ? *context : kWholeScreen;
}

RunContextScope::RunContextScope(const RunContext& context)
    : m_context(context)
    , m_previous(installed())
{
    installed() = &m_context;
}

RunContextScope::~RunContextScope()
{
    installed() = m_previous;
}
