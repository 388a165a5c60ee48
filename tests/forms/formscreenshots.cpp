// Renders the command dialog with each of its forms, the help windows, the
// match result and the run-settings dialog on a real X server and saves
// each as a PNG, for a person to look at: scripts/screenshots.sh runs it
// under Xvfb at the two screen classes. It drives no assertion; the tests
// do that.

#include "commands/commandstate.h"
#include "commands/hongcodes.h"
#include "forms/addcommanddialog.h"
#include "forms/helpwt.h"
#include "forms/ifwt.h"
#include "forms/imgformwt.h"
#include "forms/imgshowwt.h"
#include "forms/inputtimedialog.h"
#include "forms/movetowt.h"
#include "forms/pointertapwt.h"
#include "forms/whilewt.h"
#include "support/screenshot.h"
#include "support/shotdesktop.h"
#include "widgets/mycombobox.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

static void initResources()
{
    Q_INIT_RESOURCE(tarnwick);
    Q_INIT_RESOURCE(helppictures);
}

namespace {

bool save(QWidget* widget, const QString& path)
{
    return testsupport::saveScreenshot(widget, path);
}

// A screen capture with a framed place, as a match test writes it.
QString markedExample(const QString& folder)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor("#2B5797"));
    QPainter painter(&image);
    painter.fillRect(QRect(600, 300, 700, 460), QColor("#F3F3F3"));
    painter.fillRect(QRect(820, 600, 160, 56), QColor("#3C6EFF"));
    painter.setPen(QPen(Qt::green, 2));
    painter.drawRect(QRect(820, 600, 160, 56));
    painter.end();
    const QString path = QDir(folder).filePath("marked.jpg");
    image.save(path);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    if (!testsupport::hasShotFolderArgument(argc, argv))
        return 2;
    QApplication app(argc, argv);
    initResources();
    const testsupport::ShotDesktop desktop;
    const auto [out, screen] = testsupport::shotFolder(argv[1]);
    for (const char* name : {"found_x", "found_y", "rate"})
        registerVariable(name);

    bool ok = true;
    AddCommandDialog dialog;
    for (int kind : dialog.formKinds()) {
        dialog.showForm(kind, "添加指令", "shots");
        ok = save(&dialog, out + QString("/form%1-").arg(kind, 2, 10, QChar('0')) + screen + ".png") && ok;
    }
    // The other choices of the forms that have them.
    dialog.showForm(hong::MoveTo, "添加指令", "shots");
    dialog.form<MoveToWT>(hong::MoveTo)->typeCom()->setCurrentIndex(1);
    ok = save(&dialog, out + "/form00-variables-" + screen + ".png") && ok;
    dialog.showForm(hong::PointerTap, "添加指令", "shots");
    dialog.form<PointerTapWT>(hong::PointerTap)->typeCom()->setCurrentIndex(1);
    ok = save(&dialog, out + "/form02-fixed-" + screen + ".png") && ok;
    dialog.showForm(hong::While, "添加指令", "shots");
    dialog.form<WhileWT>(hong::While)->timesCom()->setCurrentIndex(1);
    ok = save(&dialog, out + "/form11-counted-" + screen + ".png") && ok;
    dialog.showForm(hong::If, "添加指令", "shots");
    for (int i = 0; i < 6; ++i)
        dialog.form<IfWT>(hong::If)->onAddConBtn();
    ok = save(&dialog, out + "/form12-rows-" + screen + ".png") && ok;
    dialog.hide();

    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23}) {
        HelpWT help(kind);
        ok = save(&help, out + QString("/help%1-").arg(kind, 2, 10, QChar('0')) + screen + ".png") && ok;
        help.close();
    }

    const QTemporaryDir pictures;
    ImgShowWT result(97, markedExample(pictures.path()));
    ok = save(&result, out + "/match-result-" + screen + ".png") && ok;
    result.close();

    InputTimeDialog times;
    times.timesEdit()->setText("10");
    times.splitEdit()->setText("3");
    ok = save(&times, out + "/run-settings-" + screen + ".png") && ok;
    times.close();
    return ok ? 0 : 1;
}
