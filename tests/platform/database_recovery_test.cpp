// Databases left or held in awkward states: a journal of a program killed while
// writing, a program folder whose name holds ";", a file another program keeps
// locked.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/database.h"
#include "tests/support/sqlfixtures.h"

using namespace qy;
using qy::test::ExclusiveLock;
using qy::test::ReadValue;

namespace {

class DatabaseRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
    }

    QString MakeDb(const QString& path, int rows = 3)
    {
        QString sql = QStringLiteral("CREATE TABLE t (k TEXT, v INTEGER);");
        for (int i = 1; i <= rows; ++i)
            sql += QStringLiteral("INSERT INTO t VALUES ('k%1', %1);").arg(i);
        QString error;
        EXPECT_TRUE(CreateDatabaseFromSql(sql, path, &error)) << qPrintable(error);
        return QStringLiteral("Dbq=") + ConnectionPathText(path) + QStringLiteral(";");
    }

    static int ReadV(const QString& connection, const QString& key, DbAccess access = DbAccess::ReadOnly)
    {
        DbOperation op(connection, access);
        DbSelect s;
        s.table = QStringLiteral("t");
        s.columns = {QStringLiteral("v")};
        s.where = QStringLiteral("k = ?");
        s.values = {key};
        if (!op.select(s) || op.rowCount() != 1)
            return -1;
        return op.value(0, 0).toInt();
    }

    QTemporaryDir dir;
    test::ScopedBusyTimeout busyTimeout{200};
};

// Copies the file and its journal while a writer is in the middle of a large
// change that has already reached the file: the copy is what a killed writer
// leaves behind.
void LeaveHotJournal(const QString& source, const QString& target)
{
    const QString name = QStringLiteral("test-killed-writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(source);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA cache_size = 1"))); // changed pages spill into the file
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE t SET v = v + 1000000, k = k || '-changed-' || hex(randomblob(64))")));
        ASSERT_TRUE(QFile::exists(source + QStringLiteral("-journal")));
        ASSERT_TRUE(QFile::copy(source, target));
        ASSERT_TRUE(QFile::copy(source + QStringLiteral("-journal"), target + QStringLiteral("-journal")));
        q.exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

TEST_F(DatabaseRecoveryTest, ALookUpRollsBackTheJournalOfAKilledWriter)
{
    const QString source = dir.filePath(QStringLiteral("source.db"));
    MakeDb(source, 2000);
    const QString killed = dir.filePath(QStringLiteral("killed.db"));
    LeaveHotJournal(source, killed);
    const QString connection = QStringLiteral("Dbq=") + killed + QStringLiteral(";");
    // The very first operation after the crash is a look-up: it reads the values
    // from before the interrupted change, and the journal is gone afterwards.
    EXPECT_EQ(ReadV(connection, QStringLiteral("k7")), 7);
    EXPECT_FALSE(QFile::exists(killed + QStringLiteral("-journal")));
    EXPECT_EQ(ReadV(connection, QStringLiteral("k2000")), 2000);

    // A look-up still writes nothing itself.
    DbOperation op(connection, DbAccess::ReadOnly);
    DbSelect s;
    s.table = QStringLiteral("t");
    s.columns = {QStringLiteral("v")};
    ASSERT_TRUE(op.select(s));
    EXPECT_FALSE(op.update(0, {QStringLiteral("v")}, {1}));
}

TEST_F(DatabaseRecoveryTest, AFolderWhoseNameHoldsSemicolonsWorks)
{
    const QString folder = dir.filePath(QStringLiteral("a;b;;c"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/m;1.db");
    const QString connection = MakeDb(file);
    EXPECT_EQ(DbFileFromConnection(connection), file);
    EXPECT_EQ(DbFileFromConnection(QStringLiteral("DBQ=") + ConnectionPathText(file) + QStringLiteral(";Uid=x;")), file);
    EXPECT_EQ(ReadV(connection, QStringLiteral("k2")), 2);
    DbOperation op(connection, DbAccess::Change);
    DbSelect s;
    s.table = QStringLiteral("t");
    s.columns = {QStringLiteral("v")};
    s.where = QStringLiteral("k = ?");
    s.values = {QStringLiteral("k3")};
    ASSERT_TRUE(op.select(s));
    ASSERT_TRUE(op.update(0, {QStringLiteral("v")}, {30}));
    ASSERT_TRUE(op.commit());
    EXPECT_EQ(ReadValue(file, QStringLiteral("SELECT v FROM t WHERE k = 'k3'")).toInt(), 30);
    // A path without ";" keeps the plain form.
    EXPECT_EQ(ConnectionPathText(QStringLiteral("/x/y.db")), QStringLiteral("/x/y.db"));
}

TEST_F(DatabaseRecoveryTest, AFileLockedByAnotherProgramIsWaitedForOnce)
{
    DbBusyTimeoutMs = 1500;
    const QString file = dir.filePath(QStringLiteral("locked.db"));
    const QString connection = MakeDb(file);
    {
        ExclusiveLock lock(file);
        ASSERT_TRUE(lock.held());
        DbOperation first(connection, DbAccess::Change); // waits the whole time-out
        EXPECT_FALSE(first.ok());
        EXPECT_TRUE(first.inUse());
        EXPECT_TRUE(DbFileInUse(file));
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(ReadV(connection, QStringLiteral("k1")), -1);
        EXPECT_EQ(ReadV(connection, QStringLiteral("k1"), DbAccess::Change), -1);
        EXPECT_LT(t.elapsed(), DbBusyTimeoutMs) << "a file found locked is not waited for again";
        EXPECT_TRUE(DbFileInUse(file));
    }
    // Once the other program lets go, the file is used as before.
    EXPECT_EQ(ReadV(connection, QStringLiteral("k1")), 1);
    EXPECT_FALSE(DbFileInUse(file));
}
