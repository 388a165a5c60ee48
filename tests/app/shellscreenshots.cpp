// Renders the shell's windows on a real X server and saves each as a PNG,
// for a person to look at: scripts/screenshots.sh runs it under Xvfb at the
// two screen classes. It drives no assertion; the tests do that.

#include "app/mainwidget.h"
#include "app/mycontext.h"
#include "app/mydialog.h"
#include "app/sizepresets.h"
#include "app/toolbar.h"
#include "app/toolbtn.h"
#include "input/keypressdialog.h"
#include "platform/platform.h"
#include "platform/sim/simdesktop.h"
#include "targeting/gethwndwindialog.h"
#include "targeting/hongdialogtoolbar.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

bool save(QWidget* widget, const QString& path)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget, 20000))
        return false;
    // Let the style sheets and fonts settle into a painted frame.
    QTest::qWait(300);
    const QRect frame = widget->frameGeometry();
    const QPixmap shot = widget->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const bool ok = shot.save(path);
    std::printf("%s %s (%dx%d)\n", ok ? "saved" : "FAILED", qPrintable(path), shot.width(), shot.height());
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(tarnwick);
    QApplication::setWindowIcon(QIcon(":/icons/icons/application_icon.png"));
    platform::install(std::make_unique<platform::SimDesktop>());
    auto* context = new MyContext;
    context->init();
    const QString out = QDir(argv[1]).absolutePath();
    const QString screen = QString("%1x%2").arg(MyContext::screenWidth()).arg(MyContext::screenHeight());
    QDir().mkpath(out);

    QFont font;
    font.setPointSize(10);
    MainWidget mainWidget;
    mainWidget.setFont(font);
    bool ok = save(&mainWidget, out + "/main-" + screen + ".png");
    mainWidget.toolBar()->buttons().at(3)->slot_pressed();
    ok = save(&mainWidget, out + "/main-hong-" + screen + ".png") && ok;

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
