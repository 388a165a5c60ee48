#include "app/mainwidget.h"
#include "app/quitonsignal.h"
#include "app/singleinstance.h"
#include "app/toolkittranslation.h"
#include "backendchoice.h"
#include "displayloss.h"
#include "context/mycontext.h"
#include "context/runtimefolder.h"
#include "input/heldinput.h"
#include "platform/platform.h"

#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTextCodec>

#include <cstdio>
#include <cstring>

namespace {

const char kUsageText[] =
    "Usage: tarnwick [-h|--help] [--version]\n"
    "\n"
    "Starts Tarnwick, which clicks the mouse, presses keys, records your input and runs macro\n"
    "scripts on an X11 desktop. Its interface is in Chinese.\n"
    "\n"
    "Options:\n"
    "  -h, --help   show this text\n"
    "  --version    show the version\n"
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

    mainWidget.show();
    return app.exec();
}
