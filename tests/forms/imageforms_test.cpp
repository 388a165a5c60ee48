// The image and variable forms: picture choice, the match test, the checks
// of variable names.

#include "commands/commandjson.h"
#include "commands/commandstate.h"
#include "commands/hongcodes.h"
#include "commands/hongobj.h"
#include "context/scriptpaths.h"
#include "forms/addcommanddialog.h"
#include "forms/clickimgwt.h"
#include "forms/getmouseposwt.h"
#include "forms/hoverimgwt.h"
#include "forms/imagechoice.h"
#include "forms/imgshowwt.h"
#include "forms/movetowt.h"
#include "forms/searchimgwt.h"
#include "forms/variablename.h"
#include "forms/waitingimgwt.h"
#include "formtest.h"
#include "platform/sim/simscreen.h"
#include "platform/sim/simwindows.h"
#include "targeting/wininfo.h"
#include "targeting/winmode.h"
#include "widgets/mycombobox.h"
#include "support/noiseimage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using formtest::takeNotices;

QString compactJson(const HongObj* command)
{
    return QString::fromUtf8(QJsonDocument(commandToJson(command)).toJson(QJsonDocument::Compact));
}

using testsupport::noiseImage;

const int kImageKinds[] = {hong::ClickImg, hong::HoverImg, hong::SearchImg, hong::WaitingImg};

class ImageForms : public formtest::FormTest {
protected:
    ImageForms() { EXPECT_TRUE(QDir().mkpath(macroScriptDir("script"))); }

    template <class Form>
    Form* show(int kind)
    {
        m_dialog.showForm(kind, "添加指令", "script");
        return m_dialog.form<Form>(kind);
    }

    // A picture file outside the script, as the user would choose it.
    QString pictureFile(const QString& name, const QImage& image) const
    {
        const QString path = QDir(m_dataRoot.path()).filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    static QStringList imageFolder() { return QDir(macroImageDir("script")).entryList(QDir::Files); }

    AddCommandDialog m_dialog;
};

TEST(StoredImageName, IsANewIdentifierWithTheChosenFilesType)
{
    const QRegularExpression hex32("^[0-9a-f]{32}\\.");
    const struct {
        const char* chosen;
        const char* rest;
    } cases[] = {{"button.png", "png"}, {"a.b.png", "b.png"}, {"button", "button"}, {"截图.JPEG", "JPEG"}};
    for (const auto& c : cases) {
        const QString name = storedImageName(QString::fromUtf8(c.chosen));
        EXPECT_TRUE(hex32.match(name).hasMatch()) << name.toStdString();
        EXPECT_EQ(name.mid(33), QString::fromUtf8(c.rest));
    }
    EXPECT_NE(storedImageName("a.png"), storedImageName("a.png"));
}

TEST_F(ImageForms, AChosenPictureIsCopiedIntoTheScriptUnderANewNameAndPreviewed)
{
    const QImage picture = noiseImage(60, 40, 1);
    const QString chosen = pictureFile("button.png", picture);
    for (int kind : kImageKinds) {
        SCOPED_TRACE(kind);
        auto* form = show<ImgFormWT>(kind);
        ASSERT_TRUE(form->takePicture(chosen));
        EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}\\.png$").match(form->imgName()).hasMatch());
        EXPECT_EQ(QImage(macroImageFile("script", form->imgName())).convertToFormat(QImage::Format_RGB32), picture);
        EXPECT_FALSE(form->previewLabel()->pixmap(Qt::ReturnByValue).isNull());

        // Shown again, the preview is empty but the picture stays chosen.
        const QString chosenName = form->imgName();
        form = show<ImgFormWT>(kind);
        EXPECT_EQ(form->imgName(), chosenName);
        EXPECT_TRUE(form->previewLabel()->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_EQ(form->validate().contains("图片"), false);
    }
    EXPECT_EQ(imageFolder().size(), 4) << "every choice is a file of its own";
    EXPECT_TRUE(takeNotices().isEmpty());
}

// A picture that cannot be copied is reported, and the form keeps the
// picture it had.
TEST_F(ImageForms, APictureThatCannotBeCopiedIsReportedAndThePreviousOneKept)
{
    auto* form = show<ClickImgWT>(hong::ClickImg);
    ASSERT_TRUE(form->takePicture(pictureFile("first.png", noiseImage(30, 30, 2))));
    const QString first = form->imgName();

    EXPECT_FALSE(form->takePicture(QDir(m_dataRoot.path()).filePath("gone.png")));
    QStringList notices = takeNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().contains("无法复制")) << notices.first().toStdString();
    EXPECT_EQ(form->imgName(), first);
    EXPECT_EQ(imageFolder(), QStringList{first});

    // A script whose image folder cannot be made (a file stands in its place).
    ASSERT_TRUE(QDir().mkpath(macroScriptDir("blocked")));
    QFile blocker(macroImageDir("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_dialog.showForm(hong::ClickImg, "添加指令", "blocked");
    EXPECT_FALSE(form->takePicture(pictureFile("second.png", noiseImage(30, 30, 3))));
    notices = takeNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().contains("图片文件夹")) << notices.first().toStdString();
    EXPECT_EQ(form->imgName(), first);
}

struct ImageValidationCase {
    const char* name;
    int kind;
    std::function<void(AddCommandDialog&)> fill;
    const char* message;
};

TEST_F(ImageForms, ValidationNamesTheFirstInputToFixInOrder)
{
    const QString chosen = pictureFile("p.png", noiseImage(20, 20, 4));
    const auto choose = [chosen](AddCommandDialog& d, int kind) { d.form<ImgFormWT>(kind)->takePicture(chosen); };
    const auto names = [](QLineEdit* x, QLineEdit* y, QLineEdit* rate, const char* nx, const char* ny, const char* nr) {
        x->setText(nx);
        y->setText(ny);
        if (rate)
            rate->setText(nr);
    };
    const ImageValidationCase cases[] = {
        {"click: no picture", hong::ClickImg, [](AddCommandDialog&) {}, "请选择图片"},
        {"click: timeout empty", hong::ClickImg,
         [&](AddCommandDialog& d) {
             choose(d, hong::ClickImg);
             d.form<ClickImgWT>(hong::ClickImg)->timeoutEdit()->clear();
         },
         "超时时间不能为空！"},
        {"click: match empty", hong::ClickImg,
         [&](AddCommandDialog& d) {
             choose(d, hong::ClickImg);
             d.form<ClickImgWT>(hong::ClickImg)->matchEdit()->setText(" ");
         },
         "匹配度不能为空！"},
        {"hover: no picture", hong::HoverImg, [](AddCommandDialog&) {}, "请选择图片！"},
        {"hover: match empty", hong::HoverImg,
         [&](AddCommandDialog& d) {
             choose(d, hong::HoverImg);
             d.form<HoverImgWT>(hong::HoverImg)->matchEdit()->clear();
         },
         "匹配度不能为空！"},
        {"search: no picture", hong::SearchImg, [](AddCommandDialog&) {}, "请选择图片！"},
        {"search: no names", hong::SearchImg, [&](AddCommandDialog& d) { choose(d, hong::SearchImg); }, "请输入变量X"},
        {"search: x", hong::SearchImg,
         [&](AddCommandDialog& d) {
             choose(d, hong::SearchImg);
             d.form<SearchImgWT>(hong::SearchImg)->varXEdit()->setText("sx");
         },
         "请输入变量Y"},
        {"search: x, y", hong::SearchImg,
         [&](AddCommandDialog& d) {
             choose(d, hong::SearchImg);
             auto* f = d.form<SearchImgWT>(hong::SearchImg);
             names(f->varXEdit(), f->varYEdit(), nullptr, "sx", "sy", "");
         },
         "请输入匹配度变量"},
        {"search: a script function", hong::SearchImg,
         [&](AddCommandDialog& d) {
             choose(d, hong::SearchImg);
             auto* f = d.form<SearchImgWT>(hong::SearchImg);
             names(f->varXEdit(), f->varYEdit(), f->varMatchEdit(), "sx", "imgMatch", "sr");
         },
         "变量名：imgMatch 是脚本函数的名字，请换一个名字"},
        {"search: all", hong::SearchImg,
         [&](AddCommandDialog& d) {
             choose(d, hong::SearchImg);
             auto* f = d.form<SearchImgWT>(hong::SearchImg);
             names(f->varXEdit(), f->varYEdit(), f->varMatchEdit(), "sx", "sy", "sr");
         },
         ""},
        {"wait image: no picture", hong::WaitingImg, [](AddCommandDialog&) {}, "请选择图片！"},
        {"wait image: timeout empty", hong::WaitingImg,
         [&](AddCommandDialog& d) {
             choose(d, hong::WaitingImg);
             d.form<WaitingImgWT>(hong::WaitingImg)->timeoutEdit()->clear();
         },
         "请输入超时时间"},
        {"wait image: no names", hong::WaitingImg, [&](AddCommandDialog& d) { choose(d, hong::WaitingImg); },
         "请输入变量X"},
        {"wait image: no rate name", hong::WaitingImg,
         [&](AddCommandDialog& d) {
             choose(d, hong::WaitingImg);
             auto* f = d.form<WaitingImgWT>(hong::WaitingImg);
             names(f->varXEdit(), f->varYEdit(), nullptr, "wx", "wy", "");
         },
         "请输入匹配度变量"},
        {"wait image: a keyword", hong::WaitingImg,
         [&](AddCommandDialog& d) {
             choose(d, hong::WaitingImg);
             auto* f = d.form<WaitingImgWT>(hong::WaitingImg);
             names(f->varXEdit(), f->varYEdit(), f->varMatchEdit(), "wx", "wy", "local");
         },
         "变量名：local 是脚本语言的关键字，请换一个名字"},
        {"position: none", hong::GetMousePos, [](AddCommandDialog&) {}, "变量x不能为空！"},
        {"position: x", hong::GetMousePos,
         [](AddCommandDialog& d) { d.form<GetMousePosWT>(hong::GetMousePos)->varXEdit()->setText("mx"); },
         "变量y不能为空！"},
        {"position: a space inside", hong::GetMousePos,
         [&](AddCommandDialog& d) {
             auto* f = d.form<GetMousePosWT>(hong::GetMousePos);
             names(f->varXEdit(), f->varYEdit(), nullptr, "m x", "my", "");
         },
         "变量名：m x 不可用，变量名只能由英文字母、数字和下划线组成，且不能以数字开头"},
        {"position: both", hong::GetMousePos,
         [&](AddCommandDialog& d) {
             auto* f = d.form<GetMousePosWT>(hong::GetMousePos);
             names(f->varXEdit(), f->varYEdit(), nullptr, " mx ", "my", "");
         },
         ""},
    };
    // The "no picture" case of each form comes first: a chosen picture stays.
    for (const ImageValidationCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialog.showForm(c.kind, "添加指令", "script");
        c.fill(m_dialog);
        EXPECT_EQ(m_dialog.form(c.kind)->validate(), QString::fromUtf8(c.message));
    }
}

TEST(VariableName, MustBeALuaIdentifierNoKeywordAndNoFunctionOfTheScript)
{
    const struct {
        const char* name;
        bool usable;
    } cases[] = {
        {"p", true},         {"_x1", true},       {"posX", true},      {"End", true},     {"mouseMove2", true},
        {"", false},         {"1x", false},       {"a b", false},      {"a-b", false},    {"位置", false},
        {"end", false},      {"local", false},    {"nil", false},      {"goto", false},   {"mouseMove", false},
        {"imgMatch", false}, {"getMousePos", false}, {"mSleep", false}, {"print", false},  {"string", false},
        {"os", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(variableNameProblem(QString::fromUtf8(c.name)).isEmpty(), c.usable) << c.name;
}

// Two commands may not introduce the same variable; a command being changed
// keeps its own names.
TEST_F(ImageForms, ANameAnotherCommandCreatedIsRefusedExceptTheCommandsOwn)
{
    const QString chosen = pictureFile("p.png", noiseImage(20, 20, 5));
    auto* search = show<SearchImgWT>(hong::SearchImg);
    search->takePicture(chosen);
    search->varXEdit()->setText("p");
    search->varYEdit()->setText("q");
    search->varMatchEdit()->setText("r");
    ASSERT_EQ(search->validate(), "");
    const std::unique_ptr<HongObj> searchCommand(m_dialog.createCommand(hong::SearchImg));
    EXPECT_EQ(variableNames(), (QStringList{"p", "q", "r"})) << "the names are registered when the command is made";

    auto* position = show<GetMousePosWT>(hong::GetMousePos);
    position->varXEdit()->setText("p");
    position->varYEdit()->setText("y");
    EXPECT_EQ(position->validate(), "变量：p 已经存在");
    position->varXEdit()->setText("x");
    ASSERT_EQ(position->validate(), "");
    const std::unique_ptr<HongObj> positionCommand(m_dialog.createCommand(hong::GetMousePos));
    EXPECT_EQ(compactJson(positionCommand.get()), R"({"action":"15","varX":"x","varY":"y"})");

    const struct {
        const char* x;
        const char* y;
        const char* message;
    } edits[] = {
        {"x", "y", ""},
        {" x", "y ", ""},
        {"x", "q", "变量：q 已经存在"},
        {"r", "y", "变量：r 已经存在"},
        {"x", "nx", ""},
        {"X", "y", ""},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(std::string(e.x) + "," + e.y);
        position = show<GetMousePosWT>(hong::GetMousePos);
        m_dialog.fillFrom(hong::GetMousePos, positionCommand.get());
        EXPECT_TRUE(position->isEditing());
        position->varXEdit()->setText(e.x);
        position->varYEdit()->setText(e.y);
        EXPECT_EQ(position->validate(), QString::fromUtf8(e.message));
    }
    position = show<GetMousePosWT>(hong::GetMousePos);
    EXPECT_FALSE(position->isEditing()) << "reset forgets the remembered names";
    position->varXEdit()->setText("x");
    position->varYEdit()->setText("y2");
    EXPECT_EQ(position->validate(), "变量：x 已经存在") << "a new command may not reuse them";

    auto* waiting = show<WaitingImgWT>(hong::WaitingImg);
    waiting->takePicture(chosen);
    waiting->varXEdit()->setText("a");
    waiting->varYEdit()->setText("b");
    waiting->varMatchEdit()->setText("q");
    EXPECT_EQ(waiting->validate(), "变量：q 已经存在");
}

TEST_F(ImageForms, CreateCommandBuildsTheImageCommandsAndFillingShowsThemAgain)
{
    const QString chosen = pictureFile("button.png", noiseImage(20, 20, 6));
    auto* click = show<ClickImgWT>(hong::ClickImg);
    click->takePicture(chosen);
    const QString name = click->imgName();
    click->matchEdit()->clear();
    click->timeoutEdit()->setText("5");
    click->buttonCom()->setCurrentIndex(1);
    click->clickTypeCom()->setCurrentIndex(1);
    std::unique_ptr<HongObj> command(m_dialog.createCommand(hong::ClickImg));
    const QString clickJson = QString(R"({"action":"9","clickType":"1","imgName":"%1","matchRate":"80","mouseBtn":"2","timeoutSecs":"5"})").arg(name);
    EXPECT_EQ(compactJson(command.get()), clickJson) << "an empty match edit gives 80";

    click = show<ClickImgWT>(hong::ClickImg);
    click->matchEdit()->setText("95");
    EXPECT_EQ(click->buttonCom()->currentIndex(), 0);
    EXPECT_EQ(click->timeoutEdit()->text(), "0");
    m_dialog.fillFrom(hong::ClickImg, command.get());
    EXPECT_FALSE(click->previewLabel()->pixmap(Qt::ReturnByValue).isNull()) << "the command's picture is shown";
    EXPECT_EQ(compactJson(std::unique_ptr<HongObj>(m_dialog.createCommand(hong::ClickImg)).get()), clickJson);

    auto* hover = show<HoverImgWT>(hong::HoverImg);
    hover->takePicture(chosen);
    hover->matchEdit()->setText("90");
    command.reset(m_dialog.createCommand(hong::HoverImg));
    const QString hoverJson = QString(R"({"action":"14","imgName":"%1","matchRate":"90"})").arg(hover->imgName());
    EXPECT_EQ(compactJson(command.get()), hoverJson);
    show<HoverImgWT>(hong::HoverImg)->matchEdit()->setText("10");
    m_dialog.fillFrom(hong::HoverImg, command.get());
    EXPECT_EQ(compactJson(std::unique_ptr<HongObj>(m_dialog.createCommand(hong::HoverImg)).get()), hoverJson);

    auto* waiting = show<WaitingImgWT>(hong::WaitingImg);
    EXPECT_EQ(waiting->timeoutEdit()->text(), "20");
    waiting->takePicture(chosen);
    waiting->matchEdit()->setText(" 70 ");
    waiting->varXEdit()->setText("wx ");
    waiting->varYEdit()->setText("wy");
    waiting->varMatchEdit()->setText("wr");
    ASSERT_EQ(waiting->validate(), "");
    command.reset(m_dialog.createCommand(hong::WaitingImg));
    const QString waitingJson =
        QString(R"({"action":"19","imgName":"%1","matchRate":"70","timeoutSecs":"20","varMatchRate":"wr","varX":"wx","varY":"wy"})")
            .arg(waiting->imgName());
    EXPECT_EQ(compactJson(command.get()), waitingJson);
    waiting = show<WaitingImgWT>(hong::WaitingImg);
    m_dialog.fillFrom(hong::WaitingImg, command.get());
    EXPECT_EQ(waiting->validate(), "") << "its own names";
    EXPECT_EQ(waiting->varXEdit()->text(), "wx");
    EXPECT_EQ(compactJson(std::unique_ptr<HongObj>(m_dialog.createCommand(hong::WaitingImg)).get()), waitingJson);
}

// The match test runs on what the simulated screen shows.
class MatchTest : public ImageForms {
protected:
    MatchTest()
    {
        m_screen = noiseImage(1920, 1080, 7);
        sim().simScreen().setImage(m_screen);
    }

    // Presses "测试匹配度" and reads the result window, which is closed as
    // soon as it shows; empty when none showed.
    QString pressTest(ImgFormWT* form)
    {
        QString shown;
        QTimer::singleShot(0, form, [&shown] {
            if (auto* result = qobject_cast<ImgShowWT*>(QApplication::activeModalWidget())) {
                shown = result->percentText();
                EXPECT_EQ(result->windowTitle(), "图片匹配结果");
                EXPECT_FALSE(result->pictureLabel()->pixmap(Qt::ReturnByValue).isNull()) << "the marked capture is shown";
                result->close();
            }
        });
        form->testBtn()->click();
        return shown;
    }

    QImage m_screen;
};

// The percentage a result window showed; -1000 for no result window.
int percentOf(const QString& shown)
{
    const QRegularExpressionMatch match = QRegularExpression("^匹配度：(-?\\d+)%$").match(shown);
    return match.hasMatch() ? match.captured(1).toInt() : -1000;
}

TEST_F(MatchTest, APictureCutFromTheScreenMatchesAndNothingIsLeftBehind)
{
    const QString chosen = pictureFile("cut.png", m_screen.copy(700, 300, 60, 40));
    for (int kind : kImageKinds) {
        SCOPED_TRACE(kind);
        auto* form = show<ImgFormWT>(kind);
        ASSERT_TRUE(form->takePicture(chosen));
        EXPECT_GE(percentOf(pressTest(form)), 99);
        EXPECT_TRUE(takeNotices().isEmpty());
        EXPECT_EQ(screenshotFiles(), QStringList()) << "neither the capture nor the marked copy stays";
    }
}

TEST_F(MatchTest, InWindowModeTheTargetWindowIsSearched)
{
    const platform::WindowHandle window =
        sim().simWindows().addWindow(platform::WinRect{600, 200, 900, 500}, "目标", "Target");
    setEditorWinMode(WIN_MODE_WINDOW);
    editorWinInfo().setHandle(window);
    auto* form = show<ClickImgWT>(hong::ClickImg);
    ASSERT_TRUE(form->takePicture(pictureFile("inside.png", m_screen.copy(700, 300, 60, 40))));
    EXPECT_GE(percentOf(pressTest(form)), 99);

    ASSERT_TRUE(form->takePicture(pictureFile("outside.png", m_screen.copy(100, 700, 60, 40))));
    const int outside = percentOf(pressTest(form));
    EXPECT_GT(outside, -1000) << "a result window showed";
    EXPECT_LT(outside, 50) << "a picture outside the window is not found in it";
    EXPECT_EQ(screenshotFiles(), QStringList());
}

TEST_F(MatchTest, ATestThatCannotRunShowsANoticeAndLeavesNothing)
{
    auto* form = show<HoverImgWT>(hong::HoverImg);
    EXPECT_EQ(pressTest(form), "");
    EXPECT_EQ(takeNotices(), QStringList{"请选择图片"});

    const QString broken = QDir(m_dataRoot.path()).filePath("broken.png");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    ASSERT_TRUE(form->takePicture(broken));
    EXPECT_EQ(pressTest(form), "") << "no empty result window";
    QStringList notices = takeNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().contains("无法读取所选图片")) << notices.first().toStdString();
    EXPECT_EQ(screenshotFiles(), QStringList());

    // Larger than the screen it is matched against.
    ASSERT_TRUE(form->takePicture(pictureFile("huge.png", noiseImage(1921, 20, 8))));
    EXPECT_EQ(pressTest(form), "");
    EXPECT_EQ(takeNotices().size(), 1);
    EXPECT_EQ(screenshotFiles(), QStringList());

    // Window mode with a window that has closed.
    setEditorWinMode(WIN_MODE_WINDOW);
    editorWinInfo().setHandle(987654);
    ASSERT_TRUE(form->takePicture(pictureFile("fine.png", m_screen.copy(10, 10, 20, 20))));
    EXPECT_EQ(pressTest(form), "");
    notices = takeNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().contains("目标窗口")) << notices.first().toStdString();
    EXPECT_EQ(screenshotFiles(), QStringList());
}

// The capture cannot be written: the screenshot folder is gone.
TEST_F(MatchTest, AnUnwritableCaptureShowsANotice)
{
    auto* form = show<ClickImgWT>(hong::ClickImg);
    ASSERT_TRUE(form->takePicture(pictureFile("cut.png", m_screen.copy(0, 0, 30, 30))));
    ASSERT_TRUE(QDir(MyContext::screenshotFolder()).removeRecursively());
    QFile blocker(MyContext::screenshotFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(pressTest(form), "");
    const QStringList notices = takeNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().contains("无法截取屏幕")) << notices.first().toStdString();
    EXPECT_TRUE(QFile::remove(MyContext::screenshotFolder()));
    EXPECT_TRUE(QDir().mkpath(MyContext::screenshotFolder()));
}

} // namespace
