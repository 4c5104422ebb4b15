#pragma once
// Throw-away copies of the program's databases, built from their SQL in a
// temporary folder that stands in for the program folder.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/database.h"
#include "shell/settings.h"

namespace qy::test {

inline void RunSql(const QString& path, const QString& statement)
{
    const QString name = QStringLiteral("shell-test-setup");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(statement)) << qPrintable(statement);
    }
    QSqlDatabase::removeDatabase(name);
}

// One value read outside the routines under test.
inline QVariant ReadValue(const QString& path, const QString& sql)
{
    const QString name = QStringLiteral("shell-test-read");
    QVariant v;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                v = q.value(0);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return v;
}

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
        savedTimeout = DbBusyTimeoutMs;
        DbBusyTimeoutMs = 100;
    }
    void TearDown() override { DbBusyTimeoutMs = savedTimeout; }

    QTemporaryDir dir;
    QString menuDb, coordDb;
    int savedTimeout = 0;
};

} // namespace qy::test
