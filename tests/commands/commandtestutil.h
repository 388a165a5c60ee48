#pragma once

#include "commands/commandstate.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace commandtest {

inline QString compactJson(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

inline QJsonObject parseObject(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
    return document.object();
}

// The command map and variable registry are process-wide: every test starts
// and ends with them empty.
class CommandStateTest : public ::testing::Test {
protected:
    void SetUp() override { clearCommandState(); }
    void TearDown() override { clearCommandState(); }
};

} // namespace commandtest
