#include "control/runkind.h"

QString runKindWord(RunKind kind)
{
    switch (kind) {
    case RunKind::Clicker:
        return QStringLiteral("clicker");
    case RunKind::Keys:
        return QStringLiteral("keys");
    case RunKind::Script:
        return QStringLiteral("script");
    case RunKind::Recorded:
        return QStringLiteral("recorded");
    case RunKind::Recording:
        return QStringLiteral("recording");
    }
    return QString();
}

QString runEndWord(RunEnd end)
{
    switch (end) {
    case RunEnd::Finished:
        return QStringLiteral("finished");
    case RunEnd::Stopped:
        return QStringLiteral("stopped");
    case RunEnd::Failed:
        return QStringLiteral("failed");
    }
    return QString();
}
