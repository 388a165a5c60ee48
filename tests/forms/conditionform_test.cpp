// The condition form, the run-settings dialog and the command help.

#include "commands/commandjson.h"
#include "commands/commandstate.h"
#include "commands/hongcodes.h"
#include "commands/hongobj.h"
#include "commands/ifobj.h"
#include "forms/addcommanddialog.h"
#include "forms/getmouseposwt.h"
#include "forms/helpwt.h"
#include "forms/ifwt.h"
#include "forms/inputtimedialog.h"
#include "formtest.h"
#include "widgets/mycombobox.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// The help pictures are a resource library of their own.
static void initHelpPictures()
{
    Q_INIT_RESOURCE(helppictures);
}

namespace {

using formtest::takeNotices;

QString compactJson(const HongObj* command)
{
    return QString::fromUtf8(QJsonDocument(commandToJson(command)).toJson(QJsonDocument::Compact));
}

QComboBox* variableCom(QWidget* row)
{
    return row->findChild<QComboBox*>("firstComb");
}

QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

class ConditionForm : public formtest::FormTest {
protected:
    IfWT* showIf()
    {
        m_dialog.showForm(hong::If, "添加指令", "script");
        m_dialog.show();
        return m_dialog.form<IfWT>(hong::If);
    }

    // Fills a row: the variable by its text, the operator by its data.
    static void setRow(QWidget* row, const QString& var, int oper, const QString& value)
    {
        QComboBox* variable = variableCom(row);
        variable->setCurrentIndex(variable->findText(var));
        QComboBox* operators = row->findChild<QComboBox*>("secComb");
        operators->setCurrentIndex(operators->findData(oper));
        row->findChild<QLineEdit*>("thirdEdit")->setText(value);
    }

    AddCommandDialog m_dialog;
};

TEST_F(ConditionForm, ANewConditionShowsOneEmptyRowOfTheRegisteredVariables)
{
    registerVariable("px");
    registerVariable("py");
    IfWT* form = showIf();
    EXPECT_EQ(form->relation(), hong::RelationAnd);
    const QList<QWidget*> rows = form->conditionRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(itemsOf(variableCom(rows[0])), (QStringList{"变量", "px", "py"}));
    const auto* operators = rows[0]->findChild<QComboBox*>("secComb");
    EXPECT_EQ(itemsOf(operators),
              (QStringList{"等于", "不等于", "大于", "大于等于", "小于", "小于等于", "等于True", "等于False"}));
    QList<int> codes;
    for (int i = 0; i < operators->count(); ++i)
        codes << operators->itemData(i).toInt();
    EXPECT_EQ(codes, (QList<int>{304, 307, 300, 301, 302, 303, 305, 306}));
    EXPECT_EQ(rows[0]->findChild<QLineEdit*>("thirdEdit")->placeholderText(), "值");
    EXPECT_EQ(form->validate(), "所有条件都需要选择变量！");
}

TEST_F(ConditionForm, ValidationAndTheCommandFollowTheRowsInOrder)
{
    registerVariable("px");
    registerVariable("rate");
    IfWT* form = showIf();
    form->relationCom()->setCurrentIndex(1);
    form->addConBtn()->click();
    QList<QWidget*> rows = form->conditionRows();
    ASSERT_EQ(rows.size(), 2);
    setRow(rows[0], "rate", hong::OperGreaterEqual, "");
    EXPECT_EQ(form->validate(), "所有条件都需要选择变量！");
    setRow(rows[1], "px", hong::OperLess, " 300 ");
    EXPECT_EQ(form->validate(), "所有的比较值都需要输入！");
    setRow(rows[0], "rate", hong::OperGreaterEqual, "80");
    EXPECT_EQ(form->validate(), "");

    const std::unique_ptr<HongObj> command(m_dialog.createCommand(hong::If));
    const auto* condition = qobject_cast<const IfObj*>(command.get());
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->relation(), hong::RelationOr);
    ASSERT_EQ(condition->conditions().size(), 2);
    EXPECT_EQ(condition->conditions()[0].var, "rate");
    EXPECT_EQ(condition->conditions()[0].oper, hong::OperGreaterEqual);
    EXPECT_EQ(condition->conditions()[0].value, "80");
    EXPECT_EQ(condition->conditions()[1].var, "px");
    EXPECT_EQ(condition->conditions()[1].oper, hong::OperLess);
    EXPECT_EQ(condition->conditions()[1].value, " 300 ") << "the value is taken as typed";

    // Shown again for a change, the command's rows come back as they were.
    form = showIf();
    m_dialog.fillFrom(hong::If, command.get());
    const std::unique_ptr<HongObj> again(m_dialog.createCommand(hong::If));
    EXPECT_EQ(compactJson(again.get()), compactJson(command.get()));
}

TEST_F(ConditionForm, DeletingTheOnlyRowLeavesNothingToAccept)
{
    IfWT* form = showIf();
    QList<QWidget*> rows = form->conditionRows();
    ASSERT_EQ(rows.size(), 1);
    rows[0]->findChild<QPushButton*>("delConBtn")->click();
    EXPECT_TRUE(form->conditionRows().isEmpty());
    m_dialog.okButton()->click();
    EXPECT_EQ(takeNotices(), QStringList{"请添加条件表达式"});
    EXPECT_TRUE(m_dialog.isVisible());

    form->addConBtn()->click();
    form->addConBtn()->click();
    rows = form->conditionRows();
    ASSERT_EQ(rows.size(), 2);
    rows[0]->findChild<QLineEdit*>("thirdEdit")->setText("first");
    rows[1]->findChild<QPushButton*>("delConBtn")->click();
    rows = form->conditionRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]->findChild<QLineEdit*>("thirdEdit")->text(), "first") << "the pressed row goes";
}

// Names created by commands added since the form was last used are offered.
TEST_F(ConditionForm, RowsAreRefreshedWhenTheFormIsShown)
{
    IfWT* form = showIf();
    EXPECT_EQ(itemsOf(variableCom(form->conditionRows()[0])), QStringList{"变量"});

    m_dialog.showForm(hong::GetMousePos, "添加指令", "script");
    auto* position = m_dialog.form<GetMousePosWT>(hong::GetMousePos);
    position->varXEdit()->setText("mx");
    position->varYEdit()->setText("my");
    const std::unique_ptr<HongObj> created(m_dialog.createCommand(hong::GetMousePos));

    form = showIf();
    EXPECT_EQ(itemsOf(variableCom(form->conditionRows()[0])), (QStringList{"变量", "mx", "my"}));
    registerVariable("late");
    form->addConBtn()->click();
    EXPECT_EQ(itemsOf(variableCom(form->conditionRows()[1])), (QStringList{"变量", "mx", "my", "late"}));
}

TEST_F(ConditionForm, AConditionOnADeletedVariableShowsNoVariable)
{
    registerVariable("kept");
    IfWT* form = showIf();
    const std::unique_ptr<HongObj> command(commandObjectFromJson(
        QJsonDocument::fromJson(R"({"action":"12","relation":"361","conditions":[)"
                                R"({"var":"gone","oper":"300","resultType":"0","value":"1"},)"
                                R"({"var":"kept","oper":"306","resultType":"0","value":"x"}]})")
            .object()));
    ASSERT_NE(command, nullptr);
    m_dialog.fillFrom(hong::If, command.get());
    const QList<QWidget*> rows = form->conditionRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(form->relation(), hong::RelationOr);
    EXPECT_EQ(variableCom(rows[0])->currentText(), "变量");
    EXPECT_EQ(variableCom(rows[1])->currentText(), "kept");
    EXPECT_EQ(rows[1]->findChild<QComboBox*>("secComb")->currentText(), "等于False");
    // Hidden and shown again while changing this command keeps its rows.
    form->hide();
    form->show();
    EXPECT_EQ(variableCom(rows[1])->currentText(), "kept");
    m_dialog.okButton()->click();
    EXPECT_EQ(takeNotices(), QStringList{"所有条件都需要选择变量！"});
}

struct TimeCase {
    const char* times;
    const char* split;
    const char* notice; // "" when accepted
};

class RunSettings : public formtest::FormTest {};

TEST_F(RunSettings, BothValuesAreNeededAndReturnConfirms)
{
    const TimeCase cases[] = {
        {"", "", "请输入执行次数！"},
        {"", "5", "请输入执行次数！"},
        {"3", "", "请输入间隔时间！"},
        {"3", "0", ""},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(std::string(c.times) + "/" + c.split);
        InputTimeDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), "提示");
        dialog.show();
        dialog.timesEdit()->setText(c.times);
        dialog.splitEdit()->setText(c.split);
        dialog.splitEdit()->setFocus();
        QTest::keyClick(dialog.splitEdit(), Qt::Key_Return);
        const QStringList notices = takeNotices();
        if (QByteArray(c.notice).isEmpty()) {
            EXPECT_TRUE(notices.isEmpty());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_FALSE(dialog.isVisible());
        } else {
            EXPECT_EQ(notices, QStringList{QString::fromUtf8(c.notice)});
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        }
    }

    InputTimeDialog dialog;
    dialog.show();
    QTest::keyClick(dialog.timesEdit(), Qt::Key_Enter);
    EXPECT_EQ(takeNotices(), QStringList{"请输入执行次数！"}) << "Enter confirms as Return does";
    dialog.cancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(RunSettings, ValuesOutOfRangeAreRefusedWithTheRange)
{
    const char* const times = "执行次数须是1到100000之间的整数！";
    const char* const split = "间隔时间须是0到100000之间的整数（秒）！";
    const TimeCase cases[] = {
        {"0", "0", times},    {"-5", "0", times},     {"100001", "0", times}, {"99999999999", "0", times},
        {"3", "-1", split},   {"3", "100001", split}, {"1", "0", ""},         {"100000", "100000", ""},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(std::string(c.times) + "/" + c.split);
        InputTimeDialog dialog;
        dialog.show();
        // Typed as the user types them, so that the edits keep a minus sign.
        QTest::keyClicks(dialog.timesEdit(), c.times);
        QTest::keyClicks(dialog.splitEdit(), c.split);
        EXPECT_EQ(dialog.timesEdit()->text().startsWith('-'), QByteArray(c.times).startsWith('-'));
        QTest::keyClick(dialog.splitEdit(), Qt::Key_Return);
        const QStringList notices = takeNotices();
        if (QByteArray(c.notice).isEmpty()) {
            EXPECT_TRUE(notices.isEmpty()) << notices.join('|').toStdString();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        } else {
            EXPECT_EQ(notices, QStringList{QString::fromUtf8(c.notice)});
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        }
    }
}

class CommandHelpTest : public formtest::FormTest {
protected:
    CommandHelpTest() { initHelpPictures(); }
};

TEST_F(CommandHelpTest, EveryKindWithSettingsHasAPictureTheOthersAText)
{
    const int withPicture[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 18, 19, 21, 23};
    for (int kind : withPicture) {
        SCOPED_TRACE(kind);
        HelpWT help(kind);
        ASSERT_TRUE(help.showsPicture());
        const QPixmap picture = help.contentLabel()->pixmap(Qt::ReturnByValue);
        EXPECT_GE(picture.width(), 600) << "legible: drawn at the size it is shown";
        EXPECT_LE(picture.width(), help.width());
        EXPECT_LE(picture.height(), help.height());
    }
    for (int kind : {hong::WhileBreak, hong::OSExit}) {
        HelpWT help(kind);
        EXPECT_FALSE(help.showsPicture());
        EXPECT_TRUE(help.contentLabel()->text().startsWith(kind == hong::OSExit ? "退出脚本" : "跳出循环"));
    }
}

TEST_F(CommandHelpTest, TheHelpButtonShowsTheCurrentKindsHelp)
{
    AddCommandDialog dialog;
    dialog.showForm(hong::SearchImg, "添加指令", "script");
    dialog.show();
    bool shown = false;
    QTimer::singleShot(0, &dialog, [&shown] {
        if (auto* help = qobject_cast<HelpWT*>(QApplication::activeModalWidget())) {
            shown = help->showsPicture() && help->windowTitle() == "使用帮助";
            help->close();
        }
    });
    dialog.helpBtn()->click();
    EXPECT_TRUE(shown);
}

} // namespace
