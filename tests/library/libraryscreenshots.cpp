// Renders the macro list page with several scripts, one of them running and
// one imported (restricted), on a real X server and saves it as a PNG, for a
// person to look at: scripts/screenshots.sh runs it under Xvfb at the two
// screen classes. It
// drives no assertion; the tests do that.

#include "app/mainwidget.h"
#include "app/toolbar.h"
#include "app/toolbtn.h"
#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "library/mousehongwt.h"
#include "packages/packagenotice.h"
#include "packages/scripttrust.h"
#include "platform/platform.h"
#include "platform/sim/simdesktop.h"
#include "support/screenshot.h"
#include "widgets/answerdialog.h"
#include "widgets/mytable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

bool writeScript(const QString& name, const QByteArray& lua, const QByteArray& ini)
{
    QDir().mkpath(macroScriptDir(name));
    QFile script(macroDefaultFile(name));
    QFile settings(macroSettingsFile(name));
    return script.open(QIODevice::WriteOnly) && script.write(lua) > 0 && settings.open(QIODevice::WriteOnly)
        && settings.write("[General]\n" + ini) >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!testsupport::hasShotFolderArgument(argc, argv))
        return 2;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(tarnwick);
    auto desktop = std::make_unique<platform::SimDesktop>();
    // The running script's pauses take real time, as on a desktop.
    desktop->simClock().setPaced(true);
    platform::install(std::move(desktop));
    QTemporaryDir data;
    MyContext::initDataFolders(data.path(), data.path());
    const auto [out, screen] = testsupport::shotFolder(argv[1]);
    const QSize size = QGuiApplication::primaryScreen()->size();
    MyContext::setScreenClass(size.width(), size.height(), 96.0);

    const QByteArray endless = "while true do mSleep(50) end\n";
    bool ok = writeScript("脚本-12093015", "mouseLeftClick(480, 320)\n", "hotKey=118\nwinMode=380\n")
        && writeScript("每日签到", endless, "hotKey=116\nexeTimes=3\n")
        && writeScript("open the report", "keyDown(65) keyUp(65)\n", "")
        && writeScript("背包整理-2", "mSleep(10)\n", "hotKey=119\n")
        && setScriptTrusted(macroScriptDir("open the report"), false);
    MainWidget mainWidget;
    for (ToolBtn* button : mainWidget.toolBar()->buttons()) {
        if (mainWidget.currentPage() != mainWidget.mouseHongWT())
            button->slot_pressed();
    }
    MouseHongWT* page = mainWidget.mouseHongWT();
    for (int row = 0; row < page->table()->rowCount(); ++row) {
        if (page->scriptName(row) == "每日签到")
            page->table()->cellWidget(row, 3)->findChild<QPushButton*>("executeBtn")->click();
    }
    // A run hides the window; it is brought back to be seen with the run.
    mainWidget.restoreFromTray();
    ok = page->isRunning() && testsupport::saveScreenshot(&mainWidget, out + "/macro-list-" + screen + ".png") && ok;

    // The question before importing a script that reaches beyond the API.
    AnswerDialog question(scriptReviewQuestion("别人的脚本", {{2, "os.execute", ScriptReach::RunsPrograms},
                                                           {4, "io.open", ScriptReach::Files}}),
                          &mainWidget);
    question.addOption("信任此脚本，允许它做上述事情");
    question.show();
    ok = testsupport::saveScreenshot(&question, out + "/import-question-" + screen + ".png") && ok;
    return ok ? 0 : 1;
}
