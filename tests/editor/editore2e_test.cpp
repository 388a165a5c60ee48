// The macro editor end to end on a private X server with openbox: the macro
// list page in this process, the user played by xdotool from a thread of its
// own (real presses, motions and releases, so that Qt's own drag and drop
// carries the commands from the palette into the tree), and the saved script
// run by tarnwick-run while an independent client counts its clicks.

#include "commands/hongcodes.h"
#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "editor/dragdroptreewt.h"
#include "editor/hongdialog.h"
#include "editor/hongdialogcommandwt.h"
#include "forms/addcommanddialog.h"
#include "forms/pointertapwt.h"
#include "forms/whilewt.h"
#include "hooks/globalhooks.h"
#include "library/mousehongwt.h"
#include "support/editordriver.h"
#include "support/openboxguard.h"
#include "support/probeprocess.h"
#include "support/runcommand.h"
#include "support/userdriver.h"
#include "support/waits.h"
#include "editor/hongdialogtoolbar.h"
#include "treedescription.h"
#include "widgets/mycombobox.h"
#include "widgets/mytable.h"
#include "widgets/operbtn.h"
#include "widgets/windowkeeper.h"
#include "xtools.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

static void initResources()
{
    Q_INIT_RESOURCE(tarnwick);
    Q_INIT_RESOURCE(helppictures);
}

namespace {

using namespace userdriver;
using editordriver::dragCommand;

class EditorE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initResources();
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(m_openbox.running()) << m_openbox.error().toStdString();
        MyContext::initDataFolders(m_root.path(), m_root.path());
        MyContext::setScreenClass(1920, 1080, 96.0);
        m_page = std::make_unique<MouseHongWT>();
        m_page->resize(1000, 650);
        m_page->move(0, 0);
        m_page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
        const quint64 id = m_page->winId();
        ASSERT_TRUE(waitUntil([id] { return isViewable(id); }));
    }

    void TearDown() override
    {
        m_page.reset();
        removeKeyHook(KeyHook::Hong);
        if (isMouseHookInstalled(MouseHook::Hong))
            removeMouseHook(MouseHook::Hong);
    }

    // The user's steps; each waits for what the user would see before the
    // next. They run on the user's thread.

    void confirmForm(AddCommandDialog* form)
    {
        clickWidget(form->okButton());
        ASSERT_TRUE(uiHolds([form] { return !form->isVisible(); })) << "the form did not take its values";
    }

    QString describeTree(HongDialog* editor)
    {
        return onUi([editor] { return editortest::describe(*editor->treeModel()); });
    }

    QTemporaryDir m_root;
    testsupport::OpenboxGuard m_openbox;
    // The page stands alone here; the main window keeps the windows so in
    // the program.
    WindowKeeper m_keeper;
    std::unique_ptr<MouseHongWT> m_page;
    editordriver::DragWatch* m_watch = nullptr;
};

// The counted presses of the probe: "x y" of each press of the left button.
QStringList pressesOf(const QStringList& lines)
{
    QStringList presses;
    for (const QString& line : lines) {
        const QStringList parts = line.split(' ');
        if (parts.value(0) == "press" && parts.value(1) == "1")
            presses << parts.value(2) + " " + parts.value(3);
    }
    return presses;
}

TEST_F(EditorE2ETest, AScriptBuiltByDraggingCommandsClicksWhereItsFormsSaid)
{
    QString scriptName;
    playUser([&] {
        testsupport::ProbeProcess probe(QStringLiteral(TARNWICK_XPROBE),
                                        {"--geometry", "300x300+1560+700", "--title", "editor clicks"});
        const QRegularExpressionMatch ready = probe.waitForLine(QRegularExpression("^ready (\\d+) "));
        ASSERT_TRUE(ready.hasMatch());
        const xtools::WindowInfo target = xtools::windowInfo(ready.captured(1).toULongLong());
        ASSERT_TRUE(target.found);
        const QPoint inside(target.x + target.border, target.y + target.border);
        const QPoint once = inside + QPoint(60, 70);
        const QPoint thrice = inside + QPoint(210, 160);

        QPushButton* create = onUi([this] {
            for (QPushButton* button : m_page->findChildren<QPushButton*>()) {
                if (button->text() == "创建鼠标宏")
                    return button;
            }
            return static_cast<QPushButton*>(nullptr);
        });
        ASSERT_NE(create, nullptr);
        clickWidget(create);
        HongDialog* editor = modalDialog<HongDialog>();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(uiHolds([editor] { return editor->isActiveWindow(); }));
        scriptName = onUi([editor] { return editor->scriptName(); });
        m_watch = editordriver::watchDrags(editor);
        const auto belowEveryRow = [editor] {
            return onUi([editor] {
                QWidget* viewport = editor->tree()->viewport();
                return QPoint(80, viewport->height() - 20);
            });
        };

        // A click at a point typed into its form.
        dragCommand(editor, m_watch, "鼠标点击", belowEveryRow());
        auto* form = modalDialog<AddCommandDialog>();
        ASSERT_NE(form, nullptr);
        auto* tap = onUi([form] { return form->form<PointerTapWT>(form->kind()); });
        ASSERT_NE(tap, nullptr) << "the form of another command opened";
        chooseInCombo(tap->typeCom(), onUi([tap] { return tap->typeCom()->findData(hong::PosFixed); }));
        typeInto(tap->xEdit(), QString::number(once.x()));
        typeInto(tap->yEdit(), QString::number(once.y()));
        confirmForm(form);
        ASSERT_TRUE(waitUntil([&] { return describeTree(editor) == "2"; })) << describeTree(editor).toStdString();

        // A loop of three rounds below it, then a click dropped onto the loop.
        dragCommand(editor, m_watch, "循环", belowEveryRow());
        form = modalDialog<AddCommandDialog>();
        ASSERT_NE(form, nullptr);
        auto* loop = onUi([form] { return form->form<WhileWT>(form->kind()); });
        ASSERT_NE(loop, nullptr) << "the form of another command opened";
        chooseInCombo(loop->timesCom(), 1);
        typeInto(loop->countEdit(), "3");
        confirmForm(form);
        ASSERT_TRUE(waitUntil([&] { return describeTree(editor) == "2 11 16"; })) << describeTree(editor).toStdString();

        const QPoint loopRow = onUi([editor] {
            return editor->tree()->visualRect(editor->treeModel()->index(1, 0)).center();
        });
        dragCommand(editor, m_watch, "鼠标点击", loopRow);
        form = modalDialog<AddCommandDialog>();
        ASSERT_NE(form, nullptr);
        tap = onUi([form] { return form->form<PointerTapWT>(form->kind()); });
        ASSERT_NE(tap, nullptr) << "the form of another command opened";
        chooseInCombo(tap->typeCom(), onUi([tap] { return tap->typeCom()->findData(hong::PosFixed); }));
        typeInto(tap->xEdit(), QString::number(thrice.x()));
        typeInto(tap->yEdit(), QString::number(thrice.y()));
        confirmForm(form);
        ASSERT_TRUE(waitUntil([&] { return describeTree(editor) == "2 11[2] 16"; }))
            << describeTree(editor).toStdString();

        clickWidget(onUi([editor] { return static_cast<QWidget*>(editor->toolbar()->saveBtn()); }));
        ASSERT_TRUE(uiHolds([] { return QApplication::activeModalWidget() == nullptr; })) << "the editor stays open";
        ASSERT_TRUE(probe.takeAll().filter(QRegularExpression("^press ")).isEmpty())
            << "the user's own clicks went elsewhere";

        for (const QString& file : {macroTreeFile(scriptName), macroDefaultFile(scriptName),
                                    macroSettingsFile(scriptName)})
            ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();

        const testsupport::CommandResult run =
            testsupport::runCommand(QStringLiteral(TARNWICK_RUN), {macroDefaultFile(scriptName)});
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QStringList lines;
        const auto releases = [&lines] { return lines.filter(QRegularExpression("^release 1 ")).size(); };
        EXPECT_TRUE(waitUntil([&] {
            lines += probe.takeAll();
            return releases() >= 4;
        })) << lines.join(" | ").toStdString();
        lines += probe.takeAll();
        const QString first = QString("%1 %2").arg(once.x() - inside.x()).arg(once.y() - inside.y());
        const QString loopClick = QString("%1 %2").arg(thrice.x() - inside.x()).arg(thrice.y() - inside.y());
        EXPECT_EQ(pressesOf(lines), QStringList({first, loopClick, loopClick, loopClick}));
        EXPECT_EQ(releases(), 4);
    });

    // The page lists the saved script.
    bool listed = false;
    for (int row = 0; row < m_page->table()->rowCount(); ++row)
        listed = listed || m_page->scriptName(row) == scriptName;
    EXPECT_TRUE(listed) << scriptName.toStdString();
}

} // namespace
