// Every window of the program fits the available area of the screen, frame
// included, on a screen that the toolkit scales by two and on a small
// screen: the main window with each of its pages, the macro editor and the
// dialogs that the pages open. They are shown on a private X server with
// openbox and their frames measured with xwininfo. The program is built
// twice from this file, once for each screen (TARNWICK_FIT_SCREEN and
// TARNWICK_FIT_SCALE). With TARNWICK_FIT_SHOTS naming a folder, the screen
// is saved there with each window on it, for a person to look at.

#include "app/helptextdialog.h"
#include "app/mainwidget.h"
#include "clicking/addareadialog.h"
#include "commands/hongcodes.h"
#include "context/mycontext.h"
#include "editor/hongdialog.h"
#include "forms/addcommanddialog.h"
#include "forms/helpwt.h"
#include "forms/inputtimedialog.h"
#include "keycapture/keypressdialog.h"
#include "library/mousehongwt.h"
#include "recorder/recorddialog.h"
#include "scriptcentre/scripthelpwt.h"
#include "support/mainwindowtest.h"
#include "support/screenguard.h"
#include "support/userdriver.h"
#include "support/waits.h"
#include "pickers/gethwndwindialog.h"
#include "widgets/answerdialog.h"
#include "widgets/mydialog.h"
#include "widgets/updatenamedialog.h"
#include "xtools.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

static void initHelpPictures()
{
    Q_INIT_RESOURCE(helppictures);
}

namespace {

// Read once, by the test main and by the application it creates.
const bool kScreenChosen =
    qputenv("TARNWICK_TEST_SCREEN", TARNWICK_FIT_SCREEN) && qputenv("QT_SCALE_FACTOR", TARNWICK_FIT_SCALE);

QString shotName(const QString& what)
{
    return QStringLiteral("fit-%1-x%2-%3.png").arg(TARNWICK_FIT_SCREEN, TARNWICK_FIT_SCALE, what);
}

// The frame that the window manager put around the window: the window's
// ancestor among the root's children, in device pixels.
QRect frameOnScreen(quint64 window)
{
    const quint64 root = xtools::windowInfo(QStringList{QStringLiteral("-root")}).id;
    quint64 frame = window;
    for (quint64 parent = xtools::parentOf(frame); parent != 0 && parent != root; parent = xtools::parentOf(frame))
        frame = parent;
    const xtools::WindowInfo info = xtools::windowInfo(frame);
    if (!info.found)
        return {};
    const platform::WinRect outer = info.outerRect();
    return QRect(outer.left, outer.top, outer.width(), outer.height());
}

QRect availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect logical = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    return QRect((QPointF(logical.topLeft()) * ratio).toPoint(), (QSizeF(logical.size()) * ratio).toSize());
}

class ScreenFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initProgramIcons();
        initHelpPictures();
        ASSERT_TRUE(kScreenChosen);
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(m_openbox.running()) << m_openbox.error().toStdString();
        MyContext::initDataFolders(m_root.path(), m_root.path());
        // As the program sizes itself at start-up: by the screen the toolkit
        // sees, in its own pixels.
        const QScreen* screen = QGuiApplication::primaryScreen();
        MyContext::setScreenClass(screen->geometry().width(), screen->geometry().height(),
                                  screen->logicalDotsPerInch());
        m_window = std::make_unique<MainWidget>();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void TearDown() override { m_window.reset(); }

    // Waits until the window is shown with its frame inside the available
    // area, and where the toolkit believes it is; says what it saw if not.
    ::testing::AssertionResult fitsScreen(QWidget* window, const QString& what)
    {
        const quint64 id = window->winId();
        const QRect available = availableArea();
        QRect frame;
        const bool fits = testsupport::waitUntil([&] {
            if (!userdriver::isViewable(id))
                return false;
            frame = frameOnScreen(id);
            return available.contains(frame);
        });
        saveShot(window, what);
        if (!fits)
            return ::testing::AssertionFailure()
                << what.toStdString() << ": frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                << frame.height() << " outside the available area " << available.width() << "x"
                << available.height();
        const std::optional<QPoint> shown = userdriver::shownAt(id);
        const QPoint believed = (QPointF(window->geometry().topLeft()) * window->devicePixelRatioF()).toPoint();
        if (!shown || (*shown - believed).manhattanLength() > 2)
            return ::testing::AssertionFailure()
                << what.toStdString() << ": shown at " << shown.value_or(QPoint()).x() << ","
                << shown.value_or(QPoint()).y() << ", believed at " << believed.x() << "," << believed.y();
        return ::testing::AssertionSuccess();
    }

    void saveShot(QWidget* window, const QString& what)
    {
        const QString folder = qEnvironmentVariable("TARNWICK_FIT_SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        window->repaint();
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(shotName(what)));
    }

    testsupport::ScreenGuard m_screen;
    QTemporaryDir m_root;
    testsupport::OpenboxGuard m_openbox;
    std::unique_ptr<MainWidget> m_window;
};

TEST_F(ScreenFitTest, TheMainWindowFitsWithEveryPage)
{
    const QList<ToolBtn*> buttons = m_window->toolBar()->buttons();
    for (int page = 0; page < buttons.size(); ++page) {
        m_window->switchTab(buttons.at(page));
        EXPECT_TRUE(fitsScreen(m_window.get(), QStringLiteral("page%1").arg(page + 1)));
    }
}

struct DialogCase {
    const char* name;
    std::function<QWidget*(QWidget* page)> make;
};

const DialogCase kDialogs[] = {
    {"editor", [](QWidget* page) -> QWidget* { return new HongDialog(false, "fit", page); }},
    {"command",
     [](QWidget* page) -> QWidget* {
         auto* dialog = new AddCommandDialog(page);
         dialog->showForm(hong::While, "循环", "fit");
         return dialog;
     }},
    {"notice", [](QWidget* page) -> QWidget* { return new MyDialog("脚本保存失败：", page); }},
    {"question", [](QWidget* page) -> QWidget* { return new AnswerDialog("您是否需要先保存当前脚本再退出？", page); }},
    {"hotkey", [](QWidget* page) -> QWidget* { return new KeyPressDialog(-1, page); }},
    {"window", [](QWidget* page) -> QWidget* { return new GetHWNDWinDialog(page); }},
    {"area", [](QWidget* page) -> QWidget* { return new AddAreaDialog(page); }},
    {"record", [](QWidget* page) -> QWidget* { return new RecordDialog(page); }},
    {"time", [](QWidget* page) -> QWidget* { return new InputTimeDialog(page); }},
    {"help", [](QWidget* page) -> QWidget* { return new HelpWT(hong::While, page); }},
    {"scripthelp", [](QWidget* page) -> QWidget* { return new ScriptHelpWT(page); }},
    {"text", [](QWidget* page) -> QWidget* { return new HelpTextDialog("帮助", "<p>帮助</p>", page); }},
    {"rename", [](QWidget* page) -> QWidget* { return new UpdateNameDialog(page); }},
};

TEST_F(ScreenFitTest, EveryDialogFits)
{
    QWidget* page = m_window->mouseHongWT();
    for (const DialogCase& dialogCase : kDialogs) {
        std::unique_ptr<QWidget> dialog(dialogCase.make(page));
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->show();
        EXPECT_TRUE(fitsScreen(dialog.get(), dialogCase.name));
    }
}

} // namespace
