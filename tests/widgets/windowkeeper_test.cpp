#include "support/qtprinters.h"
#include "widgets/windowkeeper.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window made for a screen larger than this one: its content either
// shrinks (a text edit) or keeps its size (a picture of fixed size).
struct OversizeCase {
    const char* name;
    bool contentShrinks;
};

class WindowKeeperTest : public ::testing::TestWithParam<OversizeCase> {
protected:
    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    WindowKeeper m_keeper;
};

TEST_P(WindowKeeperTest, AWindowLargerThanTheScreenShrinksAndScrollsWhatCannotShrink)
{
    const OversizeCase& c = GetParam();
    const QSize made = available().size() + QSize(300, 200);
    QDialog window(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(&window);
    QWidget* content = nullptr;
    if (c.contentShrinks) {
        content = new QTextEdit(&window);
    } else {
        content = new QLabel("图片", &window);
        content->setFixedSize(made - QSize(40, 40));
    }
    layout->addWidget(content);
    window.setFixedSize(made);
    window.move(available().topLeft() + QPoint(-50, -80));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_TRUE(available().contains(window.frameGeometry()));
    const auto* scroll = window.findChild<QScrollArea*>();
    EXPECT_EQ(scroll != nullptr, !c.contentShrinks);
    if (!c.contentShrinks) {
        EXPECT_EQ(content->size(), made - QSize(40, 40)) << "the content keeps its size";
        EXPECT_TRUE(scroll->isAncestorOf(content));
    }
}

INSTANTIATE_TEST_SUITE_P(Contents, WindowKeeperTest,
                         ::testing::Values(OversizeCase{"shrinking", true}, OversizeCase{"fixed", false}),
                         [](const ::testing::TestParamInfo<OversizeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(WindowKeeperPolicy, LooksAfterOnlyTheWindowsThatAWindowManagerPlaces)
{
    QWidget plain;
    QDialog dialog;
    QWidget child(&plain);
    QWidget popup(nullptr, Qt::Popup);
    QWidget overlay(nullptr, Qt::Window | Qt::X11BypassWindowManagerHint);
    EXPECT_TRUE(WindowKeeper::looksAfter(&plain));
    EXPECT_TRUE(WindowKeeper::looksAfter(&dialog));
    EXPECT_FALSE(WindowKeeper::looksAfter(&child));
    EXPECT_FALSE(WindowKeeper::looksAfter(&popup));
    EXPECT_FALSE(WindowKeeper::looksAfter(&overlay));
}

} // namespace
