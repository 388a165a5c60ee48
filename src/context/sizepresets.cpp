#include "context/sizepresets.h"

#include "context/mycontext.h"

namespace SizePresets {

namespace {
QSize pick(const QSize& normal, const QSize& small)
{
    return MyContext::isSmallScreen() ? small : normal;
}
} // namespace

QSize mainWindow() { return pick(QSize(1100, 800), QSize(950, 680)); }
QSize titleBar() { return pick(QSize(0, 60), QSize(0, 50)); }
QSize titleIcon() { return pick(QSize(32, 32), QSize(26, 26)); }
QSize titleBtn() { return pick(QSize(44, 40), QSize(40, 34)); }
QSize titleBtnIcon() { return pick(QSize(16, 16), QSize(14, 14)); }
QSize toolBtn() { return pick(QSize(150, 90), QSize(115, 70)); }
QSize toolBtnIcon() { return pick(QSize(36, 36), QSize(24, 24)); }
QSize bottomBar() { return pick(QSize(0, 40), QSize(0, 34)); }

QSize operBtn() { return pick(QSize(120, 45), QSize(100, 35)); }
QSize operBtnIcon() { return pick(QSize(20, 20), QSize(16, 16)); }
QSize gridRowHeight() { return pick(QSize(0, 60), QSize(0, 45)); }

QSize tableHeader() { return pick(QSize(0, 50), QSize(0, 40)); }
QSize tableRow() { return pick(QSize(0, 60), QSize(0, 46)); }
QSize listCheckColumn() { return pick(QSize(60, 0), QSize(46, 0)); }
QSize listNameColumn() { return pick(QSize(300, 0), QSize(240, 0)); }
QSize listStatusColumn() { return pick(QSize(160, 0), QSize(120, 0)); }
QSize centreNumberColumn() { return pick(QSize(100, 0), QSize(80, 0)); }
QSize centreNameColumn() { return pick(QSize(320, 0), QSize(260, 0)); }
QSize centreUploaderColumn() { return pick(QSize(200, 0), QSize(160, 0)); }

QSize myDialog() { return pick(QSize(420, 240), QSize(360, 210)); }
QSize textDialog() { return pick(QSize(640, 520), QSize(560, 460)); }
QSize keyPressDialog() { return pick(QSize(400, 240), QSize(340, 210)); }
QSize getHWNDWinDialog() { return pick(QSize(560, 220), QSize(480, 190)); }
QSize crosshair() { return pick(QSize(32, 32), QSize(28, 28)); }
QSize hongDialog() { return pick(QSize(1200, 760), QSize(940, 640)); }
QSize addCommandDialog() { return pick(QSize(700, 520), QSize(600, 460)); }
QSize addAreaDialog() { return pick(QSize(760, 560), QSize(660, 480)); }
QSize recordDialog() { return pick(QSize(420, 240), QSize(360, 210)); }
QSize inputTimeDialog() { return pick(QSize(440, 280), QSize(380, 240)); }
QSize imgShowWT() { return pick(QSize(900, 640), QSize(760, 540)); }
QSize helpWT() { return pick(QSize(720, 560), QSize(620, 480)); }
QSize scriptHelpWT() { return pick(QSize(720, 600), QSize(620, 520)); }

} // namespace SizePresets
