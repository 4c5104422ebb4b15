/*
 * Tests saving, overwriting, deleting and listing named work-area rows through SaveWorkArea,
 * DeleteWorkArea and ListWorkAreaNames. Each test runs on the WorkAreaDbTest fixture: AddRow seeds
 * a row from column and value texts, RowCount and Stored read the table back, and host records
 * every message and replays the answers queued in host->answers. A test queues its answers before
 * a call that may ask a Yes/No question. It then checks the result enum, the recorded texts,
 * titles and buttons, and the stored columns. The 固化 level of a row decides whether a save may
 * overwrite it and whether a delete may remove it.
 */
#include <QFile>

#include "coordwin/workareastore.h"
#include "tests/support/workareadb.h"

using namespace qy;
using qy::test::WorkAreaDbTest;

namespace {

// A record as the work-area window hands it to the save: pair 5, two points.
WorkAreaRecord Fitted(double shift = -1.0854)
{
    // Every parameter gets a distinct value with a long binary fraction, so a swapped column or
    // any loss in the round trip through the table fails the exact comparison further down.
    WorkAreaRecord w;
    w.DatumPairIndex = 5;
    w.WorkAreaPointCount = 2;
    // The padding spaces are stripped on save, which the 说明 check in the first test expects.
    w.WorkAreaNote = QStringLiteral("  说明文字  ");
    for (int i = 0; i < WorkAreaParameterCount; ++i)
        w.WorkAreaParameters[size_t(i)] = 1000.0 / 3 * (i + 1) + 0.1;
    // Setting A1 from the argument lets the overwrite test pass a second value and see that the
    // row took it.
    w.WorkAreaParameters[WpA1] = shift;
    w.WorkAreaParameters[WpA2] = 3.2e-7;
    w.WorkAreaParameters[WpPrecision] = 74.574;
    return w;
}

const QString kSaved = QStringLiteral("已经顺利完成数据保存工作！");
const QString kOverwrite = QStringLiteral("当前区域的记录已存在！是否重新保存--覆盖该区域数据？");

} // namespace

TEST_F(WorkAreaDbTest, SaveAddsANewRowAndWritesEveryValue)
{
    // Taking the count first proves the save added exactly one row, whatever rows the fixture
    // started with.
    const int before = RowCount();
    EXPECT_EQ(SaveWorkArea(QStringLiteral("新区-1"), Fitted()), WorkAreaSaveResult::Added);
    // A new name asks no question, so the saved notice is the only message.
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, kSaved);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("保存完毕："));
    EXPECT_EQ(RowCount(), before + 1);
    // A new row gets the owner Guest and level 0 from the save itself, because the record carries
    // neither.
    EXPECT_EQ(Stored(QStringLiteral("新区-1"), QStringLiteral("用户")).toString(), QStringLiteral("Guest"));
    EXPECT_EQ(Stored(QStringLiteral("新区-1"), QStringLiteral("固化")).toInt(), 0);
    EXPECT_EQ(Stored(QStringLiteral("新区-1"), QStringLiteral("ID")).toString(), QStringLiteral("2026-01-02"));
    EXPECT_EQ(Stored(QStringLiteral("新区-1"), QStringLiteral("类型")).toInt(), 5);
    EXPECT_EQ(Stored(QStringLiteral("新区-1"), QStringLiteral("点数")).toInt(), 2);
    EXPECT_EQ(Stored(QStringLiteral("新区-1"), QStringLiteral("说明")).toString(), QStringLiteral("说明文字"));

    // Every number is stored as it was given, to the last bit.
    DbOperation op(CoordDbConnection, DbAccess::ReadOnly);
    QStringList columns;
    // The columns are listed in the order WorkAreaNumberColumns gives, so index c below matches
    // both the selected column and its parameter slot `at`.
    for (const WorkAreaNumberColumn& n : WorkAreaNumberColumns())
        columns << n.column;
    ASSERT_TRUE(op.select({QStringLiteral("区域表"), columns, WorkAreaNameCondition(), {QStringLiteral("新区-1")}}));
    ASSERT_EQ(op.rowCount(), 1);
    for (int c = 0; c < columns.size(); ++c)
        EXPECT_EQ(op.value(0, c).toDouble(), Fitted().WorkAreaParameters[WorkAreaNumberColumns()[c].at])
            << qPrintable(columns[c]);
}

TEST_F(WorkAreaDbTest, OverwriteAsksAndKeepsOwnerLevelAndName)
{
    // The seeded row has owner, level 1, pair 2 and its own ID, and the checks after the overwrite
    // tell which of these a save keeps and which it replaces.
    AddRow(QStringLiteral("Area-7"), QStringLiteral("用户, 固化, 类型, ID"), QStringLiteral("'Owner', 1, 2, '2025-01-01'"));

    host->answers = {MessageAnswer::No};
    // AREA-7 finds the stored Area-7, so the name lookup ignores letter case.
    EXPECT_EQ(SaveWorkArea(QStringLiteral("AREA-7"), Fitted()), WorkAreaSaveResult::Declined);
    ASSERT_EQ(host->messages.size(), 1) << "nothing after the question";
    EXPECT_EQ(host->messages[0].text, kOverwrite);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("是否修改："));
    EXPECT_EQ(host->messages[0].buttons, MessageButtons::YesNo);
    // After No the row is untouched: it still has its old ID.
    EXPECT_EQ(Stored(QStringLiteral("Area-7"), QStringLiteral("ID")).toString(), QStringLiteral("2025-01-01"));

    // A level-1 row of another pair is overwritten after Yes and takes this pair.
    host->messages.clear();
    host->answers = {MessageAnswer::Yes};
    const int before = RowCount();
    // A third spelling of the name also matches. Yes overwrites, so the question and then the
    // saved notice make two messages.
    EXPECT_EQ(SaveWorkArea(QStringLiteral("area-7"), Fitted(12.5)), WorkAreaSaveResult::Overwritten);
    EXPECT_EQ(host->messages.size(), 2);
    EXPECT_EQ(host->lastMessage(), kSaved);
    EXPECT_EQ(RowCount(), before);
    // Owner and level survive the overwrite. Pair, ID and A1 come from the new record.
    EXPECT_EQ(Stored(QStringLiteral("Area-7"), QStringLiteral("用户")).toString(), QStringLiteral("Owner"));
    EXPECT_EQ(Stored(QStringLiteral("Area-7"), QStringLiteral("固化")).toInt(), 1);
    EXPECT_EQ(Stored(QStringLiteral("Area-7"), QStringLiteral("类型")).toInt(), 5);
    EXPECT_EQ(Stored(QStringLiteral("Area-7"), QStringLiteral("ID")).toString(), QStringLiteral("2026-01-02"));
    EXPECT_EQ(Stored(QStringLiteral("Area-7"), QStringLiteral("A1")).toDouble(), 12.5);
}

TEST_F(WorkAreaDbTest, FixedRowsRefuseOverwritingAndDeleting)
{
    // Level 0 may be overwritten and deleted, level 1 only overwritten, and levels 2 and 3
    // neither.
    const struct {
        int level;
        bool overwrite, remove;
    } levels[] = {{0, true, true}, {1, true, false}, {2, false, false}, {3, false, false}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        // Each level gets its own name, so rows left from earlier levels do not collide.
        const QString name = QStringLiteral("级%1").arg(l.level);
        AddRow(name, QStringLiteral("固化, A1"), QStringLiteral("%1, 7").arg(l.level));

        host->messages.clear();
        // No makes an allowed overwrite end as Declined and leaves A1 at 7. A refused level asks
        // nothing and shows only the refusal.
        host->answers = {MessageAnswer::No};
        const WorkAreaSaveResult saved = SaveWorkArea(name, Fitted());
        if (l.overwrite) {
            EXPECT_EQ(saved, WorkAreaSaveResult::Declined);
        } else {
            EXPECT_EQ(saved, WorkAreaSaveResult::Refused);
            ASSERT_EQ(host->messages.size(), 1);
            EXPECT_EQ(host->messages[0].text, QStringLiteral("当前区域的记录已被软件管理员固化！普通用户无法修改此记录！"));
            EXPECT_EQ(host->messages[0].title, QStringLiteral("无权修改："));
        }

        host->messages.clear();
        // Yes lets a level-0 delete go through. Protected levels show the refusal without asking,
        // so there is still one message either way.
        host->answers = {MessageAnswer::Yes};
        const WorkAreaDeleteResult deleted = DeleteWorkArea(name);
        EXPECT_EQ(deleted, l.remove ? WorkAreaDeleteResult::Deleted : WorkAreaDeleteResult::Protected);
        ASSERT_EQ(host->messages.size(), 1);
        if (l.remove) {
            EXPECT_EQ(host->messages[0].text, QStringLiteral("请确认是否删除该区域的数据？删除后数据将无法恢复！"));
            EXPECT_EQ(host->messages[0].title, QStringLiteral("确认删除"));
            // Stored gives an invalid value when the named row no longer exists.
            EXPECT_FALSE(Stored(name, QStringLiteral("A1")).isValid());
        } else {
            EXPECT_EQ(host->messages[0].text, QStringLiteral("当前区域的记录已被软件管理员固化！普通用户无法删除此记录！"));
            EXPECT_EQ(host->messages[0].title, QStringLiteral("无权删除："));
            EXPECT_EQ(Stored(name, QStringLiteral("A1")).toDouble(), 7);
        }
    }
}

TEST_F(WorkAreaDbTest, DeleteAsksFindsTheNameInAnyCaseAndTellsAMissingRow)
{
    AddRow(QStringLiteral("Area-X"), QStringLiteral("类型"), QStringLiteral("1"));
    host->answers = {MessageAnswer::No};
    // The lowercase name finds Area-X. No keeps the row and Yes removes it.
    EXPECT_EQ(DeleteWorkArea(QStringLiteral("area-x")), WorkAreaDeleteResult::Declined);
    EXPECT_TRUE(Stored(QStringLiteral("Area-X"), QStringLiteral("类型")).isValid());
    host->answers = {MessageAnswer::Yes};
    EXPECT_EQ(DeleteWorkArea(QStringLiteral("area-x")), WorkAreaDeleteResult::Deleted);
    EXPECT_FALSE(Stored(QStringLiteral("Area-X"), QStringLiteral("类型")).isValid());

    host->messages.clear();
    // A name with no row returns Missing and shows no message.
    EXPECT_EQ(DeleteWorkArea(QStringLiteral("无此区")), WorkAreaDeleteResult::Missing);
    EXPECT_TRUE(host->messages.isEmpty()) << "the caller clears its inputs first, then tells";
}

TEST_F(WorkAreaDbTest, ListHoldsThePairsNamesNewestFirst)
{
    // Emptying the table leaves only the rows added below, so the expected lists are complete.
    test::RunSql(path, QStringLiteral("DELETE FROM 区域表"));
    AddRow(QStringLiteral("旧"), QStringLiteral("类型, ID"), QStringLiteral("4, '2024-05-06'"));
    AddRow(QStringLiteral("新"), QStringLiteral("类型, ID"), QStringLiteral("4, '2026-01-01'"));
    AddRow(QStringLiteral("别的"), QStringLiteral("类型, ID"), QStringLiteral("5, '2026-02-01'"));
    AddRow(QStringLiteral("中"), QStringLiteral("类型, ID"), QStringLiteral("4, '2025-12-31'"));
    // Only pair-4 rows are listed, ordered by their ID text from the greatest down. The pair-5 row
    // 别的 is left out.
    EXPECT_EQ(ListWorkAreaNames(4), (QStringList{QStringLiteral("新"), QStringLiteral("中"), QStringLiteral("旧")}));
    EXPECT_EQ(ListWorkAreaNames(7), QStringList{});
    // Pair 12 falls back to pair 0, which has no rows yet, so the list is empty.
    EXPECT_EQ(ListWorkAreaNames(12), QStringList{}) << "a pair outside 0..9 is pair 0";
    // The first and the last pair; a pair outside 0..9 lists pair 0.
    AddRow(QStringLiteral("零"), QStringLiteral("类型, ID"), QStringLiteral("0, '2026-03-01'"));
    AddRow(QStringLiteral("九"), QStringLiteral("类型, ID"), QStringLiteral("9, '2026-03-02'"));
    EXPECT_EQ(ListWorkAreaNames(9), QStringList{QStringLiteral("九")});
    EXPECT_EQ(ListWorkAreaNames(0), QStringList{QStringLiteral("零")});
    // Both 10 and -1 fall back to pair 0 and list its one row.
    EXPECT_EQ(ListWorkAreaNames(10), QStringList{QStringLiteral("零")});
    EXPECT_EQ(ListWorkAreaNames(-1), QStringList{QStringLiteral("零")});

    // Pointing the connection at a file that does not exist makes listing fail with no value, and
    // the check after shows that listing does not create the file.
    CoordDbConnection = QStringLiteral("Dbq=") + dir.filePath(QStringLiteral("无.db")) + QStringLiteral(";");
    EXPECT_FALSE(ListWorkAreaNames(4).has_value());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("无.db"))));
}

TEST_F(WorkAreaDbTest, ASaveOrDeleteThatFailsSaysSoAndStoresNothing)
{
    AddRow(QStringLiteral("在库"), QStringLiteral("A1"), QStringLiteral("7"));
    const int before = RowCount();
    // Each failure says why, naming the file: held by another program, or a value the table refused.
    const QString saveFailed = QStringLiteral("工作区数据保存失败：数据库文件无法写入，当前数据没有保存！\r\n");
    const QString deleteFailed = QStringLiteral("工作区记录删除失败：数据库文件无法写入，该区域的记录没有删除！\r\n");
    // Each failure message is the operation's own text, ending in CR LF, followed by DbFaultText
    // for the cause and the database path.
    const QString inUse = DbFaultText(DbFault::InUse, path);
    {
        // While the test holds an exclusive lock, both save and delete fail with the in-use cause.
        test::ExclusiveLock lock(path);
        ASSERT_TRUE(lock.held());
        EXPECT_EQ(SaveWorkArea(QStringLiteral("新区"), Fitted()), WorkAreaSaveResult::Failed);
        EXPECT_EQ(host->lastMessage(), saveFailed + inUse);
        EXPECT_EQ(host->messages.last().title, QStringLiteral("保存失败："));
        EXPECT_EQ(DeleteWorkArea(QStringLiteral("在库")), WorkAreaDeleteResult::Failed);
        EXPECT_EQ(host->lastMessage(), deleteFailed + inUse);
    }
    // A value the table refuses (a name longer than 30 characters).
    host->messages.clear();
    // A 31-character name is refused by the table. It reports the general failure cause and adds
    // no row.
    EXPECT_EQ(SaveWorkArea(QString(31, QLatin1Char('n')), Fitted()), WorkAreaSaveResult::Failed);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, saveFailed + DbFaultText(DbFault::Failed, path));
    EXPECT_EQ(RowCount(), before);
    // A reader keeps the save and the delete from committing.
    {
        // A read lock is enough to stop either operation from committing, and it is reported as
        // in-use just like the exclusive lock.
        test::ExclusiveLock reader(path, QStringLiteral("test-reader"), test::LockKind::Read);
        ASSERT_TRUE(reader.held());
        EXPECT_EQ(SaveWorkArea(QStringLiteral("新区"), Fitted()), WorkAreaSaveResult::Failed);
        EXPECT_EQ(host->lastMessage(), saveFailed + inUse);
        host->answers = {MessageAnswer::Yes};
        EXPECT_EQ(DeleteWorkArea(QStringLiteral("在库")), WorkAreaDeleteResult::Failed);
        EXPECT_EQ(host->lastMessage(), deleteFailed + inUse);
    }
    EXPECT_EQ(RowCount(), before);
    // A name of exactly 30 characters is stored.
    EXPECT_EQ(SaveWorkArea(QString(30, QLatin1Char('n')), Fitted()), WorkAreaSaveResult::Added);
    EXPECT_EQ(RowCount(), before + 1);
    EXPECT_EQ(Stored(QStringLiteral("在库"), QStringLiteral("A1")).toDouble(), 7);
}
