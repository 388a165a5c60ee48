#pragma once

#include "commands/commandstate.h"
#include "context/mycontext.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace storagetest {

// Every test gets data folders of its own in a temporary directory and an
// empty command state.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        MyContext::initDataFolders(m_root.path(), m_root.path());
        clearCommandState();
    }
    void TearDown() override { clearCommandState(); }

    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    static void writeAll(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_root;
};

} // namespace storagetest
