#pragma once
// Direct SQL on a test's database file, outside the routines under test: to set
// up rows and to read back what the routines wrote.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

#include "platform/database.h"

namespace qy::test {

// A short wait for a database another connection holds, for the life of the
// object (a test's fixture): a held file is reported quickly, and the setting
// is put back afterwards whatever the test set it to meanwhile.
class ScopedBusyTimeout {
public:
    explicit ScopedBusyTimeout(int ms) : saved_(DbBusyTimeoutMs) { DbBusyTimeoutMs = ms; }
    ~ScopedBusyTimeout() { DbBusyTimeoutMs = saved_; }
    ScopedBusyTimeout(const ScopedBusyTimeout&) = delete;
    ScopedBusyTimeout& operator=(const ScopedBusyTimeout&) = delete;

private:
    int saved_;
};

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

// How another program holds a database file: an exclusive transaction keeps
// readers out too; a write transaction (begun, with a row changed and not yet
// committed) keeps other writers out while readers go on; a read transaction
// lets others read and begin writing but keeps a writer from committing.
enum class LockKind { Exclusive, Write, Read };

// Holds a transaction on a database file, as another program would, until it
// goes out of scope (then rolls back and closes).
class ExclusiveLock {
public:
    explicit ExclusiveLock(const QString& path, const QString& name = QStringLiteral("test-locker"),
                           LockKind kind = LockKind::Exclusive)
        : m_name(name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        if (!db.open())
            return;
        QSqlQuery q(db);
        if (kind == LockKind::Read)
            m_held = q.exec(QStringLiteral("BEGIN")) && q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))
                     && q.next();
        else
            m_held = q.exec(kind == LockKind::Exclusive ? QStringLiteral("BEGIN EXCLUSIVE")
                                                        : QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~ExclusiveLock()
    {
        release();
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    // True when the file is open and locked.
    bool held() const { return m_held; }
    // Rolls the transaction back early; true when that worked.
    bool release()
    {
        if (!m_held)
            return false;
        m_held = false;
        return QSqlQuery(QSqlDatabase::database(m_name, false)).exec(QStringLiteral("ROLLBACK"));
    }

private:
    QString m_name;
    bool m_held = false;
};

} // namespace qy::test
