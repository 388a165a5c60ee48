#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "support/qtprinters.h"
#include "support/screenguard.h"
#include "widgets/labelbtn.h"
#include "widgets/mycombobox.h"
#include "widgets/mydialog.h"
#include "widgets/mylineedit.h"
#include "widgets/mytable.h"
#include "widgets/notelabel.h"
#include "widgets/operbtn.h"
#include "widgets/operbtnbar.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct PresetCase {
    const char* name;
    QSize (*preset)();
    QSize normal;
    QSize small;
};

class PresetTest : public ::testing::TestWithParam<PresetCase> {
protected:
    testsupport::ScreenGuard m_guard;
};

TEST_P(PresetTest, FollowsTheScreenClass)
{
    const PresetCase& c = GetParam();
    MyContext::setScreenClass(1920, 1080, 96.0);
    EXPECT_EQ(c.preset(), c.normal);
    MyContext::setScreenClass(1366, 768, 96.0);
    EXPECT_EQ(c.preset(), c.small);
    // 1680 x 889 is still a small screen: the height is below 890.
    MyContext::setScreenClass(1680, 889, 96.0);
    EXPECT_EQ(c.preset(), c.small);
}

INSTANTIATE_TEST_SUITE_P(TellingRows, PresetTest,
    ::testing::Values(
        PresetCase{"mainWindow", &SizePresets::mainWindow, QSize(1100, 800), QSize(950, 680)},
        PresetCase{"operBtn", &SizePresets::operBtn, QSize(120, 45), QSize(100, 35)},
        PresetCase{"toolBtn", &SizePresets::toolBtn, QSize(150, 90), QSize(115, 70)},
        PresetCase{"toolBtnIcon", &SizePresets::toolBtnIcon, QSize(36, 36), QSize(24, 24)},
        PresetCase{"gridRowHeight", &SizePresets::gridRowHeight, QSize(0, 60), QSize(0, 45)}),
    [](const ::testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

TEST(PresetSizesTest, EveryCompactPresetFitsInsideItsNormalOne)
{
    testsupport::ScreenGuard guard;
    const std::vector<QSize (*)()> presets = {
        &SizePresets::mainWindow, &SizePresets::titleBar, &SizePresets::titleIcon, &SizePresets::titleBtn,
        &SizePresets::titleBtnIcon, &SizePresets::toolBtn, &SizePresets::toolBtnIcon, &SizePresets::bottomBar,
        &SizePresets::operBtn, &SizePresets::operBtnIcon, &SizePresets::gridRowHeight, &SizePresets::tableHeader,
        &SizePresets::tableRow, &SizePresets::listCheckColumn, &SizePresets::listNameColumn,
        &SizePresets::listStatusColumn, &SizePresets::centreNumberColumn, &SizePresets::centreNameColumn,
        &SizePresets::centreUploaderColumn, &SizePresets::myDialog, &SizePresets::textDialog,
        &SizePresets::keyPressDialog, &SizePresets::getHWNDWinDialog, &SizePresets::crosshair,
        &SizePresets::hongDialog, &SizePresets::addCommandDialog, &SizePresets::addAreaDialog,
        &SizePresets::recordDialog, &SizePresets::inputTimeDialog, &SizePresets::imgShowWT,
        &SizePresets::helpWT, &SizePresets::scriptHelpWT};
    for (size_t i = 0; i < presets.size(); ++i) {
        MyContext::setScreenClass(1920, 1080, 96.0);
        const QSize normal = presets[i]();
        MyContext::setScreenClass(1366, 768, 96.0);
        const QSize small = presets[i]();
        EXPECT_LE(small.width(), normal.width()) << "preset " << i;
        EXPECT_LE(small.height(), normal.height()) << "preset " << i;
        EXPECT_TRUE(normal.width() > 0 || normal.height() > 0) << "preset " << i;
        // A compact dialog must still fit the smallest screen we support.
        EXPECT_LE(small.width(), 1366) << "preset " << i;
        EXPECT_LE(small.height(), 768) << "preset " << i;
    }
}

TEST(StyledWidgetTest, ControlsTakeTheStandardSizeOfTheScreenClass)
{
    testsupport::ScreenGuard guard;
    for (const QSize& screen : {QSize(1920, 1080), QSize(1366, 768)}) {
        MyContext::setScreenClass(screen.width(), screen.height(), 96.0);
        const int height = SizePresets::operBtn().height();
        MyComboBox combo;
        MyLineEdit edit;
        OperBtn button(QIcon(), "开始连点");
        EXPECT_EQ(combo.height(), height) << screen.width();
        EXPECT_EQ(edit.height(), height) << screen.width();
        EXPECT_EQ(button.size(), SizePresets::operBtn()) << screen.width();
        EXPECT_EQ(combo.objectName(), "itemDelegate");
        EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);

        // A longer text widens the button instead of being cut off.
        QPixmap square(button.iconSize());
        square.fill(Qt::white);
        button.setIcon(QIcon(square));
        button.setText("开始连点(Scroll Lock)");
        const int textWidth = button.fontMetrics().horizontalAdvance(button.text());
        EXPECT_GE(button.sizeHint().width(), textWidth + button.iconSize().width()) << screen.width();
        EXPECT_EQ(button.sizeHint().height(), height) << screen.width();
    }
}

TEST(StyledWidgetTest, OperBtnBarKeepsItsButtonsInOrder)
{
    OperBtnBar bar;
    OperBtn* first = bar.addButton(QIcon(), "开始录制(F8)");
    OperBtn* second = bar.addButton(QIcon(), "导入脚本");
    bar.resize(800, 60);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    EXPECT_EQ(first->text(), "开始录制(F8)");
    EXPECT_LT(first->x(), second->x());
    EXPECT_EQ(first->parentWidget(), &bar);
}

TEST(MyDialogTest, ShowingANoticeDoesNotBlockTheCaller)
{
    QWidget page;
    page.show();
    // The statement after showNotice runs while the notice is still open: a
    // blocking exec() would not return before the notice is closed.
    QPointer<MyDialog> notice = MyDialog::showNotice("请选择连点区域！", &page);
    ASSERT_FALSE(notice.isNull());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), "请选择连点区域！");
    EXPECT_EQ(notice->windowTitle(), "提示");
    // Modal for the user: the page behind it takes no input.
    EXPECT_TRUE(notice->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), notice.data());

    QTest::mouseClick(notice->okButton(), Qt::LeftButton);
    EXPECT_FALSE(notice->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(notice.isNull()) << "a closed notice deletes itself";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MyDialogTest, ClosingByTheWindowDeletesItToo)
{
    QPointer<MyDialog> notice = MyDialog::showNotice("删除失败！", nullptr);
    notice->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(notice.isNull());
}

class MyTableTest : public ::testing::Test {
protected:
    MyTableTest()
        : m_table(3, 4)
    {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                m_table.setItem(row, column, new QTableWidgetItem(QString("r%1c%2").arg(row).arg(column)));
        m_table.resize(600, 400);
        m_table.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_table));
    }

    QPoint cellCentre(int row, int column)
    {
        return m_table.visualRect(m_table.model()->index(row, column)).center();
    }

    MyTable m_table;
};

TEST_F(MyTableTest, DoubleClickAndTypingDoNotEditACell)
{
    QWidget* viewport = m_table.viewport();
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, cellCentre(1, 2));
    EXPECT_TRUE(m_table.viewport()->findChildren<QLineEdit*>().isEmpty()) << "an editor opened";
    QTest::keyClicks(&m_table, "xyz");
    QTest::keyClick(&m_table, Qt::Key_F2);
    EXPECT_TRUE(m_table.viewport()->findChildren<QLineEdit*>().isEmpty()) << "an editor opened";
    EXPECT_EQ(m_table.item(1, 2)->text(), "r1c2");
}

TEST_F(MyTableTest, AClickSelectsTheWholeRowAndOnlyThatRow)
{
    QWidget* viewport = m_table.viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, cellCentre(0, 1));
    QModelIndexList selected = m_table.selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 4);
    for (const QModelIndex& index : selected)
        EXPECT_EQ(index.row(), 0);

    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, cellCentre(2, 3));
    selected = m_table.selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 4) << "single selection even with Ctrl held";
    for (const QModelIndex& index : selected)
        EXPECT_EQ(index.row(), 2);
}

TEST_F(MyTableTest, HeaderOnlyLabelsTheColumns)
{
    EXPECT_FALSE(m_table.verticalHeader()->isVisible());
    EXPECT_FALSE(m_table.horizontalHeader()->sectionsClickable());
    EXPECT_TRUE(m_table.horizontalHeader()->stretchLastSection());
}

TEST(ClickableLabelTest, EveryPressIsReported)
{
    NoteLabel note("什么是后台连点？");
    LabelBtn link("官网地址：");
    QSignalSpy noteSpy(&note, &NoteLabel::clicked);
    QSignalSpy linkSpy(&link, &LabelBtn::clicked);
    for (int i = 0; i < 3; ++i) {
        QTest::mousePress(&note, i == 1 ? Qt::RightButton : Qt::LeftButton);
        QTest::mouseRelease(&note, i == 1 ? Qt::RightButton : Qt::LeftButton);
        QTest::mousePress(&link, Qt::LeftButton);
        QTest::mouseRelease(&link, Qt::LeftButton);
    }
    EXPECT_EQ(noteSpy.count(), 3);
    EXPECT_EQ(linkSpy.count(), 3);
}

TEST(ClickableLabelTest, LinkIsUnderlinedOnlyWhileThePointerIsOverIt)
{
    LabelBtn link("官网地址：");
    EXPECT_FALSE(link.isUnderlined());
    EXPECT_TRUE(link.styleSheet().contains("white"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&link, &enter);
    EXPECT_TRUE(link.isUnderlined());
    EXPECT_TRUE(link.styleSheet().contains("border-bottom:2px solid red"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    EXPECT_FALSE(link.isUnderlined());
    EXPECT_TRUE(link.styleSheet().contains("border-bottom:2px solid white"));
}

} // namespace
