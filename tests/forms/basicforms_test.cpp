// The command dialog and the forms of the mouse, keyboard, text, wait,
// wheel, message, loop and else commands.

#include "commands/commandjson.h"
#include "commands/hongcodes.h"
#include "commands/hongobj.h"
#include "forms/addcommanddialog.h"
#include "keycapture/keypressdialog.h"
#include "forms/keyclickwt.h"
#include "forms/mousepressupwt.h"
#include "forms/mousewheelscrollwt.h"
#include "forms/movetowt.h"
#include "forms/msgboxwt.h"
#include "forms/pointertapwt.h"
#include "forms/textinputwt.h"
#include "forms/waitingwt.h"
#include "forms/whilewt.h"
#include "formtest.h"
#include "platform/sim/simwindows.h"
#include "platform/winconst.h"
#include "support/waits.h"
#include "pickers/commonmouseposwt.h"
#include "targeting/wininfo.h"
#include "targeting/winmode.h"
#include "widgets/mycombobox.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using formtest::takeNotices;

QString compactJson(const HongObj* command)
{
    return QString::fromUtf8(QJsonDocument(commandToJson(command)).toJson(QJsonDocument::Compact));
}

class BasicForms : public formtest::FormTest {
protected:
    BasicForms() { m_dialog.showForm(hong::MoveTo, "添加指令", "script"); }

    template <class Form>
    Form* show(int kind)
    {
        m_dialog.showForm(kind, "添加指令", "script");
        return m_dialog.form<Form>(kind);
    }

    AddCommandDialog m_dialog;
};

TEST_F(BasicForms, TheDialogHoldsOneFormPerKindInItsOrderAndShowsOnlyTheCurrentOne)
{
    EXPECT_EQ(m_dialog.windowTitle(), "添加指令");
    EXPECT_EQ(m_dialog.formKinds(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 9, 10, 15, 14, 18, 19, 21, 23}));
    EXPECT_NE(m_dialog.form(hong::KeyClick), m_dialog.form(hong::KeyPress)) << "three key forms";
    EXPECT_NE(m_dialog.form(hong::MousePress), m_dialog.form(hong::MouseUp)) << "two button forms";
    EXPECT_EQ(m_dialog.form(hong::WhileBreak), nullptr);
    EXPECT_EQ(m_dialog.form(hong::OSExit), nullptr);
    EXPECT_EQ(m_dialog.helpBtn()->text(), "使用帮助");

    m_dialog.show();
    for (int kind : m_dialog.formKinds()) {
        m_dialog.showForm(kind, QString("修改 %1").arg(kind), "script");
        EXPECT_EQ(m_dialog.kind(), kind);
        EXPECT_EQ(m_dialog.windowTitle(), QString("修改 %1").arg(kind));
        for (int other : m_dialog.formKinds())
            EXPECT_EQ(m_dialog.form(other)->isVisible(), other == kind) << kind << " shows " << other;
    }
}

// Every form shown again after being typed into starts from its defaults.
TEST_F(BasicForms, ShowingAFormResetsItToItsDefaults)
{
    auto* move = show<MoveToWT>(hong::MoveTo);
    move->typeCom()->setCurrentIndex(1);
    for (QLineEdit* edit : {move->xEdit(), move->yEdit(), move->xRandEdit(), move->yRandEdit(), move->varXEdit()})
        edit->setText("7");
    move = show<MoveToWT>(hong::MoveTo);
    EXPECT_EQ(move->moveToType(), hong::PosFixed);
    EXPECT_TRUE(move->showsCoordinates());
    EXPECT_EQ(move->xEdit()->text(), "");
    EXPECT_EQ(move->yEdit()->text(), "");
    EXPECT_EQ(move->xRandEdit()->text(), "0");
    EXPECT_EQ(move->yRandEdit()->text(), "0");
    EXPECT_EQ(move->varXEdit()->text(), "");

    auto* wait = show<WaitingWT>(hong::Waiting);
    wait->secondsEdit()->setText("3");
    EXPECT_EQ(show<WaitingWT>(hong::Waiting)->secondsEdit()->text(), "0.05");

    auto* tap = show<PointerTapWT>(hong::PointerTap);
    tap->buttonCom()->setCurrentIndex(3);
    tap->timesCom()->setCurrentIndex(1);
    tap->typeCom()->setCurrentIndex(2);
    tap->varXEdit()->setText("a");
    tap = show<PointerTapWT>(hong::PointerTap);
    EXPECT_EQ(tap->button(), hong::ButtonLeft);
    EXPECT_EQ(tap->clickTimes(), 1);
    EXPECT_EQ(tap->clickType(), hong::PosCursor);
    EXPECT_FALSE(tap->showsCoordinates());
    EXPECT_FALSE(tap->showsVariables());
    EXPECT_EQ(tap->varXEdit()->text(), "");

    for (int kind : {hong::MousePress, hong::MouseUp}) {
        show<MousePressUpWT>(kind)->buttonCom()->setCurrentIndex(4);
        EXPECT_EQ(show<MousePressUpWT>(kind)->button(), hong::ButtonLeft);
    }

    for (int kind : {hong::KeyClick, hong::KeyPress, hong::KeyUp}) {
        auto* keys = show<KeyClickWT>(kind);
        keys->setKey('A');
        keys->modifierBoxes().at(2)->setChecked(true);
        keys = show<KeyClickWT>(kind);
        EXPECT_EQ(keys->key(), -1);
        EXPECT_EQ(keys->keyEdit()->text(), "无");
        EXPECT_EQ(keys->ctrlKey(), -1);
        for (QCheckBox* box : keys->modifierBoxes())
            EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    }

    show<TextInputWT>(hong::TextInput)->textEdit()->setPlainText("x");
    EXPECT_EQ(show<TextInputWT>(hong::TextInput)->text(), "");
    show<MsgBoxWT>(hong::MsgBox)->textEdit()->setPlainText("x");
    EXPECT_EQ(show<MsgBoxWT>(hong::MsgBox)->text(), "");

    auto* wheel = show<MouseWheelScrollWT>(hong::MouseWheelScroll);
    wheel->directionCom()->setCurrentIndex(1);
    wheel->stepEdit()->setText("9");
    wheel = show<MouseWheelScrollWT>(hong::MouseWheelScroll);
    EXPECT_EQ(wheel->directionCom()->currentData().toInt(), hong::WheelUp);
    EXPECT_EQ(wheel->stepEdit()->text(), "1");

    auto* loop = show<WhileWT>(hong::While);
    loop->timesCom()->setCurrentIndex(1);
    loop->countEdit()->setText("5");
    loop = show<WhileWT>(hong::While);
    EXPECT_EQ(loop->times(), hong::EndlessLoop);
    EXPECT_FALSE(loop->showsCount());
    EXPECT_EQ(loop->countEdit()->text(), "");
}

struct ValidationCase {
    const char* name;
    int kind;
    std::function<void(AddCommandDialog&)> fill;
    const char* message; // "" when the form is acceptable
};

// Each case starts from the reset form; the cases of one form fix one more
// input each, so the messages appear in the order they are checked.
TEST_F(BasicForms, ValidationNamesTheFirstInputToFixInOrder)
{
    auto move = [](AddCommandDialog& d) { return d.form<MoveToWT>(hong::MoveTo); };
    auto tap = [](AddCommandDialog& d) { return d.form<PointerTapWT>(hong::PointerTap); };
    const ValidationCase cases[] = {
        {"move: nothing typed", hong::MoveTo, [](AddCommandDialog&) {}, "x不能为空！"},
        {"move: blank x", hong::MoveTo, [&](AddCommandDialog& d) { move(d)->xEdit()->setText(" "); }, "x不能为空！"},
        {"move: x", hong::MoveTo, [&](AddCommandDialog& d) { move(d)->xEdit()->setText("5"); }, "y不能为空！"},
        {"move: x, y; ranges stay 0", hong::MoveTo,
         [&](AddCommandDialog& d) {
             move(d)->xEdit()->setText("5");
             move(d)->yEdit()->setText("6");
         },
         ""},
        {"move: x range cleared", hong::MoveTo,
         [&](AddCommandDialog& d) {
             move(d)->xEdit()->setText("5");
             move(d)->yEdit()->setText("6");
             move(d)->xRandEdit()->clear();
         },
         "x随机不能为空！"},
        {"move: y range cleared", hong::MoveTo,
         [&](AddCommandDialog& d) {
             move(d)->xEdit()->setText("5");
             move(d)->yEdit()->setText("6");
             move(d)->yRandEdit()->clear();
         },
         "y随机不能为空！"},
        {"move vars: none", hong::MoveTo, [&](AddCommandDialog& d) { move(d)->typeCom()->setCurrentIndex(1); },
         "x变量不能为空！"},
        {"move vars: x", hong::MoveTo,
         [&](AddCommandDialog& d) {
             move(d)->typeCom()->setCurrentIndex(1);
             move(d)->varXEdit()->setText("px");
         },
         "y变量不能为空！"},
        {"move vars: a keyword is no variable", hong::MoveTo,
         [&](AddCommandDialog& d) {
             move(d)->typeCom()->setCurrentIndex(1);
             move(d)->varXEdit()->setText("px");
             move(d)->varYEdit()->setText("end");
         },
         "变量名：end 是脚本语言的关键字，请换一个名字"},
        {"move vars: both", hong::MoveTo,
         [&](AddCommandDialog& d) {
             move(d)->typeCom()->setCurrentIndex(1);
             move(d)->varXEdit()->setText("px");
             move(d)->varYEdit()->setText("py");
         },
         ""},
        {"wait: default", hong::Waiting, [](AddCommandDialog&) {}, ""},
        {"wait: empty", hong::Waiting,
         [](AddCommandDialog& d) { d.form<WaitingWT>(hong::Waiting)->secondsEdit()->clear(); }, "等待时间不能为空！"},
        {"click: at the cursor needs nothing", hong::PointerTap, [](AddCommandDialog&) {}, ""},
        {"click: fixed, none", hong::PointerTap, [&](AddCommandDialog& d) { tap(d)->typeCom()->setCurrentIndex(1); },
         "X不能为空！"},
        {"click: fixed, x", hong::PointerTap,
         [&](AddCommandDialog& d) {
             tap(d)->typeCom()->setCurrentIndex(1);
             tap(d)->xEdit()->setText("1");
         },
         "Y不能为空！"},
        {"click: vars, none", hong::PointerTap, [&](AddCommandDialog& d) { tap(d)->typeCom()->setCurrentIndex(2); },
         "X变量不能为空！"},
        {"click: vars, x", hong::PointerTap,
         [&](AddCommandDialog& d) {
             tap(d)->typeCom()->setCurrentIndex(2);
             tap(d)->varXEdit()->setText("a");
         },
         "Y变量不能为空！"},
        {"click: vars, a digit first", hong::PointerTap,
         [&](AddCommandDialog& d) {
             tap(d)->typeCom()->setCurrentIndex(2);
             tap(d)->varXEdit()->setText("1a");
             tap(d)->varYEdit()->setText("b");
         },
         "变量名：1a 不可用，变量名只能由英文字母、数字和下划线组成，且不能以数字开头"},
        {"press: always", hong::MousePress, [](AddCommandDialog&) {}, ""},
        {"release: always", hong::MouseUp, [](AddCommandDialog&) {}, ""},
        {"else: always", hong::Else, [](AddCommandDialog&) {}, ""},
        {"colour search: always", 10, [](AddCommandDialog&) {}, ""},
        {"key click: no key", hong::KeyClick, [](AddCommandDialog&) {}, "请选择按键！"},
        {"key press: no key", hong::KeyPress, [](AddCommandDialog&) {}, "请选择按键！"},
        {"key release: a key", hong::KeyUp, [](AddCommandDialog& d) { d.form<KeyClickWT>(hong::KeyUp)->setKey('Q'); },
         ""},
        {"text: blank", hong::TextInput,
         [](AddCommandDialog& d) { d.form<TextInputWT>(hong::TextInput)->textEdit()->setPlainText(" \n "); },
         "输入文本不能为空！"},
        {"message: blank", hong::MsgBox,
         [](AddCommandDialog& d) { d.form<MsgBoxWT>(hong::MsgBox)->textEdit()->setPlainText("\t"); }, "消息体不能为空！"},
        {"loop: endless", hong::While, [](AddCommandDialog&) {}, ""},
        {"loop: count empty", hong::While,
         [](AddCommandDialog& d) { d.form<WhileWT>(hong::While)->timesCom()->setCurrentIndex(1); }, "循环次数不能为空！"},
        {"loop: count 0 is a loop that never runs", hong::While,
         [](AddCommandDialog& d) {
             d.form<WhileWT>(hong::While)->timesCom()->setCurrentIndex(1);
             d.form<WhileWT>(hong::While)->countEdit()->setText("0");
         },
         ""},
        {"wheel: step empty", hong::MouseWheelScroll,
         [](AddCommandDialog& d) { d.form<MouseWheelScrollWT>(hong::MouseWheelScroll)->stepEdit()->clear(); },
         "滚动幅度不能为空！"},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialog.showForm(c.kind, "添加指令", "script");
        c.fill(m_dialog);
        EXPECT_EQ(m_dialog.form(c.kind)->validate(), QString::fromUtf8(c.message));
    }
}

TEST_F(BasicForms, OkClosesOnlyAnAcceptableFormAndShowsTheMessageOtherwise)
{
    m_dialog.show();
    m_dialog.showForm(hong::Waiting, "添加指令", "script");
    m_dialog.form<WaitingWT>(hong::Waiting)->secondsEdit()->clear();
    m_dialog.okButton()->click();
    EXPECT_EQ(takeNotices(), QStringList{"等待时间不能为空！"});
    EXPECT_TRUE(m_dialog.isVisible()) << "the dialog stays open";

    m_dialog.form<WaitingWT>(hong::Waiting)->secondsEdit()->setText("1");
    m_dialog.okButton()->click();
    EXPECT_TRUE(takeNotices().isEmpty());
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);

    m_dialog.show();
    m_dialog.cancelButton()->click();
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
}

struct CreateCase {
    const char* name;
    int kind;
    std::function<void(AddCommandDialog&)> fill;
    const char* json; // "" for no command
};

TEST_F(BasicForms, CreateCommandBuildsEveryKindFromItsForm)
{
    const CreateCase cases[] = {
        {"move to fixed", hong::MoveTo,
         [](AddCommandDialog& d) {
             auto* f = d.form<MoveToWT>(hong::MoveTo);
             f->xEdit()->setText("120");
             f->yEdit()->setText(" 45");
             f->xRandEdit()->setText("3");
         },
         R"({"action":"0","moveToType":"370","offsetX":"3","offsetY":"0","x":"120","y":"45"})"},
        {"move to variables, trimmed", hong::MoveTo,
         [](AddCommandDialog& d) {
             auto* f = d.form<MoveToWT>(hong::MoveTo);
             f->typeCom()->setCurrentIndex(1);
             f->varXEdit()->setText(" px ");
             f->varYEdit()->setText("py");
         },
         R"({"action":"0","moveToType":"371","varX":"px","varY":"py"})"},
        {"wait, digits beyond the third dropped", hong::Waiting,
         [](AddCommandDialog& d) { d.form<WaitingWT>(hong::Waiting)->secondsEdit()->setText("1.005"); },
         R"({"action":"1","waitMSecs":"1005"})"},
        {"wait default", hong::Waiting, [](AddCommandDialog&) {}, R"({"action":"1","waitMSecs":"50"})"},
        {"click at the cursor", hong::PointerTap,
         [](AddCommandDialog& d) { d.form<PointerTapWT>(hong::PointerTap)->buttonCom()->setCurrentIndex(2); },
         R"({"action":"2","button":"4","clickTimes":"1","clickType":"372"})"},
        {"double click at a point", hong::PointerTap,
         [](AddCommandDialog& d) {
             auto* f = d.form<PointerTapWT>(hong::PointerTap);
             f->buttonCom()->setCurrentIndex(1);
             f->timesCom()->setCurrentIndex(1);
             f->typeCom()->setCurrentIndex(1);
             f->xEdit()->setText("10");
             f->yEdit()->setText("20");
         },
         R"({"action":"2","button":"2","clickTimes":"2","clickType":"370","x":"10","y":"20"})"},
        {"click at variables", hong::PointerTap,
         [](AddCommandDialog& d) {
             auto* f = d.form<PointerTapWT>(hong::PointerTap);
             f->buttonCom()->setCurrentIndex(4);
             f->typeCom()->setCurrentIndex(2);
             f->varXEdit()->setText("a ");
             f->varYEdit()->setText("b");
         },
         R"({"action":"2","button":"6","clickTimes":"1","clickType":"371","varX":"a","varY":"b"})"},
        {"press", hong::MousePress,
         [](AddCommandDialog& d) { d.form<MousePressUpWT>(hong::MousePress)->buttonCom()->setCurrentIndex(3); },
         R"({"action":"3","button":"5"})"},
        {"release", hong::MouseUp, [](AddCommandDialog&) {}, R"({"action":"4","button":"1"})"},
        {"key click with right Alt and left Shift", hong::KeyClick,
         [](AddCommandDialog& d) {
             auto* f = d.form<KeyClickWT>(hong::KeyClick);
             f->setKey(0x41);
             f->modifierBoxes().at(5)->setChecked(true);
             f->modifierBoxes().at(6)->setChecked(true);
         },
         R"({"action":"5","pressAltKey":"165","pressCtrlKey":"-1","pressKey":"65","pressShiftKey":"160","pressWinKey":"-1"})"},
        {"key press with left Win", hong::KeyPress,
         [](AddCommandDialog& d) {
             auto* f = d.form<KeyClickWT>(hong::KeyPress);
             f->setKey(0x70);
             f->modifierBoxes().at(0)->setChecked(true);
         },
         R"({"action":"6","pressAltKey":"-1","pressCtrlKey":"-1","pressKey":"112","pressShiftKey":"-1","pressWinKey":"91"})"},
        {"key release", hong::KeyUp, [](AddCommandDialog& d) { d.form<KeyClickWT>(hong::KeyUp)->setKey(13); },
         R"({"action":"7","pressAltKey":"-1","pressCtrlKey":"-1","pressKey":"13","pressShiftKey":"-1","pressWinKey":"-1"})"},
        {"text untrimmed", hong::TextInput,
         [](AddCommandDialog& d) { d.form<TextInputWT>(hong::TextInput)->textEdit()->setPlainText(" 你好\n"); },
         "{\"action\":\"8\",\"inputText\":\" 你好\\n\"}"},
        {"endless loop", hong::While, [](AddCommandDialog&) {}, R"({"action":"11","times":"-1"})"},
        {"counted loop", hong::While,
         [](AddCommandDialog& d) {
             d.form<WhileWT>(hong::While)->timesCom()->setCurrentIndex(1);
             d.form<WhileWT>(hong::While)->countEdit()->setText("12");
         },
         R"({"action":"11","times":"12"})"},
        {"else", hong::Else, [](AddCommandDialog&) {}, R"({"action":"13"})"},
        {"loop exit", hong::WhileBreak, [](AddCommandDialog&) {}, R"({"action":"20"})"},
        {"message", hong::MsgBox,
         [](AddCommandDialog& d) { d.form<MsgBoxWT>(hong::MsgBox)->textEdit()->setPlainText("完成了"); },
         R"({"action":"21","msgBoxText":"完成了"})"},
        {"script exit", hong::OSExit, [](AddCommandDialog&) {}, R"({"action":"22"})"},
        {"wheel down", hong::MouseWheelScroll,
         [](AddCommandDialog& d) {
             auto* f = d.form<MouseWheelScrollWT>(hong::MouseWheelScroll);
             f->directionCom()->setCurrentIndex(1);
             f->stepEdit()->setText("4");
         },
         R"({"action":"23","scrollDirection":"386","scrollStep":"4"})"},
        {"colour search makes nothing", 10, [](AddCommandDialog&) {}, ""},
    };
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialog.showForm(c.kind, "添加指令", "script");
        c.fill(m_dialog);
        const std::unique_ptr<HongObj> command(m_dialog.createCommand(c.kind));
        if (QByteArray(c.json).isEmpty()) {
            EXPECT_EQ(command, nullptr);
            continue;
        }
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->action(), c.kind);
        EXPECT_EQ(compactJson(command.get()), QString::fromUtf8(c.json));
    }
}

// A stored command shown in its form and built again is the same command.
TEST_F(BasicForms, FillingAFormFromACommandShowsEverySetting)
{
    const struct {
        int kind;
        const char* json;
    } stored[] = {
        {hong::MoveTo, R"({"action":"0","moveToType":"370","offsetX":"3","offsetY":"9","x":"120","y":"45"})"},
        {hong::MoveTo, R"({"action":"0","moveToType":"371","varX":"px","varY":"py"})"},
        {hong::Waiting, R"({"action":"1","waitMSecs":"1250"})"},
        {hong::Waiting, R"({"action":"1","waitMSecs":"7"})"},
        {hong::PointerTap, R"({"action":"2","button":"2","clickTimes":"2","clickType":"370","x":"10","y":"20"})"},
        {hong::PointerTap, R"({"action":"2","button":"5","clickTimes":"1","clickType":"371","varX":"a","varY":"b"})"},
        {hong::PointerTap, R"({"action":"2","button":"4","clickTimes":"1","clickType":"372"})"},
        {hong::MousePress, R"({"action":"3","button":"6"})"},
        {hong::MouseUp, R"({"action":"4","button":"2"})"},
        {hong::KeyUp, R"({"action":"7","pressAltKey":"-1","pressCtrlKey":"163","pressKey":"13","pressShiftKey":"-1","pressWinKey":"-1"})"},
        {hong::TextInput, "{\"action\":\"8\",\"inputText\":\" 两行\\n文字 \"}"},
        {hong::While, R"({"action":"11","times":"-1"})"},
        {hong::While, R"({"action":"11","times":"0"})"},
        {hong::MsgBox, R"({"action":"21","msgBoxText":"完成了"})"},
        {hong::MouseWheelScroll, R"({"action":"23","scrollDirection":"386","scrollStep":"4"})"},
    };
    for (const auto& s : stored) {
        SCOPED_TRACE(s.json);
        const std::unique_ptr<HongObj> command(
            commandObjectFromJson(QJsonDocument::fromJson(QByteArray(s.json)).object()));
        ASSERT_NE(command, nullptr);
        m_dialog.showForm(s.kind, "修改指令", "script");
        m_dialog.fillFrom(s.kind, command.get());
        EXPECT_EQ(m_dialog.form(s.kind)->validate(), "");
        const std::unique_ptr<HongObj> again(m_dialog.createCommand(s.kind));
        EXPECT_EQ(compactJson(again.get()), QString::fromUtf8(s.json));
    }
}

TEST_F(BasicForms, FillingShowsTheInputsOfTheStoredChoice)
{
    auto* move = show<MoveToWT>(hong::MoveTo);
    m_dialog.show();
    const std::unique_ptr<HongObj> toVariables(commandObjectFromJson(
        QJsonDocument::fromJson(R"({"action":"0","moveToType":"371","varX":"px","varY":"py"})").object()));
    m_dialog.fillFrom(hong::MoveTo, toVariables.get());
    EXPECT_FALSE(move->showsCoordinates());
    EXPECT_TRUE(move->varXEdit()->isVisible());

    auto* loop = show<WhileWT>(hong::While);
    const std::unique_ptr<HongObj> counted(
        commandObjectFromJson(QJsonDocument::fromJson(R"({"action":"11","times":"3"})").object()));
    m_dialog.fillFrom(hong::While, counted.get());
    EXPECT_TRUE(loop->showsCount());
    EXPECT_EQ(loop->countEdit()->text(), "3");

    auto* tap = show<PointerTapWT>(hong::PointerTap);
    tap->timesCom()->setCurrentIndex(1);
    const std::unique_ptr<HongObj> triple(commandObjectFromJson(
        QJsonDocument::fromJson(R"({"action":"2","button":"1","clickTimes":"3","clickType":"372"})").object()));
    m_dialog.fillFrom(hong::PointerTap, triple.get());
    EXPECT_EQ(tap->timesCom()->currentText(), "双击") << "another count leaves the combo as it was";

    auto* wait = show<WaitingWT>(hong::Waiting);
    const std::unique_ptr<HongObj> waiting(
        commandObjectFromJson(QJsonDocument::fromJson(R"({"action":"1","waitMSecs":"1250"})").object()));
    m_dialog.fillFrom(hong::Waiting, waiting.get());
    EXPECT_EQ(wait->secondsEdit()->text(), "1.25");
}

// A key command with several modifiers shows one of them, the first in the
// order Alt, Windows, Ctrl, Shift.
TEST_F(BasicForms, TheKeyFormShowsTheKeyAndOneModifier)
{
    const struct {
        const char* modifiers;
        const char* checked;
        int alt, win, ctrl, shift;
    } cases[] = {
        {R"("pressAltKey":"164","pressCtrlKey":"162","pressShiftKey":"161","pressWinKey":"92")", "左Alt", 164, -1, -1, -1},
        {R"("pressAltKey":"-1","pressCtrlKey":"163","pressShiftKey":"160","pressWinKey":"92")", "右Win", -1, 92, -1, -1},
        {R"("pressAltKey":"-1","pressCtrlKey":"163","pressShiftKey":"160","pressWinKey":"-1")", "右Ctrl", -1, -1, 163, -1},
        {R"("pressAltKey":"-1","pressCtrlKey":"-1","pressShiftKey":"160","pressWinKey":"-1")", "左Shift", -1, -1, -1, 160},
        {R"("pressAltKey":"-1","pressCtrlKey":"-1","pressShiftKey":"-1","pressWinKey":"-1")", "", -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modifiers);
        const QByteArray json = QByteArray(R"({"action":"5","pressKey":"65",)") + c.modifiers + "}";
        const std::unique_ptr<HongObj> command(commandObjectFromJson(QJsonDocument::fromJson(json).object()));
        ASSERT_NE(command, nullptr);
        auto* keys = show<KeyClickWT>(hong::KeyClick);
        m_dialog.fillFrom(hong::KeyClick, command.get());
        EXPECT_EQ(keys->key(), 65);
        EXPECT_EQ(keys->keyEdit()->text(), "A");
        QStringList checked;
        for (QCheckBox* box : keys->modifierBoxes()) {
            if (box->isChecked())
                checked << box->text();
        }
        EXPECT_EQ(checked.join(','), QString::fromUtf8(c.checked));
        EXPECT_EQ(keys->altKey(), c.alt);
        EXPECT_EQ(keys->winKey(), c.win);
        EXPECT_EQ(keys->ctrlKey(), c.ctrl);
        EXPECT_EQ(keys->shiftKey(), c.shift);
    }
}

TEST_F(BasicForms, TheTwoSidesOfAModifierExcludeEachOther)
{
    auto* keys = show<KeyClickWT>(hong::KeyPress);
    const QVector<QCheckBox*> boxes = keys->modifierBoxes();
    boxes[2]->click(); // 左Ctrl
    EXPECT_EQ(keys->ctrlKey(), 162);
    boxes[3]->click(); // 右Ctrl
    EXPECT_FALSE(boxes[2]->isChecked());
    EXPECT_TRUE(boxes[3]->isChecked());
    EXPECT_EQ(keys->ctrlKey(), 163);
    boxes[4]->click(); // 左Alt: another modifier, Ctrl stays
    EXPECT_EQ(keys->ctrlKey(), 163);
    EXPECT_EQ(keys->altKey(), 164);
    boxes[3]->click();
    EXPECT_EQ(keys->ctrlKey(), -1);
    EXPECT_EQ(keys->altKey(), 164);
}

// "选择按键" asks the key capture dialog; only a confirmed key is taken.
TEST_F(BasicForms, TheChosenKeyIsTakenFromTheKeyDialogWhenConfirmed)
{
    auto* keys = show<KeyClickWT>(hong::KeyClick);
    const struct {
        int pressed;
        bool confirm;
        int key;
        const char* shown;
    } cases[] = {{'B', true, 'B', "B"}, {0x70, false, 'B', "B"}, {0x70, true, 0x70, "F1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressed);
        bool asked = false;
        QTimer::singleShot(0, keys, [&] {
            auto* dialog = qobject_cast<KeyPressDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            asked = dialog->key() == keys->key();
            testsupport::feedKey(sim(), platform::WM_KEYDOWN, c.pressed);
            testsupport::feedKey(sim(), platform::WM_KEYUP, c.pressed);
            testsupport::waitUntil([&] { return dialog->key() == c.pressed; });
            (c.confirm ? dialog->okButton() : dialog->cancelButton())->click();
        });
        QTimer::singleShot(testsupport::kWaitMs, keys, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        keys->chooseKeyBtn()->click();
        EXPECT_TRUE(asked) << "the dialog starts from the form's key";
        EXPECT_EQ(keys->key(), c.key);
        EXPECT_EQ(keys->keyEdit()->text(), c.shown);
    }
}

TEST(WaitingSeconds, MillisecondsComeFromTheDecimalText)
{
    const struct {
        const char* text;
        int msecs;
    } cases[] = {
        {"0.05", 50}, {"1.005", 1005}, {"2.675", 2675}, {"0.0005", 0}, {"0.001", 1}, {"3", 3000},
        {"3.", 3000}, {".5", 500},     {"10000", 10000000}, {"", 0},   {"abc", 0},  {"1e3", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(secondsTextToMSecs(c.text), c.msecs) << c.text;
}

TEST_F(BasicForms, InputOutsideTheRangesCannotBeTyped)
{
    const auto acceptable = [](QLineEdit* edit, QString text) {
        int position = 0;
        return edit->validator()->validate(text, position) == QValidator::Acceptable;
    };
    QLineEdit* seconds = show<WaitingWT>(hong::Waiting)->secondsEdit();
    EXPECT_TRUE(acceptable(seconds, "1.234"));
    EXPECT_FALSE(acceptable(seconds, "1.2345"));
    EXPECT_FALSE(acceptable(seconds, "10001"));
    QLineEdit* x = show<MoveToWT>(hong::MoveTo)->xEdit();
    EXPECT_TRUE(acceptable(x, "10000"));
    EXPECT_FALSE(acceptable(x, "10001"));
    EXPECT_FALSE(acceptable(x, "-1"));
    QLineEdit* step = show<MouseWheelScrollWT>(hong::MouseWheelScroll)->stepEdit();
    EXPECT_FALSE(acceptable(step, "0"));
    EXPECT_TRUE(acceptable(step, "1"));
    QLineEdit* count = show<WhileWT>(hong::While)->countEdit();
    EXPECT_TRUE(acceptable(count, "100000000"));
    EXPECT_FALSE(acceptable(count, "100000001"));
}

// The position is picked through the editor's mouse hook; in window mode it
// counts from the target window's corner and stays inside the window.
TEST_F(BasicForms, ThePickedPositionIsRelativeToTheTargetWindowInWindowMode)
{
    const platform::WindowHandle window = sim().simWindows().addWindow(platform::WinRect{100, 200, 500, 600}, "目标", "Target");
    const struct {
        int mode;
        platform::WindowHandle target;
        QPoint release;
        QPoint written;
    } cases[] = {
        {WIN_MODE_SCREEN, window, {340, 470}, {340, 470}},
        {WIN_MODE_WINDOW, window, {340, 470}, {240, 270}},
        {WIN_MODE_WINDOW, window, {900, 50}, {400, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        setEditorWinMode(c.mode);
        editorWinInfo().setHandle(c.target);
        auto* move = show<MoveToWT>(hong::MoveTo);
        QTimer::singleShot(0, move, [this, c] {
            testsupport::feedMouse(sim(), platform::WM_MOUSEMOVE, c.release.x() - 5, c.release.y());
            testsupport::feedMouse(sim(), platform::WM_MOUSEMOVE, c.release.x(), c.release.y());
            testsupport::feedMouse(sim(), platform::WM_LBUTTONUP, c.release.x(), c.release.y());
        });
        QTimer::singleShot(testsupport::kWaitMs, move, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        move->getPosBtn()->click();
        EXPECT_EQ(QPoint(move->xEdit()->text().toInt(), move->yEdit()->text().toInt()), c.written);
        EXPECT_FALSE(move->mousePosWT()->isVisible());
        EXPECT_FALSE(isMouseHookInstalled(MouseHook::Hong)) << "the hook is removed after the pick";
    }
}

} // namespace
