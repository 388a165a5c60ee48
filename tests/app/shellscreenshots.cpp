// Renders the shell's windows on a real X server and saves each as a PNG,
// for a person to look at: scripts/screenshots.sh runs it under Xvfb at the
// two screen classes. It drives no assertion; the tests do that.

#include "app/mainwidget.h"
#include "app/toolbar.h"
#include "app/toolbtn.h"
#include "clicking/addareadialog.h"
#include "clicking/conclickmainwt.h"
#include "clicking/conclickwt.h"
#include "clicking/keyclickmainwt.h"
#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "keycapture/keypressdialog.h"
#include "platform/platform.h"
#include "platform/sim/simdesktop.h"
#include "scriptcentre/scripthelpwt.h"
#include "support/screenshot.h"
#include "pickers/gethwndwindialog.h"
#include "editor/hongdialogtoolbar.h"
#include "widgets/mycombobox.h"
#include "widgets/mydialog.h"
#include "widgets/mylineedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

bool save(QWidget* widget, const QString& path)
{
    return testsupport::saveScreenshot(widget, path);
}

} // namespace

int main(int argc, char** argv)
{
    if (!testsupport::hasShotFolderArgument(argc, argv))
        return 2;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(tarnwick);
    QApplication::setWindowIcon(QIcon(":/icons/icons/application_icon.png"));
    platform::install(std::make_unique<platform::SimDesktop>());
    MyContext context;
    context.init();
    const auto [out, screen] = testsupport::shotFolder(argv[1]);

    QFont font;
    font.setPointSize(10);
    MainWidget mainWidget;
    mainWidget.setFont(font);
    bool ok = save(&mainWidget, out + "/main-" + screen + ".png");
    ConClickMainWT* clicker = mainWidget.conClickWT()->mainWT();
    clicker->cliPosCom()->setCurrentIndex(1);
    clicker->xEdit()->setText("480");
    clicker->yEdit()->setText("810");
    clicker->splitCom()->setCurrentIndex(2);
    ok = save(&mainWidget, out + "/clicker-fixed-" + screen + ".png") && ok;
    clicker->cliPosCom()->setCurrentIndex(2);
    clicker->areaEdit()->setText("选择了 2 个区域，顺序连点");
    ok = save(&mainWidget, out + "/clicker-areas-" + screen + ".png") && ok;

    AddAreaDialog* areas = clicker->addAreaDialog();
    areas->onAddAreaBtn();
    areas->clickOrderCom()->setCurrentIndex(1);
    ok = save(areas, out + "/add-area-" + screen + ".png") && ok;
    areas->hide();

    mainWidget.toolBar()->buttons().at(1)->slot_pressed();
    KeyClickMainWT* presser = mainWidget.keyClickMainWT();
    presser->keyEdit()->setText("A");
    presser->modifierBoxes().at(2)->setChecked(true);
    presser->modifierBoxes().at(7)->setChecked(true);
    presser->splitCom()->setCurrentIndex(2);
    ok = save(&mainWidget, out + "/key-presser-" + screen + ".png") && ok;

    mainWidget.toolBar()->buttons().at(3)->slot_pressed();
    ok = save(&mainWidget, out + "/main-hong-" + screen + ".png") && ok;

    mainWidget.toolBar()->buttons().at(4)->slot_pressed();
    ok = save(&mainWidget, out + "/script-centre-" + screen + ".png") && ok;
    for (int row = 0; row < 5; ++row) {
        auto* help = new ScriptHelpWT(&mainWidget);
        help->show();
        help->setContent(row);
        ok = save(help, out + QString("/script-help-%1-").arg(row) + screen + ".png") && ok;
        help->close();
    }

    auto* notice = new MyDialog("请先拖拉准星获取窗口！", &mainWidget);
    ok = save(notice, out + "/notice-" + screen + ".png") && ok;
    notice->close();

    KeyPressDialog keyDialog(0x77, &mainWidget);
    ok = save(&keyDialog, out + "/keypress-" + screen + ".png") && ok;
    keyDialog.close();

    GetHWNDWinDialog picker(&mainWidget);
    ok = save(&picker, out + "/hwnd-picker-" + screen + ".png") && ok;
    picker.close();

    HongDialogToolbar toolbar;
    toolbar.setFont(font);
    toolbar.resize(SizePresets::hongDialog().width(), toolbar.sizeHint().height());
    toolbar.setWinMode(381);
    toolbar.setWinTitle("记事本设置");
    ok = save(&toolbar, out + "/mode-bar-" + screen + ".png") && ok;
    return ok ? 0 : 1;
}
