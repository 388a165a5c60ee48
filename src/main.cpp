#include "app/mainwidget.h"
#include "app/outsidecontrol.h"
#include "app/quitonsignal.h"
#include "app/singleinstance.h"
#include "app/toolkittranslation.h"
#include "backendchoice.h"
#include "displayloss.h"
#include "context/mycontext.h"
#include "control/controlclient.h"
#include "control/controlcommand.h"
#include "context/runtimefolder.h"
#include "input/heldinput.h"
#include "platform/platform.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTextCodec>

#include <cstdio>
#include <cstring>

namespace {

const char kUsageText[] =
    "Usage: tarnwick [-h|--help] [--version]\n"
    "       tarnwick --toggle clicker|keys | --run-script NAME | --run-recording NAME\n"
    "       tarnwick --stop | --status\n"
    "\n"
    "Starts Tarnwick, which clicks the mouse, presses keys, records your input and runs macro\n"
    "scripts on an X11 desktop. Its interface is in Chinese.\n"
    "\n"
    "Options:\n"
    "  -h, --help            show this text\n"
    "  --version             show the version\n"
    "\n"
    "Requests to the running Tarnwick (started first when none runs, except for --stop and\n"
    "--status), sent over the session bus; bind them to desktop shortcuts:\n"
    "  --toggle clicker      start or stop the mouse clicker with the settings of its page\n"
    "  --toggle keys         start or stop the key presser with the settings of its page\n"
    "  --run-script NAME     run the macro script NAME\n"
    "  --run-recording NAME  run the recorded script NAME\n"
    "  --stop                stop whatever runs\n"
    "  --status              print idle, or what runs (and its name)\n"
    "A request exits with 0 when done, 1 when refused (the reason on standard error) and\n"
    "2 when the command line is wrong.\n"
    "\n"
    "Scripts, recordings and captures are kept in ~/.local/share/tarnwick. The X server must\n"
    "offer the XTEST and RECORD extensions. TARNWICK_PLATFORM=sim starts it on a simulated\n"
    "desktop instead.\n"
    "\n"
    "Exit status: 0 when quit from the tray menu or when another copy already runs on this\n"
    "display, 1 when closed with the title bar's close button or when the X server went away,\n"
    "2 when the desktop cannot be used.\n";

} // namespace

int main(int argc, char* argv[])
{
    // Answered before anything touches the desktop, so that they work
    // without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsageText, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tarnwick %s\n", qUtf8Printable(MyContext::version()));
            return 0;
        }
    }

    // A request for the running copy needs no desktop of its own and never
    // takes the single-instance mark.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ControlCommand command = parseControlCommand(arguments);
    if (command.kind == ControlCommand::Kind::Usage) {
        std::fprintf(stderr, "tarnwick: %s (see tarnwick --help)\n", qUtf8Printable(command.problem));
        return 2;
    }
    if (command.kind != ControlCommand::Kind::None) {
        QCoreApplication requester(argc, argv);
        return runControlCommand(command, QCoreApplication::applicationFilePath());
    }

    // The desktop is checked before the toolkit connects to it, so that a
    // missing X server or extension is reported in words instead of the
    // toolkit's abort.
    BackendChoice backend = BackendChoice::fromEnvironment();
    if (!backend.isUsable()) {
        std::fprintf(stderr, "tarnwick: %s\n", qUtf8Printable(backend.whyNot()));
        return 2;
    }
    if (backend.isSimulated() && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Debug lines are for whoever asks for them with QT_LOGGING_RULES, which
    // overrides this.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    ensureRuntimeFolder();
    QApplication app(argc, argv);
    endAtOnceWhenTheDisplayBreaks();
    Q_INIT_RESOURCE(tarnwick);
    Q_INIT_RESOURCE(helppictures);
    QApplication::setWindowIcon(QIcon(":/icons/icons/application_icon.png"));

    installToolkitTranslation(app);

    SingleInstance instance;
    if (!instance.acquire()) {
        QMessageBox::information(nullptr, "温馨提示", "当前程序正在运行！", QMessageBox::Ok);
        return 0;
    }

    platform::install(backend.take());

    // The context sizes the fonts for the screen; only then is there a font
    // to give the application.
    MyContext context;
    context.init();
    QApplication::setFont(MyContext::normalFont());

    QFont font;
    font.setPointSize(10);
    MainWidget mainWidget;
    mainWidget.setFont(font);

    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    // Workers that still run at the end are not waited for; the keys and
    // buttons they hold are released so that none stays down after the exit.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { HeldInput::releaseAllThreads(); });
    const QuitOnSignal quitOnSignal;

    OutsideControl outsideControl(mainWidget);
    outsideControl.start(QDBusConnection::sessionBus());

    mainWidget.show();
    return app.exec();
}
