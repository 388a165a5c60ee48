#include "forms/matchtest.h"

#include "engine/capturefile.h"
#include "engine/matchtemplatefile.h"
#include "platform/platform.h"
#include "targeting/winmode.h"

#include <QFile>

MatchTestOutcome runMatchTest(const QString& picturePath, int winMode, platform::WindowHandle window)
{
    MatchTestOutcome outcome;
    platform::WinRect area{};
    if (winMode == WIN_MODE_SCREEN) {
        const QSize screen = platform::current().windows().screenSize();
        area = platform::WinRect{0, 0, screen.width(), screen.height()};
    } else if (window == 0 || !platform::current().windows().windowRect(window, &area)) {
        outcome.notice = "无法读取目标窗口，它可能已经关闭。请重新获取窗口后再测试。";
        return outcome;
    }
    const QString capture = captureAreaToFile(area.left, area.top, area.right - area.left, area.bottom - area.top);
    if (capture.isEmpty()) {
        outcome.notice = "无法截取屏幕，测试没有进行。请检查截图文件夹的磁盘空间和权限后重试。";
        return outcome;
    }
    const std::unique_ptr<TestMat> result = matchTemplateFileMarked(capture, picturePath);
    QFile::remove(capture);
    if (!result) {
        outcome.notice = "无法读取所选图片，或图片比截图还大，测试没有进行。请重新选择图片后再试。";
        return outcome;
    }
    outcome.percent = int(result->value() * 100);
    if (result->markPath().isEmpty()) {
        outcome.notice = QStringLiteral("匹配度：%1%。框出匹配位置的图片无法写入截图文件夹，请检查磁盘空间和权限。").arg(outcome.percent);
        return outcome;
    }
    outcome.markPath = result->markPath();
    return outcome;
}
