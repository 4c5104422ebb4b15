#pragma once
// Direct SQL on a test's database file, outside the routines under test: to set
// up rows and to read back what the routines wrote.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace qy::test {

// Runs one statement; a failure stops the test.
inline void RunSql(const QString& path, const QString& statement)
{
    const QString name = QStringLiteral("test-setup-sql");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(statement)) << qPrintable(statement);
    }
    QSqlDatabase::removeDatabase(name);
}

// The first value of the first row; a null QVariant when there is none.
inline QVariant ReadValue(const QString& path, const QString& sql)
{
    const QString name = QStringLiteral("test-read-sql");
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

} // namespace qy::test
