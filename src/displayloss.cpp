#include "displayloss.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler g_previous = nullptr;

// The xcb platform plugin's words just before it calls exit(), both for a
// broken connection seen by its event reader and for Xlib's I/O error.
bool reportsBrokenConnection(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"));
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (reportsBrokenConnection(type, message)) {
        std::fprintf(stderr, "tarnwick: %s; ending now\n", qUtf8Printable(message));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

void endAtOnceWhenTheDisplayBreaks()
{
    g_previous = qInstallMessageHandler(&handleMessage);
}
