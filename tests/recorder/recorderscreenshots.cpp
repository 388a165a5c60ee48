// Renders the recorder page with recorded scripts, the recording dialog and
// the recording overlay on a real X server and saves each as a PNG, for a
// person to look at: scripts/screenshots.sh runs it under Xvfb at the two
// screen classes. It drives no assertion; the tests do that.

#include "app/mainwidget.h"
#include "app/toolbar.h"
#include "app/toolbtn.h"
#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "platform/platform.h"
#include "platform/sim/simdesktop.h"
#include "recorder/recorddialog.h"
#include "recorder/recorderwt.h"
#include "recorder/recordingwt.h"
#include "support/screenshot.h"
#include "widgets/mytable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

bool save(QWidget* widget, const QString& path)
{
    return testsupport::saveScreenshot(widget, path);
}

bool writeScript(const QString& name, const QByteArray& ini)
{
    QDir().mkpath(recordedScriptDir(name));
    QFile script(recordedDefaultFile(name));
    QFile settings(recordedSettingsFile(name));
    return script.open(QIODevice::WriteOnly) && script.write("mSleep(120);\nmouseMove(640,480);\n") > 0
        && settings.open(QIODevice::WriteOnly) && settings.write("[General]\n" + ini) >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!testsupport::hasShotFolderArgument(argc, argv))
        return 2;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(tarnwick);
    platform::install(std::make_unique<platform::SimDesktop>());
    QTemporaryDir data;
    MyContext::initDataFolders(data.path(), data.path());
    const auto [out, screen] = testsupport::shotFolder(argv[1]);
    const QSize size = QGuiApplication::primaryScreen()->size();
    MyContext::setScreenClass(size.width(), size.height(), 96.0);

    bool ok = writeScript("脚本-05143012", "hotKey=116\n") && writeScript("登录流程", "exeTimes=3\n")
        && writeScript("daily-report", "hotKey=117\n");
    MainWidget mainWidget;
    mainWidget.toolBar()->buttons().at(2)->slot_pressed();
    RecorderWT* page = mainWidget.recorderWT();
    page->statusLabel(1)->setText("执行结束");
    ok = save(&mainWidget, out + "/recorder-" + screen + ".png") && ok;

    RecordDialog dialog(&mainWidget);
    ok = save(&dialog, out + "/record-dialog-" + screen + ".png") && ok;
    dialog.close();

    RecordingWT* overlay = page->recordingWT();
    overlay->showAtCorner();
    ok = save(overlay, out + "/recording-overlay-" + screen + ".png") && ok;
    std::printf("overlay at %d,%d on a %s screen\n", overlay->frameGeometry().x(), overlay->frameGeometry().y(),
                qPrintable(screen));
    return ok ? 0 : 1;
}
