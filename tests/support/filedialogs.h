#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

namespace testsupport {

// Answers the file dialog that the next call opens: chooses path (a file, or
// a folder for a folder chooser) and accepts, or cancels when path is
// empty. The dialog's title is checked when one is given.
inline void answerFileDialog(QObject* context, const QString& path, const QString& title = QString())
{
    QTimer::singleShot(0, context, [path, title] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        if (!title.isEmpty()) {
            EXPECT_EQ(chooser->windowTitle(), title);
        }
        if (path.isEmpty()) {
            chooser->reject();
            return;
        }
        const QFileInfo chosen(path);
        chooser->setDirectory(chosen.isDir() ? path : chosen.absolutePath());
        chooser->selectFile(path);
        static_cast<QDialog*>(chooser)->accept();
    });
}

} // namespace testsupport
