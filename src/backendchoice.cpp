#include "backendchoice.h"

#include "platform/sim/simdesktop.h"
#include "platform/x11/x11platform.h"

BackendChoice BackendChoice::fromEnvironment()
{
    BackendChoice choice;
    const QByteArray forced = qgetenv("TARNWICK_PLATFORM").trimmed().toLower();
    if (forced == "sim") {
        choice.m_backend = std::make_unique<platform::SimDesktop>();
        choice.m_simulated = true;
        return choice;
    }
    if (!forced.isEmpty() && forced != "x11") {
        choice.m_whyNot = QStringLiteral("unknown TARNWICK_PLATFORM '%1' (use x11 or sim)")
                              .arg(QString::fromLocal8Bit(forced));
        return choice;
    }
    choice.m_backend = platform::x11::X11Platform::create(&choice.m_whyNot);
    return choice;
}

std::unique_ptr<platform::Platform> BackendChoice::take()
{
    return std::move(m_backend);
}
