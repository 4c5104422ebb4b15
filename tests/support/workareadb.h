#pragma once
// A conversion-data database for a test, built from the shipped SQL text in a
// temporary folder and made the program's CoordDbConnection; messages answered
// by the fake host.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "geodesy/workarea.h"
#include "platform/database.h"
#include "tests/support/fakehost.h"
#include "tests/support/sqlfixtures.h"

namespace qy::test {

class WorkAreaDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("QyZhDate.db"));
        QString error;
        ASSERT_TRUE(CreateDatabaseFromSqlFile(QStringLiteral(QY_TEST_DATA_DIR "/QyZhDate.sql"), path, &error))
            << qPrintable(error);
        savedConnection = CoordDbConnection;
        CoordDbConnection = QStringLiteral("Dbq=") + path + QStringLiteral(";");
        savedRecord = CurrentWorkArea;
    }
    void TearDown() override
    {
        CoordDbConnection = savedConnection;
        CurrentWorkArea = savedRecord;
    }

    // A value of the row of a name, read directly.
    QVariant Stored(const QString& name, const QString& column)
    {
        return ReadValue(path, QStringLiteral("SELECT \"%1\" FROM 区域表 WHERE 区域 = '%2'").arg(column, name));
    }
    int RowCount() { return ReadValue(path, QStringLiteral("SELECT count(*) FROM 区域表")).toInt(); }
    // Adds a row with the given columns over the defaults.
    void AddRow(const QString& name, const QString& columns, const QString& values)
    {
        RunSql(path, QStringLiteral("INSERT INTO 区域表 (区域, %1) VALUES ('%2', %3)").arg(columns, name, values));
    }

    ScopedFakeHost host;
    QTemporaryDir dir;
    QString path;
    QString savedConnection;
    ScopedBusyTimeout busyTimeout{100};
    WorkAreaRecord savedRecord;
};

} // namespace qy::test
