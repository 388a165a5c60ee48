// "测试匹配度" on a real X server: the user presses the button with xdotool,
// the picture is shown by another program (the picture probe), and what the
// result window shows is checked against where the probe put the picture.

#include "commands/hongcodes.h"
#include "context/mycontext.h"
#include "forms/addcommanddialog.h"
#include "forms/clickimgwt.h"
#include "forms/imgshowwt.h"
#include "platform/platform.h"
#include "support/noiseimage.h"
#include "support/probeprocess.h"
#include "support/userdriver.h"
#include "support/winmodeguard.h"
#include "targeting/wininfo.h"
#include "targeting/winmode.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace userdriver;

using testsupport::noiseImage;

bool isGreen(QRgb pixel)
{
    return qGreen(pixel) > 180 && qRed(pixel) < 110 && qBlue(pixel) < 110;
}

// The green frame of the marked capture runs along the matched place: the
// middles of its four edges are green (the copy is a JPEG, so roughly).
bool framedAt(const QImage& marked, const QRect& place)
{
    const QPoint middles[] = {
        {place.center().x(), place.top()},
        {place.center().x(), place.top() + place.height()},
        {place.left(), place.center().y()},
        {place.left() + place.width(), place.center().y()},
    };
    for (const QPoint& p : middles) {
        if (!isGreen(marked.pixel(p)))
            return false;
    }
    return true;
}

class MatchTestE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        MyContext::initDataFolders(m_dir.path(), m_dir.path());
        const QSize screen = platform::current().windows().screenSize();
        MyContext::setScreenClass(screen.width(), screen.height(), 96.0);
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath("script/hong/e2e")));

        m_picture = noiseImage(400, 300, 11);
        const QString ppm = m_dir.filePath("shown.ppm");
        ASSERT_TRUE(m_picture.save(ppm, "PPM"));
        m_probe = std::make_unique<testsupport::ProbeProcess>(
            QStringLiteral(TARNWICK_XPICTURE),
            QStringList{"--geometry", "+300+200", "--title", "match target", "--class", "TarnwickPicture", ppm});
        const QRegularExpressionMatch ready = m_probe->waitForLine(QRegularExpression("^ready (\\d+)$"));
        ASSERT_TRUE(ready.hasMatch());
        m_window = platform::current().windows().findWindow("TarnwickPicture", "match target");
        ASSERT_NE(m_window, 0u);

        m_template = m_dir.filePath("cut.png");
        ASSERT_TRUE(m_picture.copy(150, 40, 48, 32).save(m_template));
    }

    QStringList screenshotFiles() const { return QDir(MyContext::screenshotFolder()).entryList(QDir::Files); }

    // The user presses "测试匹配度"; returns what the result window showed
    // and checks the frame of its marked capture while it is open.
    void pressTestAndLook(AddCommandDialog& dialog, const QRect& expectedPlace)
    {
        playUser([&] {
            const QPoint button = onUi([&dialog] {
                QPushButton* test = dialog.form<ClickImgWT>(hong::ClickImg)->testBtn();
                return test->mapToGlobal(test->rect().center());
            });
            // From elsewhere: a move to where the pointer already is never ends.
            moveTo(button + QPoint(-30, -12));
            moveTo(button);
            xdotool({"click", "1"});
            ImgShowWT* result = modalDialog<ImgShowWT>();
            ASSERT_NE(result, nullptr);
            const QString percent = onUi([result] { return result->percentText(); });
            const QString marked = onUi([result] { return result->markedPath(); });
            const QRegularExpressionMatch value = QRegularExpression("^匹配度：(\\d+)%$").match(percent);
            ASSERT_TRUE(value.hasMatch()) << percent.toStdString();
            EXPECT_GE(value.captured(1).toInt(), 99);
            const QImage markedImage(marked);
            ASSERT_FALSE(markedImage.isNull()) << marked.toStdString();
            EXPECT_TRUE(framedAt(markedImage, expectedPlace));
            const QPointer<ImgShowWT> shown(result);
            onUi([result] { result->reject(); });
            ASSERT_TRUE(uiHolds([shown] { return shown.isNull(); })) << "the result window is gone";
        });
        EXPECT_EQ(screenshotFiles(), QStringList()) << "neither the capture nor the marked copy stays";
    }

    // The dialog beside the probe's picture, so that the capture does not
    // cover one with the other.
    static void showBesideThePicture(AddCommandDialog& dialog)
    {
        dialog.showForm(hong::ClickImg, "添加指令", "e2e");
        dialog.move(1000, 150);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 20000));
    }

    QTemporaryDir m_dir;
    testsupport::WinModeGuard m_winMode;
    QImage m_picture;
    std::unique_ptr<testsupport::ProbeProcess> m_probe;
    platform::WindowHandle m_window = 0;
    QString m_template;
};

TEST_F(MatchTestE2E, APictureCutFromTheScreenIsFoundWhereItIs)
{
    AddCommandDialog dialog;
    showBesideThePicture(dialog);
    ASSERT_TRUE(dialog.form<ClickImgWT>(hong::ClickImg)->takePicture(m_template));
    pressTestAndLook(dialog, QRect(300 + 150, 200 + 40, 48, 32));
}

TEST_F(MatchTestE2E, InWindowModeTheWindowOfAnotherProgramIsSearched)
{
    setEditorWinMode(WIN_MODE_WINDOW);
    editorWinInfo().setHandle(m_window);
    platform::WinRect outer;
    ASSERT_TRUE(platform::current().windows().windowRect(m_window, &outer));
    AddCommandDialog dialog;
    showBesideThePicture(dialog);
    ASSERT_TRUE(dialog.form<ClickImgWT>(hong::ClickImg)->takePicture(m_template));
    // The capture is the window's rectangle, so the place counts from it.
    pressTestAndLook(dialog, QRect(300 + 150 - outer.left, 200 + 40 - outer.top, 48, 32));
}

} // namespace
