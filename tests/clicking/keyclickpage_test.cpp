#include "clicking/keyclickmainwt.h"
#include "hooks/globalhooks.h"
#include "keycapture/keypressdialog.h"
#include "pagetest.h"
#include "widgets/mycombobox.h"
#include "widgets/mylineedit.h"
#include "widgets/operbtn.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QLabel>
#include <QTest>

using namespace platform;
using Kind = SimEvent::Kind;

static void initIcons()
{
    Q_INIT_RESOURCE(tarnwick);
}

namespace {

constexpr int kA = 0x41;

class KeyClickPageTest : public PageTest {
protected:
    KeyClickPageTest()
    {
        initIcons();
        m_page.show();
    }

    QCheckBox* box(const QString& text)
    {
        for (QCheckBox* b : m_page.modifierBoxes()) {
            if (b->text() == text)
                return b;
        }
        ADD_FAILURE() << "no box " << text.toStdString();
        return nullptr;
    }

    // Chooses the key by typing it into the capture dialog.
    void chooseKey(int vk)
    {
        whenModal(&m_page, [this, vk](QWidget* modal) {
            auto* dialog = qobject_cast<KeyPressDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            pressKey(vk);
            dialog->ok();
        });
        QTest::mouseClick(m_page.chooseKeyBtn(), Qt::LeftButton);
    }

    KeyClickMainWT m_page;
};

TEST_F(KeyClickPageTest, StartsWithTheDefaults)
{
    QStringList boxes;
    for (QCheckBox* b : m_page.modifierBoxes()) {
        boxes << b->text();
        EXPECT_FALSE(b->isChecked());
    }
    QStringList items;
    for (int i = 0; i < m_page.splitCom()->count(); ++i)
        items << m_page.splitCom()->itemText(i);
    const struct {
        const char* what;
        QString shown;
        QString expected;
    } texts[] = {
        {"hot-key", m_page.hotKeyEdit()->text(), "F8"},
        {"hot-key button", m_page.hotKeyChangeBtn()->text(), "切换热键"},
        {"key", m_page.keyEdit()->text(), "无"},
        {"key button", m_page.chooseKeyBtn()->text(), "选择按键"},
        {"modifiers", boxes.join('|'), "左Win|右Win|左Ctrl|右Ctrl|左Alt|右Alt|左Shift|右Shift"},
        {"intervals", items.join('|'), "高效模式 - 每秒10次|极速模式 - 每秒100次|自定义时间间隔"},
        {"interval label", m_page.splitLabel()->text(), "间隔时间："},
        {"interval", m_page.splitEdit()->text(), "0.01"},
        {"seconds", m_page.secondLabel()->text(), "秒"},
        {"start", m_page.beginClickBtn()->text(), "开始连点(F8)"},
        {"stop", m_page.closeClickBtn()->text(), "关闭连点(F8)"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.shown, t.expected) << t.what;

    EXPECT_EQ(m_page.hotKey(), kF8);
    EXPECT_TRUE(m_page.hotKeyEdit()->isReadOnly());
    EXPECT_TRUE(m_page.keyEdit()->isReadOnly());
    for (int code : {m_page.keyCode(), m_page.shiftCode(), m_page.altCode(), m_page.ctrlCode(), m_page.winCode()})
        EXPECT_EQ(code, -1);
    const auto* validator = qobject_cast<const QDoubleValidator*>(m_page.splitEdit()->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_DOUBLE_EQ(validator->bottom(), 0.001);
    EXPECT_DOUBLE_EQ(validator->top(), 1000);
    EXPECT_EQ(validator->decimals(), 3);

    for (int index : {0, 2, 1, 2, 0}) {
        m_page.splitCom()->setCurrentIndex(index);
        for (QWidget* w : {static_cast<QWidget*>(m_page.splitLabel()), static_cast<QWidget*>(m_page.splitEdit()),
                           static_cast<QWidget*>(m_page.secondLabel())})
            EXPECT_EQ(w->isVisible(), index == 2) << index;
    }
}

TEST_F(KeyClickPageTest, TheLeftAndRightBoxOfAModifierExcludeEachOther)
{
    struct Case {
        QString left, right;
        int leftCode, rightCode;
        std::function<int(const KeyClickMainWT&)> code;
    };
    const Case cases[] = {
        {"左Win", "右Win", 91, 92, [](const KeyClickMainWT& p) { return p.winCode(); }},
        {"左Ctrl", "右Ctrl", 162, 163, [](const KeyClickMainWT& p) { return p.ctrlCode(); }},
        {"左Alt", "右Alt", 164, 165, [](const KeyClickMainWT& p) { return p.altCode(); }},
        {"左Shift", "右Shift", 160, 161, [](const KeyClickMainWT& p) { return p.shiftCode(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left.toStdString());
        QCheckBox* left = box(c.left);
        QCheckBox* right = box(c.right);
        QTest::mouseClick(left, Qt::LeftButton);
        EXPECT_EQ(c.code(m_page), c.leftCode);
        QTest::mouseClick(right, Qt::LeftButton);
        EXPECT_FALSE(left->isChecked());
        EXPECT_TRUE(right->isChecked());
        EXPECT_EQ(c.code(m_page), c.rightCode);
        QTest::mouseClick(left, Qt::LeftButton);
        EXPECT_FALSE(right->isChecked());
        EXPECT_EQ(c.code(m_page), c.leftCode);
        QTest::mouseClick(left, Qt::LeftButton);
        EXPECT_EQ(c.code(m_page), -1);
        QTest::mouseClick(right, Qt::LeftButton);
        QTest::mouseClick(right, Qt::LeftButton);
        EXPECT_EQ(c.code(m_page), -1);
    }

    // Different modifiers add up.
    QTest::mouseClick(box("左Ctrl"), Qt::LeftButton);
    QTest::mouseClick(box("右Shift"), Qt::LeftButton);
    QTest::mouseClick(box("右Win"), Qt::LeftButton);
    EXPECT_EQ(m_page.ctrlCode(), 162);
    EXPECT_EQ(m_page.shiftCode(), 161);
    EXPECT_EQ(m_page.winCode(), 92);
    EXPECT_EQ(m_page.altCode(), -1);
}

TEST_F(KeyClickPageTest, AStartNeedsAKeyAndAnInterval)
{
    installKeyHook(KeyHook::KeyClick);
    pressKey(kF8);
    EXPECT_EQ(notices(&m_page), QStringList{"请选择要点击的按键！"});
    EXPECT_EQ(m_page.keyEdit()->text(), "无");
    EXPECT_FALSE(m_page.isPressing());
    closeNotices();

    chooseKey(kA);
    EXPECT_EQ(m_page.keyCode(), kA);
    EXPECT_EQ(m_page.keyEdit()->text(), "A");
    m_page.splitCom()->setCurrentIndex(2);
    m_page.splitEdit()->clear();
    QTest::mouseClick(m_page.beginClickBtn(), Qt::LeftButton);
    EXPECT_EQ(notices(&m_page), QStringList{"时间间隔不能为空！"});
    EXPECT_FALSE(m_page.isPressing());
    EXPECT_EQ(sim().log().size(), 0);
}

TEST_F(KeyClickPageTest, TheHotKeyPressesTheKeyWithItsModifiersUntilPressedAgain)
{
    chooseKey(kA);
    QTest::mouseClick(box("左Ctrl"), Qt::LeftButton);
    QTest::mouseClick(box("右Shift"), Qt::LeftButton);
    installKeyHook(KeyHook::KeyClick);
    sim().log().clear();
    pressKey(kF8);
    ASSERT_TRUE(m_page.isPressing());
    QPointer<QThread> thread = m_page.thread();
    track(thread);
    ASSERT_TRUE(testsupport::waitUntil([this] { return entries(Kind::Key).size() >= 12; }));
    pressKey(kF8);
    EXPECT_FALSE(m_page.isPressing());
    EXPECT_TRUE(endsAndGoes(thread));

    const std::vector<SimEvent> keys = entries(Kind::Key);
    const std::pair<int, bool> cycle[] = {{161, true}, {162, true}, {kA, true}, {kA, false}, {162, false}, {161, false}};
    ASSERT_EQ(keys.size() % 6, 0u) << "the run ends with a whole cycle";
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].vk, cycle[i % 6].first) << i;
        EXPECT_EQ(!(keys[i].flags & KEYEVENTF_KEYUP), cycle[i % 6].second) << i;
    }
    EXPECT_EQ(keys[3].timeMs - keys[2].timeMs, 100) << "held for a tenth of a second";
    for (int vk : {161, 162, kA})
        EXPECT_FALSE(sim().simInput().isKeyDown(vk)) << vk;
}

TEST_F(KeyClickPageTest, TheCustomIntervalIsTheHoldTime)
{
    chooseKey(kA);
    m_page.splitCom()->setCurrentIndex(2);
    m_page.splitEdit()->setText("0.5");
    sim().log().clear();
    QTest::mouseClick(m_page.beginClickBtn(), Qt::LeftButton);
    ASSERT_TRUE(m_page.isPressing());
    QPointer<QThread> thread = m_page.thread();
    track(thread);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !entries(Kind::Sleep).empty(); }));
    QTest::mouseClick(m_page.closeClickBtn(), Qt::LeftButton);
    EXPECT_FALSE(m_page.isPressing());
    EXPECT_TRUE(endsAndGoes(thread));
    EXPECT_EQ(entries(Kind::Sleep).front().sleepMs, 500);
}

TEST_F(KeyClickPageTest, TheChecksRefuseAStopUntilTheFormIsPutRight)
{
    QTest::mouseClick(m_page.closeClickBtn(), Qt::LeftButton);
    EXPECT_TRUE(notices(&m_page).isEmpty()) << "the stop button does nothing while idle";

    chooseKey(kA);
    installKeyHook(KeyHook::KeyClick);
    pressKey(kF8);
    ASSERT_TRUE(m_page.isPressing());
    QPointer<QThread> thread = m_page.thread();
    track(thread);
    m_page.splitCom()->setCurrentIndex(2);
    m_page.splitEdit()->clear();
    pressKey(kF8);
    EXPECT_EQ(notices(&m_page), QStringList{"时间间隔不能为空！"});
    closeNotices();
    EXPECT_TRUE(m_page.isPressing());
    EXPECT_TRUE(thread && thread->isRunning()) << "the refused stop left the run alone";

    m_page.splitEdit()->setText("0.2");
    pressKey(kF8);
    EXPECT_FALSE(m_page.isPressing());
    EXPECT_TRUE(notices(&m_page).isEmpty());
    EXPECT_TRUE(endsAndGoes(thread));
}

TEST_F(KeyClickPageTest, ChangingTheHotKeyRenamesTheButtons)
{
    whenModal(&m_page, [this](QWidget* modal) {
        auto* dialog = qobject_cast<KeyPressDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        pressKey(kF9);
        dialog->ok();
    });
    QTest::mouseClick(m_page.hotKeyChangeBtn(), Qt::LeftButton);
    EXPECT_EQ(m_page.hotKey(), kF9);
    EXPECT_EQ(m_page.hotKeyEdit()->text(), "F9");
    EXPECT_EQ(m_page.beginClickBtn()->text(), "开始连点(F9)");
    EXPECT_EQ(m_page.closeClickBtn()->text(), "关闭连点(F9)");
}

// A key presser that pressed its own start/stop key would stop at once.
TEST_F(KeyClickPageTest, TheKeyToPressAndTheHotKeyAreNeverTheSame)
{
    const struct {
        const char* what;
        QPushButton* opener;
        int taken;
        const char* notice;
    } cases[] = {
        {"the key to press", m_page.chooseKeyBtn(), kF8,
         "这个键是连点的开始/停止热键，按下它会立刻停止连点，请换一个键！"},
        {"the hot-key", m_page.hotKeyChangeBtn(), kF9, "这个键是要连点的按键，不能同时作为开始/停止热键，请换一个键！"},
    };
    ASSERT_EQ(m_page.hotKey(), kF8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.taken == kF9)
            chooseKey(kF9);
        QStringList shown;
        bool stayedOpen = false;
        whenModal(&m_page, [&](QWidget* modal) {
            auto* dialog = qobject_cast<KeyPressDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            pressKey(c.taken);
            dialog->ok();
            shown = notices(dialog);
            stayedOpen = dialog->isVisible();
            pressKey(0x41);
            dialog->ok();
        });
        QTest::mouseClick(c.opener, Qt::LeftButton);
        EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.notice)});
        EXPECT_TRUE(stayedOpen);
    }
    EXPECT_EQ(m_page.hotKey(), 0x41) << "another key is taken";
    EXPECT_EQ(m_page.keyCode(), kF9);
}

} // namespace
