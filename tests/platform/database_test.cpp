/*
 * Checks the database layer on a temporary SQLite file. It covers finding the file in a connection
 * text, splitting SQL scripts, quoting names, creating a file from a script, and DbOperation's
 * select, read, change and commit. Each fixture test starts from a new file whose Chinese-named
 * table holds NULL beside empty text and keys with %, _ and a quote. A second table has grave
 * accents in its names. DbSelect is filled in the order table, columns, where, bound values, order
 * and limit. Results are read by row and by column index or name. Changes reach the file only
 * through commit.
 */
#include <QFile>
#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <cstring>
#include <iterator>
#include <gtest/gtest.h>

#include "platform/database.h"
#include "tests/support/sqlfixtures.h"

using namespace qy;

namespace {

// Returns an empty array for a file that cannot be opened.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The file name is not ASCII, so every path in these tests passes through the layer with
        // such characters.
        path = dir.filePath(QStringLiteral("测试库.db"));
        connection = QStringLiteral("Dbq=") + path + QStringLiteral(";");
        ASSERT_TRUE(CreateDatabaseFromSql(QStringLiteral(
            "CREATE TABLE \"表\" (\"键\" TEXT DEFAULT '', \"名\" TEXT DEFAULT '', \"数\" INTEGER DEFAULT 0);"
            "INSERT INTO \"表\" VALUES ('a', 'x;y', 1), ('b', NULL, 2), ('c', '', 3);"
            "INSERT INTO \"表\" VALUES ('A%1', '', 4), ('AB1', '', 5), ('A_2', '', 6), ('O''Brien', 'q', 7);"
            "CREATE TABLE \"名`表\" (\"列`1\" TEXT DEFAULT ''); INSERT INTO \"名`表\" VALUES ('tick');"),
            path));
    }

    // Returns the 键 of each row that matches where, with values bound to its ? marks. Rows are
    // ordered by 数, so the expected lists follow 数.
    QStringList Keys(const QString& where, const QVariantList& values)
    {
        DbOperation op(connection, DbAccess::ReadOnly);
        DbSelect s{QStringLiteral("表"), {QStringLiteral("键")}, where, values, QStringLiteral("数")};
        EXPECT_TRUE(op.select(s)) << qPrintable(op.error());
        QStringList keys;
        for (int i = 0; i < op.rowCount(); ++i)
            keys << op.value(i, 0).toString();
        return keys;
    }

    QTemporaryDir dir;
    QString path, connection;
    test::ScopedBusyTimeout busyTimeout{100};
};

} // namespace

// The Dbq key is found in any letter case, and its value ends at ";" or at the end of the text.
// Without the key the file is empty.
TEST(DbFileFromConnectionTest, FindsTheFileInAnyLetterCase)
{
    const struct { const char* connection; const char* file; } cases[] = {
        {"Dbq=/opt/qy/QyJsMenu.db;", "/opt/qy/QyJsMenu.db"},
        {"Driver=QSQLITE;DBQ=/OPT/QY/QYZHDATE.DB;Uid=admin;", "/OPT/QY/QYZHDATE.DB"},
        {"dBq=/a/计算图册.db", "/a/计算图册.db"},
        {"Driver=QSQLITE;", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DbFileFromConnection(QString::fromUtf8(c.connection)), QString::fromUtf8(c.file)) << c.connection;
}

TEST(SqlTextTest, SplitsOnlyAtSemicolonsOutsideQuotesAndComments)
{
    struct Case {
        const char* sql;
        QStringList statements;
    };
    // Semicolons inside quoted names, text literals, line comments and block comments do not
    // split. Statements come back trimmed and without their ";".
    const Case cases[] = {
        {"-- a comment; not a break\nCREATE TABLE \"a;b\" (x TEXT);\n"
         "INSERT INTO \"a;b\" VALUES ('1;2'), ('it''s; ok'); /* ; */ SELECT 1",
         {QStringLiteral("CREATE TABLE \"a;b\" (x TEXT)"),
          QStringLiteral("INSERT INTO \"a;b\" VALUES ('1;2'), ('it''s; ok')"), QStringLiteral("SELECT 1")}},
        // A comment glued to a token ends at its line, whose break still parts the
        // tokens around it.
        {"SELECT 1--c; not a break\nAS v;SELECT 2--", {QStringLiteral("SELECT 1\nAS v"), QStringLiteral("SELECT 2")}},
        {"SELECT 3/**/AS w", {QStringLiteral("SELECT 3 AS w")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitSqlStatements(QString::fromUtf8(c.sql)), c.statements) << c.sql;
    // Only spaces are trimmed; the tab at the end stays.
    EXPECT_EQ(TrimBlanks(QStringLiteral("  a b\t ")), QStringLiteral("a b\t"));
}

TEST(SqlTextTest, QuotedNamesDoubleTheirGraveAccents)
{
    // The name is wrapped in grave accents and each accent inside is doubled. So "``" becomes two
    // doubled pairs inside the wrapping pair, six in all, and an empty name still gets its pair.
    const std::pair<const char*, const char*> cases[] = {
        {"表", "`表`"}, {"a`b", "`a``b`"}, {"``", "``````"}, {"", "``"},
    };
    for (const auto& [name, quoted] : cases)
        EXPECT_EQ(QuoteSqlName(QString::fromUtf8(name)), QString::fromUtf8(quoted)) << name;
}

TEST_F(DatabaseTest, CreatingNeverOverwritesAnExistingFile)
{
    const QByteArray before = FileBytes(path);
    QString error;
    // The script is valid, yet the call fails because path exists, and the file's bytes stay the
    // same.
    EXPECT_FALSE(CreateDatabaseFromSql(QStringLiteral("CREATE TABLE t (x);"), path, &error));
    EXPECT_EQ(FileBytes(path), before);
    // A failing script leaves nothing behind.
    const QString other = dir.filePath(QStringLiteral("bad.db"));
    EXPECT_FALSE(CreateDatabaseFromSql(QStringLiteral("CREATE TABLE t (x); NOT SQL;"), other, &error));
    EXPECT_FALSE(QFile::exists(other));
    // The folder holds only the fixture's file, so the failed script left no partial file or
    // journal.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("测试库.db")});
}

TEST_F(DatabaseTest, NullIsDistinctFromEmptyText)
{
    DbOperation op(connection, DbAccess::ReadOnly);
    // The second column is renamed with AS, and value() finds it by that alias.
    ASSERT_TRUE(op.select({QStringLiteral("表"), {QStringLiteral("键"), QStringLiteral("名 AS 名称")}, {}, {},
                           QStringLiteral("数")}));
    // Rows are ordered by 数: row 0 is 'a', row 1 is 'b' with NULL and row 2 is 'c' with empty
    // text.
    ASSERT_EQ(op.rowCount(), 7);
    EXPECT_EQ(op.value(0, QStringLiteral("名称")).toString(), QStringLiteral("x;y"));
    EXPECT_TRUE(op.value(1, QStringLiteral("名称")).isNull());
    EXPECT_FALSE(op.value(2, QStringLiteral("名称")).isNull());
    EXPECT_EQ(op.value(2, QStringLiteral("名称")).toString(), QString());
    // A row past the end or an unknown column gives an invalid QVariant rather than an empty one.
    EXPECT_FALSE(op.value(9, 0).isValid());
    EXPECT_FALSE(op.value(0, QStringLiteral("无此列")).isValid());
}

TEST_F(DatabaseTest, ValuesAreParametersAndBeginsWithHasNoWildcards)
{
    // The value is bound, so its quote needs no escaping. The second text is matched as a plain
    // key and finds nothing.
    EXPECT_EQ(Keys(QStringLiteral("`键` = ?"), {QStringLiteral("O'Brien")}), QStringList{QStringLiteral("O'Brien")});
    EXPECT_EQ(Keys(QStringLiteral("`键` = ?"), {QStringLiteral("a' OR '1'='1")}), QStringList{});
    // SqlBeginsWith takes % and _ in the value literally: "A%" finds only "A%1", and "A_" finds
    // "A_2" but not "AB1".
    EXPECT_EQ(Keys(SqlBeginsWith(QStringLiteral("键")), {QStringLiteral("A%")}), QStringList{QStringLiteral("A%1")});
    EXPECT_EQ(Keys(SqlBeginsWith(QStringLiteral("键")), {QStringLiteral("A_")}), QStringList{QStringLiteral("A_2")});
    // All three keys that begin with "A" come back in 数 order 4, 5, 6.
    EXPECT_EQ(Keys(SqlBeginsWith(QStringLiteral("键")), {QStringLiteral("A")}),
              (QStringList{QStringLiteral("A%1"), QStringLiteral("AB1"), QStringLiteral("A_2")}));
    // Keys compare exactly: no case folding.
    EXPECT_EQ(Keys(QStringLiteral("`键` = ?"), {QStringLiteral("A")}), QStringList{});
}

TEST_F(DatabaseTest, ChangesAreSavedByRowIdOnlyOnCommit)
{
    {
        DbOperation op(connection, DbAccess::Change);
        ASSERT_TRUE(op.select({QStringLiteral("表"), {QStringLiteral("键"), QStringLiteral("数")},
                               QStringLiteral("`键` = ?"), {QStringLiteral("b")}}));
        ASSERT_EQ(op.rowCount(), 1);
        ASSERT_TRUE(op.update(0, {QStringLiteral("数")}, {42}));
        // The updated row shows the new value at once, before any commit.
        EXPECT_EQ(op.value(0, 1).toInt(), 42);
        // No commit: the change is dropped when the operation ends.
    }
    // No row has 数 42, so the uncommitted update was dropped.
    EXPECT_EQ(Keys(QStringLiteral("`数` = ?"), {42}), QStringList{});
    {
        DbOperation op(connection, DbAccess::Change);
        ASSERT_TRUE(op.select({QStringLiteral("表"), {QStringLiteral("键"), QStringLiteral("数")},
                               QStringLiteral("`键` = ?"), {QStringLiteral("b")}}));
        ASSERT_TRUE(op.update(0, {QStringLiteral("数")}, {42}));
        ASSERT_TRUE(op.insert({QStringLiteral("键"), QStringLiteral("数")}, {QStringLiteral("new"), 8}));
        ASSERT_TRUE(op.commit());
    }
    // Sorted by 数, the inserted row (8) comes before the updated one (42).
    EXPECT_EQ(Keys(QStringLiteral("`数` >= ?"), {8}), (QStringList{QStringLiteral("new"), QStringLiteral("b")}));
    {
        DbOperation op(connection, DbAccess::Change);
        ASSERT_TRUE(op.select({QStringLiteral("表"), {QStringLiteral("键")}, QStringLiteral("`键` = ?"),
                               {QStringLiteral("new")}}));
        ASSERT_TRUE(op.remove(0));
        ASSERT_TRUE(op.commit());
    }
    EXPECT_EQ(Keys(QStringLiteral("`键` = ?"), {QStringLiteral("new")}), QStringList{});
    // A read-only operation changes nothing.
    DbOperation ro(connection, DbAccess::ReadOnly);
    ASSERT_TRUE(ro.select({QStringLiteral("表"), {QStringLiteral("键")}}));
    // The refused update also marks the whole operation as failed.
    EXPECT_FALSE(ro.update(0, {QStringLiteral("键")}, {QStringLiteral("z")}));
    EXPECT_FALSE(ro.ok());
}

TEST_F(DatabaseTest, MissingFileIsReportedAndNeverCreated)
{
    const QString missing = dir.filePath(QStringLiteral("无此库.db"));
    // Both kinds of access fail on a missing file and leave an error text.
    for (DbAccess access : {DbAccess::ReadOnly, DbAccess::Change}) {
        DbOperation op(QStringLiteral("Dbq=") + missing + QStringLiteral(";"), access);
        EXPECT_FALSE(op.ok());
        EXPECT_FALSE(op.select({QStringLiteral("表"), {QStringLiteral("键")}}));
        EXPECT_FALSE(op.error().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(missing));
    // A connection text without Dbq names no file, so the operation fails.
    DbOperation none(QStringLiteral("Driver=QSQLITE;"), DbAccess::ReadOnly);
    EXPECT_FALSE(none.ok());
}

TEST_F(DatabaseTest, CorruptFileFailsAndIsLeftAsItIs)
{
    const QString bad = dir.filePath(QStringLiteral("坏.db"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("this is not a database file at all; ").repeated(100));
    f.close();
    const QByteArray before = FileBytes(bad);
    // Neither access reads the garbage, and commit after a failed select fails as well.
    for (DbAccess access : {DbAccess::ReadOnly, DbAccess::Change}) {
        DbOperation op(QStringLiteral("Dbq=") + bad + QStringLiteral(";"), access);
        EXPECT_FALSE(op.select({QStringLiteral("表"), {QStringLiteral("键")}}));
        EXPECT_FALSE(op.commit());
    }
    // The file is byte for byte as it was written.
    EXPECT_EQ(FileBytes(bad), before);
}

TEST_F(DatabaseTest, LockedFileFailsAfterTheBusyTimeOutAndWorksOnceReleased)
{
    {
        test::ExclusiveLock lock(path);
        ASSERT_TRUE(lock.held());
        // While another connection holds the file exclusively, reads and changes both fail.
        for (DbAccess access : {DbAccess::ReadOnly, DbAccess::Change}) {
            DbOperation op(connection, access);
            EXPECT_FALSE(op.select({QStringLiteral("表"), {QStringLiteral("键")}}));
        }
        ASSERT_TRUE(lock.release());
    }
    // Once the lock is released, a fresh read sees all 7 rows.
    EXPECT_EQ(Keys({}, {}).size(), 7);
}

TEST_F(DatabaseTest, NamesWithGraveAccentsAndRowLimits)
{
    DbOperation op(connection, DbAccess::ReadOnly);
    ASSERT_TRUE(op.select({QStringLiteral("名`表"), {QStringLiteral("列`1")}})) << qPrintable(op.error());
    ASSERT_EQ(op.rowCount(), 1);
    EXPECT_EQ(op.value(0, QStringLiteral("列`1")).toString(), QStringLiteral("tick"));
    // One operation runs several selects in turn: limit 0 gives no rows, 1 gives one and -1 gives
    // all seven.
    for (const auto& [limit, rows] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{-1, 7}}) {
        ASSERT_TRUE(op.select({QStringLiteral("表"), {QStringLiteral("键")}, {}, {}, QStringLiteral("数"), limit}));
        EXPECT_EQ(op.rowCount(), rows) << "limit " << limit;
    }
}

// A refused change ends the operation with a reason, as every other failure does.
TEST_F(DatabaseTest, RefusedRemoveSaysWhy)
{
    for (DbAccess access : {DbAccess::ReadOnly, DbAccess::Change}) {
        DbOperation op(connection, access);
        ASSERT_TRUE(op.select({QStringLiteral("表"), {QStringLiteral("键")}, QStringLiteral("`键` = ?"),
                               {QStringLiteral("a")}}));
        // The read-only operation is refused for its access. The change is refused for row 1,
        // which does not exist because only 'a' was selected.
        EXPECT_FALSE(op.remove(access == DbAccess::ReadOnly ? 0 : 1));
        EXPECT_FALSE(op.ok());
        EXPECT_FALSE(op.error().isEmpty());
    }
    // Neither refusal removed row 'a'.
    EXPECT_EQ(Keys(QStringLiteral("`键` = ?"), {QStringLiteral("a")}), QStringList{QStringLiteral("a")});
}

TEST_F(DatabaseTest, OperationsMayOverlapWithoutSharingAConnection)
{
    DbOperation outer(connection, DbAccess::ReadOnly);
    ASSERT_TRUE(outer.select({QStringLiteral("表"), {QStringLiteral("键")}}));
    {
        // The inner operation opens its own connection. Sorting by 数 DESC with limit 1 gives the
        // largest value, 7.
        DbOperation inner(connection, DbAccess::ReadOnly);
        ASSERT_TRUE(inner.select({QStringLiteral("表"), {QStringLiteral("数")}, {}, {}, QStringLiteral("数 DESC"), 1}));
        EXPECT_EQ(inner.value(0, 0).toInt(), 7);
    }
    // The outer result is still intact after the inner operation ended.
    EXPECT_EQ(outer.rowCount(), 7);
    EXPECT_EQ(outer.value(0, 0).toString(), QStringLiteral("a"));
}

TEST_F(DatabaseTest, ANameThatDoesNotExistFailsInsteadOfReadingAsText)
{
    // The second name tries to break out of its quoting. Quoted whole, it is just an unknown
    // column, so the select fails rather than reading the name as a text value.
    for (const QString& column : {QStringLiteral("无此列"), QStringLiteral("键`; DROP TABLE 表; --")}) {
        DbOperation op(connection, DbAccess::ReadOnly);
        EXPECT_FALSE(op.select({QStringLiteral("表"), {column}})) << qPrintable(column);
    }
    // All 7 rows are still there, so the table survived.
    EXPECT_EQ(Keys({}, {}).size(), 7);
}

TEST_F(DatabaseTest, WrittenDoublesReadBackToTheLastBit)
{
    test::RunSql(path, QStringLiteral("CREATE TABLE \"实数\" (\"键\" INTEGER, \"值\" REAL DEFAULT 0)"));
    // The values include a subnormal, the largest double, a signed value at the smallest normal
    // magnitude, and -0.0.
    const double values[] = {0.1 + 0.2, 1.0 / 3, 4391819.315, 39564702.598, 3.2e-7, -1.0854, 1e-300, 5e-324,
                             1.7976931348623157e308, -2.2250738585072014e-308, 9007199254740993.0, 0.0, 12.0, -0.0};
    {
        DbOperation op(connection, DbAccess::Change);
        ASSERT_TRUE(op.select({QStringLiteral("实数"), {QStringLiteral("值")}}));
        for (int i = 0; i < int(std::size(values)); ++i)
            ASSERT_TRUE(op.insert({QStringLiteral("键"), QStringLiteral("值")}, {i, values[i]}));
        ASSERT_TRUE(op.commit());
    }
    DbOperation op(connection, DbAccess::ReadOnly);
    ASSERT_TRUE(op.select({QStringLiteral("实数"), {QStringLiteral("值")}, {}, {}, QStringLiteral("键")}));
    ASSERT_EQ(op.rowCount(), int(std::size(values)));
    for (int i = 0; i < op.rowCount(); ++i) {
        const double back = op.value(i, 0).toDouble();
        // SQLite keeps whole reals as integers, so negative zero alone comes back
        // as zero: the same value and the same text.
        const double expected = values[i] == 0 ? 0.0 : values[i];
        // memcmp compares the bits, so a value read back one unit off, or with the other sign of
        // zero, fails.
        EXPECT_EQ(std::memcmp(&back, &expected, sizeof back), 0) << values[i];
    }
}

TEST_F(DatabaseTest, NothingStaysOpenAfterAnOperation)
{
    const QStringList before = QSqlDatabase::connectionNames();
    {
        DbOperation read(connection, DbAccess::ReadOnly);
        ASSERT_TRUE(read.select({QStringLiteral("表"), {QStringLiteral("键")}}));
    }
    {
        DbOperation change(connection, DbAccess::Change);
        ASSERT_TRUE(change.select({QStringLiteral("表"), {QStringLiteral("键")}}));
        ASSERT_TRUE(change.update(0, {QStringLiteral("数")}, {9}));
        ASSERT_TRUE(change.commit());
    }
    {
        // Its failed select leaves a change that ends with no commit.
        DbOperation refused(connection, DbAccess::Change); // ends without its commit
        EXPECT_FALSE(refused.select({QStringLiteral("无此表"), {QStringLiteral("键")}}));
    }
    {
        // The missing file is never opened, and this connection text ends without ";".
        DbOperation missing(QStringLiteral("Dbq=") + dir.filePath(QStringLiteral("无.db")), DbAccess::ReadOnly);
    }
    // Every operation removed its Qt connection, whether it committed, failed or never opened.
    EXPECT_EQ(QSqlDatabase::connectionNames(), before);
    // The file is free at once: another writer takes it exclusively.
    test::ExclusiveLock lock(path);
    // The exclusive lock would not be granted while any connection from these operations still
    // held the file.
    EXPECT_TRUE(lock.held());
}
