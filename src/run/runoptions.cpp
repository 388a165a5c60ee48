#include "run/runoptions.h"

namespace {

bool readCount(const QString& text, const QString& option, int minimum, int* value, QString* error)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < minimum) {
        *error = QStringLiteral("%1 needs a whole number of at least %2, not '%3'").arg(option).arg(minimum).arg(text);
        return false;
    }
    *value = number;
    return true;
}

} // namespace

bool parseRunArguments(const QStringList& arguments, RunOptions* options, QString* error)
{
    *options = RunOptions();
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        const auto values = [&](int count) {
            if (i + count < arguments.size())
                return true;
            *error = count == 1 ? QStringLiteral("%1 needs a value").arg(arg)
                                : QStringLiteral("%1 needs %2 values").arg(arg).arg(count);
            return false;
        };
        if (arg == "-h" || arg == "--help") {
            options->help = true;
        } else if (arg == "--allow-binary") {
            options->allowBinary = true;
        } else if (arg == "--restricted") {
            options->restricted = true;
        } else if (arg == "--verbose") {
            options->verbose = true;
        } else if (arg == "--times") {
            if (!values(1) || !readCount(arguments[++i], arg, 1, &options->times, error))
                return false;
        } else if (arg == "--pause") {
            if (!values(1) || !readCount(arguments[++i], arg, 0, &options->pauseSecs, error))
                return false;
        } else if (arg == "--window") {
            if (!values(2))
                return false;
            options->windowMode = true;
            options->windowClass = arguments[++i];
            options->windowTitle = arguments[++i];
        } else if (arg == "--images") {
            if (!values(1))
                return false;
            options->imageDir = arguments[++i];
        } else if (arg == "--") {
            positional += arguments.mid(i + 1);
            break;
        } else if (arg.startsWith('-') && arg.size() > 1) {
            *error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        } else {
            positional << arg;
        }
    }
    if (options->help)
        return true;
    if (positional.size() != 1) {
        *error = positional.isEmpty() ? QStringLiteral("no script given")
                                      : QStringLiteral("one script at a time, not %1").arg(positional.size());
        return false;
    }
    options->scriptPath = positional.first();
    return true;
}

QString runUsage()
{
    return QStringLiteral(
        "Usage: tarnwick-run [options] script.lua\n"
        "\n"
        "Runs a Lua script with Tarnwick's script API (mouseMove, keyDown, imgMatch, ...) on the\n"
        "desktop, the way Tarnwick runs its macro scripts. Lua's print() writes to standard output;\n"
        "script errors go to standard error.\n"
        "\n"
        "Options:\n"
        "  --times N             run the script N times (default 1); globals carry over from run to run\n"
        "  --pause S             wait S whole seconds between two runs (default 0)\n"
        "  --window CLASS TITLE  window mode: coordinates and image searches are relative to the\n"
        "                        top-level window of that class name and title (xprop WM_CLASS and\n"
        "                        WM_NAME show them), frame included\n"
        "  --images DIR          folder of the pictures named in imgMatch and waitingImgMatch\n"
        "                        (default: the folder \"img\" beside the script)\n"
        "  --allow-binary        also run precompiled chunks (luac5.4 output). Lua does not check them,\n"
        "                        and a crafted one can corrupt its memory: only for chunks you built\n"
        "  --restricted          run the script restricted, as an imported script that is not trusted:\n"
        "                        no files, programs, code loading or debug library. A script whose\n"
        "                        folder carries the import mark (.imported) always runs so\n"
        "  --verbose             write the runner's debug log to standard error\n"
        "  -h, --help            show this text\n"
        "\n"
        "Ctrl-C or SIGTERM stops the script at once, whatever it is doing (an mSleep or an image\n"
        "search too), releases the keys and mouse buttons it holds and quits.\n"
        "\n"
        "TARNWICK_PLATFORM=sim runs against a simulated desktop instead of the X server.\n"
        "\n"
        "Exit status: 0 when every run succeeded, 1 when a run failed, 2 when the script could not\n"
        "be started, 130 when stopped by Ctrl-C (143 by SIGTERM).\n");
}
