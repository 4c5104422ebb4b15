#pragma once
// Throw-away copies of the program's databases, built from their SQL in a
// temporary folder that stands in for the program folder.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/database.h"
#include "shell/settings.h"
#include "tests/support/sqlfixtures.h"

namespace qy::test {

class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        menuDb = dir.filePath(QStringLiteral("QyJsMenu.db"));
        coordDb = dir.filePath(QStringLiteral("QyZhDate.db"));
        QString error;
        ASSERT_TRUE(CreateDatabaseFromSqlFile(QStringLiteral(QY_TEST_DATA_DIR "/QyJsMenu.sql"), menuDb, &error))
            << qPrintable(error);
        ASSERT_TRUE(CreateDatabaseFromSqlFile(QStringLiteral(QY_TEST_DATA_DIR "/QyZhDate.sql"), coordDb, &error))
            << qPrintable(error);
        SetAppFolder(dir.path());
    }

    QTemporaryDir dir;
    QString menuDb, coordDb;
    ScopedBusyTimeout busyTimeout{100};
};

} // namespace qy::test
