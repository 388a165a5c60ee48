// Renders the macro editor holding a loop with an image command, and a
// condition with an else, on a real X server and saves it as a PNG for a
// person to look at: scripts/screenshots.sh runs it under Xvfb at the two
// screen classes. It drives no assertion; the tests do that.

#include "context/scriptpaths.h"
#include "editor/dragdroptreewt.h"
#include "editor/hongdialog.h"
#include "support/screenshot.h"
#include "support/shotdesktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <memory>

static void initResources()
{
    Q_INIT_RESOURCE(tarnwick);
    Q_INIT_RESOURCE(helppictures);
}

namespace {

const char* const kTree =
    R"({"action":"root","children":[)"
    R"({"action":"15","varX":"px","varY":"py"},)"
    R"({"action":"11","children":[)"
    R"({"action":"9","clickType":"0","imgName":"chest.png","matchRate":"80","mouseBtn":"1","timeoutSecs":"10"},)"
    R"({"action":"1","waitMSecs":"500"},)"
    R"({"action":"12","conditions":[{"oper":"301","resultType":"0","value":"100","var":"px"}],"relation":"360",)"
    R"("children":[{"action":"1","waitMSecs":"1000"},{"action":"13"},{"action":"20"}]}],"times":"-1"},)"
    R"({"action":"22"}]})";

} // namespace

int main(int argc, char** argv)
{
    if (!testsupport::hasShotFolderArgument(argc, argv))
        return 2;
    QApplication app(argc, argv);
    initResources();
    const testsupport::ShotDesktop desktop;
    const auto [out, screen] = testsupport::shotFolder(argv[1]);

    const QString name = "示例脚本";
    QDir().mkpath(macroScriptDir(name));
    QFile tree(macroTreeFile(name));
    if (!tree.open(QIODevice::WriteOnly) || tree.write(kTree) < 0)
        return 1;
    tree.close();

    bool ok = true;
    {
        HongDialog empty(false, "新脚本");
        ok = testsupport::saveScreenshot(&empty, out + "/editor-new-" + screen + ".png");
    }
    HongDialog editor(true, name);
    editor.tree()->expandAll();
    return testsupport::saveScreenshot(&editor, out + "/editor-" + screen + ".png") && ok ? 0 : 1;
}
