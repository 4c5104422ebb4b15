// What the database layer makes of files that cannot be used: damaged in the
// ways a disk or a copy leaves them, held by another program, or in a folder
// the program cannot write. Each fault is named, so that the windows can say
// which it is.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/database.h"
#include "tests/support/filefaults.h"
#include "tests/support/sqlfixtures.h"

using namespace qy;
using qy::test::Damage;
using qy::test::ExclusiveLock;
using qy::test::ReadOnlyFolder;
using qy::test::ReadValue;

namespace {

// Each test gets a fresh temporary folder. busyTimeout is declared after dir, so it is built after
// the folder and destroyed before it.
class DatabaseFaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
    }

    // A database of several pages: 200 rows of 500 characters.
    QString MakeDb(const QString& path)
    {
        QString sql = QStringLiteral("CREATE TABLE t (k TEXT, v TEXT);");
        for (int i = 1; i <= 200; ++i)
            sql += QStringLiteral("INSERT INTO t VALUES ('k%1', '%2');").arg(i).arg(QString(500, QLatin1Char('a' + i % 26)));
        QString error;
        EXPECT_TRUE(CreateDatabaseFromSql(sql, path, &error)) << qPrintable(error);
        // The connection text goes through ConnectionPathText, so paths holding ";" still parse
        // back to the file.
        return QStringLiteral("Dbq=") + ConnectionPathText(path) + QStringLiteral(";");
    }

    QTemporaryDir dir;
    test::ScopedBusyTimeout busyTimeout{200};
};

TEST_F(DatabaseFaultTest, DamagedFilesAreFoundDamagedAndLeftAsTheyAre)
{
    const QString path = dir.filePath(QStringLiteral("d.db"));
    const QString connection = MakeDb(path);
    EXPECT_EQ(CheckDatabaseFile(connection, QStringLiteral("t")), DbFault::None);
    // A missing table counts as damage, not as a fault of its own.
    EXPECT_EQ(CheckDatabaseFile(connection, QStringLiteral("nothere")), DbFault::Damaged) << "no such table";

    const struct {
        Damage damage;
        const char* name;
    } cases[] = {{Damage::ZeroBytes, "zero bytes"},
                 {Damage::Truncated, "cut in half"},
                 {Damage::Random, "random bytes"},
                 {Damage::BrokenPage, "a broken page"}};
    // Each case rebuilds the file first, so every kind of damage is applied to an intact database.
    for (const auto& c : cases) {
        QFile::remove(path);
        // The connection text is the same as before, so the returned value is not needed.
        MakeDb(path);
        ASSERT_TRUE(qy::test::DamageFile(path, c.damage)) << c.name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // These bytes, taken after the damage, are compared at the end to show that neither the
        // check nor the change wrote to the file.
        const QByteArray before = f.readAll();
        f.close();
        EXPECT_EQ(CheckDatabaseFile(connection, QStringLiteral("t")), DbFault::Damaged) << c.name;
        // A change fails the same way and writes nothing.
        DbOperation op(connection, DbAccess::Change);
        DbSelect s;
        s.table = QStringLiteral("t");
        s.columns = {QStringLiteral("v")};
        // The && chain stops at the first failing step. So changed is false whichever of select,
        // update or commit fails, and fault() then says why.
        const bool changed = op.select(s) && op.rowCount() > 0
                             && op.update(0, {QStringLiteral("v")}, {QStringLiteral("x")}) && op.commit();
        EXPECT_FALSE(changed) << c.name;
        EXPECT_NE(op.fault(), DbFault::None) << c.name;
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before) << c.name << ": the damaged file is not changed";
        f.close();
    }
    // A missing file is reported as Missing, and the check does not create it.
    EXPECT_EQ(CheckDatabaseFile(QStringLiteral("Dbq=") + dir.filePath(QStringLiteral("none.db")) + QStringLiteral(";"),
                                QStringLiteral("t")),
              DbFault::Missing);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.db"))));
}

TEST_F(DatabaseFaultTest, AFileHeldByAnotherProgramIsInUseAfterOneWait)
{
    DbBusyTimeoutMs = 1000;
    const QString path = dir.filePath(QStringLiteral("held.db"));
    const QString connection = MakeDb(path);
    {
        ExclusiveLock lock(path);
        ASSERT_TRUE(lock.held());
        QElapsedTimer t;
        t.start();
        // Both the check and the change opened after it report InUse.
        EXPECT_EQ(CheckDatabaseFile(connection, QStringLiteral("t")), DbFault::InUse);
        DbOperation change(connection, DbAccess::Change);
        EXPECT_EQ(change.fault(), DbFault::InUse);
        // Staying under two time-outs for two operations shows that a file found held is not
        // waited for again.
        EXPECT_LT(t.elapsed(), 2 * DbBusyTimeoutMs) << "one wait, not one per operation";
    }
    {
        // A write transaction of another program keeps writers out, not readers.
        ExclusiveLock lock(path, QStringLiteral("test-writer"), qy::test::LockKind::Write);
        ASSERT_TRUE(lock.held());
        // Under another program's write lock the check still reads the table; only the change is
        // refused.
        EXPECT_EQ(CheckDatabaseFile(connection, QStringLiteral("t")), DbFault::None);
        DbOperation change(connection, DbAccess::Change);
        EXPECT_FALSE(change.ok());
        EXPECT_EQ(change.fault(), DbFault::InUse);
    }
    {
        // A reader lets a change begin and write, and keeps it from committing.
        ExclusiveLock lock(path, QStringLiteral("test-reader"), qy::test::LockKind::Read);
        ASSERT_TRUE(lock.held());
        DbOperation change(connection, DbAccess::Change);
        DbSelect s;
        s.table = QStringLiteral("t");
        s.columns = {QStringLiteral("v")};
        // Under a read lock the select and update succeed inside the change, but the commit fails.
        ASSERT_TRUE(change.select(s) && change.rowCount() > 0);
        EXPECT_TRUE(change.update(0, {QStringLiteral("v")}, {QStringLiteral("x")}));
        EXPECT_FALSE(change.commit());
        EXPECT_EQ(change.fault(), DbFault::InUse);
        EXPECT_EQ(change.file(), path);
    }
    // None of the refused changes reached the file.
    EXPECT_NE(qy::test::ReadValue(path, QStringLiteral("SELECT v FROM t")).toString(), QStringLiteral("x"));
    // The expected message names the file between brackets.
    EXPECT_EQ(DbFaultText(DbFault::InUse, path),
              QStringLiteral("数据文件 [ ") + path + QStringLiteral(" ] 正被其他程序使用，暂时不能读写。"));
}

TEST_F(DatabaseFaultTest, AReadOnlyFolderIsReadAndRefusesChangesAtOnce)
{
    // The folder name is not ASCII, so the fault text must carry it intact.
    const QString folder = dir.filePath(QStringLiteral("只读"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/r.db");
    const QString connection = MakeDb(path);
    ReadOnlyFolder readOnly(folder);
    if (!readOnly.held())
        GTEST_SKIP() << "no folder here can be made read-only for this user";
    DbBusyTimeoutMs = 5000;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(CheckDatabaseFile(connection, QStringLiteral("t")), DbFault::None) << "it reads";
    // The change is refused as ReadOnly at once, rather than after a wait as with a held file.
    DbOperation change(connection, DbAccess::Change);
    EXPECT_FALSE(change.ok());
    EXPECT_EQ(change.fault(), DbFault::ReadOnly);
    EXPECT_LT(t.elapsed(), DbBusyTimeoutMs) << "nothing is waited for";
    EXPECT_EQ(DbFaultText(DbFault::ReadOnly, path),
              QStringLiteral("数据文件 [ ") + path + QStringLiteral(" ] 所在的文件夹 [ ")
                  + QDir::toNativeSeparators(folder) + QStringLiteral(" ] 是只读的，不能写入。"))
        << qPrintable(readOnly.how());
    // The refused change left all 200 rows in place.
    EXPECT_EQ(ReadValue(path, QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 200);
}

TEST_F(DatabaseFaultTest, FaultTextsNameTheFile)
{
    const QString f = QStringLiteral("/p/QyGsJiHe.db");
    // No fault gives empty text, and each fault has its own message with the path between
    // brackets.
    EXPECT_EQ(DbFaultText(DbFault::None, f), QString());
    EXPECT_EQ(DbFaultText(DbFault::Missing, f), QStringLiteral("数据文件 [ /p/QyGsJiHe.db ] 不存在。"));
    EXPECT_EQ(DbFaultText(DbFault::Damaged, f), QStringLiteral("数据文件 [ /p/QyGsJiHe.db ] 已经损坏，无法读取。"));
    EXPECT_EQ(DbFaultText(DbFault::Failed, f), QStringLiteral("数据文件 [ /p/QyGsJiHe.db ] 异常。"));
}

} // namespace
