#include "scriptcentre/samplescript.h"
#include "scriptcentre/scriptcenterwt.h"
#include "scriptcentre/scripthelpwt.h"
#include "support/notices.h"
#include "support/qtprinters.h"
#include "support/waits.h"
#include "widgets/mydialog.h"
#include "widgets/mytable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

static void initIcons()
{
    Q_INIT_RESOURCE(tarnwick);
}

namespace {

const QStringList kPackages = {"鼠标连点.wvh", "键盘连点.wvh", "键盘鼠标连点1.wvh", "键盘鼠标连点2.wvh",
                               "骑士团开宝箱.wvh"};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The page's samples folder holds a small stand-in for each package, whose
// content names its row.
class ScriptCentreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initIcons();
        ASSERT_TRUE(m_chosen.isValid());
        ASSERT_TRUE(m_samples.isValid());
        for (int row = 0; row < kPackages.size(); ++row)
            ASSERT_TRUE(writeAll(m_samples.filePath(kPackages[row]), packageOf(row)));
    }

    void TearDown() override { closeTopLevels(); }

    static QByteArray packageOf(int row) { return "package of row " + QByteArray::number(row); }

    QPushButton* button(int row, const char* objectName)
    {
        return m_page.table()->cellWidget(row, 3)->findChild<QPushButton*>(objectName);
    }

    // Clicks the row's download button and answers the folder chooser with
    // folder (an empty one cancels it), then runs answerQuestion on a
    // question about replacing a file if one comes.
    void download(int row, const QString& folder,
                  QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        m_asked = false;
        QTimer::singleShot(0, &m_page, [this, folder, answer] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->windowTitle(), "选择目录");
            if (folder.isEmpty()) {
                chooser->reject();
                return;
            }
            if (answer != QMessageBox::NoButton)
                QTimer::singleShot(0, &m_page, [this, answer] { answerQuestion(answer); });
            chooser->setDirectory(folder);
            chooser->selectFile(folder);
            static_cast<QDialog*>(chooser)->accept();
        });
        button(row, "downScriptBtn")->click();
    }

    void answerQuestion(QMessageBox::StandardButton answer)
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no question was asked";
        m_asked = true;
        box->button(answer)->click();
    }

    QStringList notices() const { return testsupport::shownNotices(&m_page); }

    static void closeTopLevels()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<MyDialog*>(widget) || qobject_cast<ScriptHelpWT*>(widget))
                widget->close();
        }
    }

    QTemporaryDir m_chosen;
    QTemporaryDir m_samples;
    ScriptCenterWT m_page{nullptr, m_samples.path()};
    bool m_asked = false;
};

TEST_F(ScriptCentreTest, TheTableListsTheFiveSamplesWithTheirButtons)
{
    MyTable* table = m_page.table();
    ASSERT_EQ(table->rowCount(), 5);
    ASSERT_EQ(table->columnCount(), 4);
    QStringList headers;
    for (int column = 0; column < 4; ++column)
        headers << table->horizontalHeaderItem(column)->text();
    EXPECT_EQ(headers, QStringList({"序号", "脚本名称", "上传者", "操作"}));
    const QStringList names = {"鼠标连点脚本", "键盘连点脚本", "键盘鼠标混合连点脚本1", "键盘鼠标混合连点脚本2",
                               "骑士团开宝箱脚本"};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table->item(row, 0)->text(), QString::number(row + 1));
        EXPECT_EQ(table->item(row, 0)->data(Qt::UserRole).toString(), kPackages[row]);
        EXPECT_EQ(table->item(row, 1)->text(), names[row]);
        EXPECT_FALSE(table->item(row, 2)->text().isEmpty());
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(int(table->item(row, column)->textAlignment()), 132);
        for (int column : {1, 2})
            EXPECT_EQ(table->item(row, column)->foreground().color(), QColor(255, 58, 0));
        ASSERT_NE(button(row, "downScriptBtn"), nullptr);
        ASSERT_NE(button(row, "showScriptNoteBtn"), nullptr);
        EXPECT_EQ(button(row, "downScriptBtn")->text(), "下载脚本");
        EXPECT_EQ(button(row, "showScriptNoteBtn")->text(), "查看脚本说明");
    }
}

TEST_F(ScriptCentreTest, EachRowsDownloadCopiesExactlyThatRowsPackage)
{
    m_page.resize(1000, 600);
    m_page.show();
    for (int row : {3, 0, 4, 1, 2}) {
        SCOPED_TRACE(row);
        download(row, m_chosen.path());
        EXPECT_EQ(readAll(m_chosen.filePath(kPackages[row])), packageOf(row));
        EXPECT_EQ(notices(), QStringList({"脚本下载成功！"}));
        closeTopLevels();
    }
    EXPECT_EQ(QDir(m_chosen.path()).entryList(QDir::Files).size(), 5);
}

TEST_F(ScriptCentreTest, CancellingTheChooserDoesNothing)
{
    m_page.show();
    download(0, QString());
    EXPECT_TRUE(QDir(m_chosen.path()).isEmpty());
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(ScriptCentreTest, AFailedCopyIsReportedNotCalledASuccess)
{
    m_page.show();
    const QString samples = m_samples.path();
    const struct {
        const char* name;
        std::function<void(const QString& folder)> prepare;
        QMessageBox::StandardButton answer;
        QByteArray left; // what the chosen folder then holds under the name
        QString notice;
    } cases[] = {
        {"the package is missing", [samples](const QString&) { QFile::remove(samples + "/键盘连点.wvh"); },
         QMessageBox::NoButton, QByteArray(), "脚本下载失败：找不到脚本包“键盘连点.wvh”，请重新安装本程序。"},
        {"a file of that name is kept",
         [](const QString& folder) { writeAll(folder + "/键盘连点.wvh", "the user's own"); }, QMessageBox::No,
         "the user's own", QString()},
        {"a file of that name is replaced when the user says so",
         [](const QString& folder) { writeAll(folder + "/键盘连点.wvh", "the user's own"); }, QMessageBox::Yes,
         packageOf(1), "脚本下载成功！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(writeAll(m_samples.filePath("键盘连点.wvh"), packageOf(1)));
        c.prepare(folder.path());
        download(1, folder.path(), c.answer);
        EXPECT_EQ(m_asked, c.answer != QMessageBox::NoButton);
        EXPECT_EQ(readAll(folder.filePath("键盘连点.wvh")), c.left);
        EXPECT_EQ(notices(), c.notice.isEmpty() ? QStringList() : QStringList({c.notice}));
        closeTopLevels();
    }
}

TEST_F(ScriptCentreTest, EachDescriptionShowsItsRowsTextAndPicture)
{
    m_page.show();
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        button(row, "showScriptNoteBtn")->click();
        const QList<ScriptHelpWT*> shown = m_page.findChildren<ScriptHelpWT*>();
        ASSERT_EQ(shown.size(), 1);
        ScriptHelpWT* help = shown.first();
        EXPECT_EQ(help->windowTitle(), "脚本使用说明");
        EXPECT_EQ(help->textLabel()->text(), sampleScripts().at(row).description);
        EXPECT_TRUE(help->textLabel()->text().startsWith("1. "));
        EXPECT_EQ(sampleScripts().at(row).picture, QString(":/icons/icons/sm_%1.png").arg(row));
        const QPixmap picture(sampleScripts().at(row).picture);
        ASSERT_FALSE(picture.isNull());
        const QPixmap shownPicture = help->imageLabel()->pixmap(Qt::ReturnByValue);
        ASSERT_FALSE(shownPicture.isNull());
        EXPECT_LE(shownPicture.width(), help->imageLabel()->width());
        EXPECT_LE(shownPicture.height(), help->imageLabel()->height());
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(m_page.findChildren<ScriptHelpWT*>().isEmpty()) << "the window deletes itself when closed";
    }
}

} // namespace
