/*
 * Tests the menu database helpers over the fixture's 常规表 and list tables. ReadSoftNameRow raises
 * and returns the SoftName row's count and sets ProducerLine, SiteUrl and LinkUrl from it.
 * IncrementUseCount raises one key's counter, and LoadIdNameList fills id and name lists from
 * position 1, optionally filtered and ordered. Failures give 0 or -1, leave the database file as
 * it was and keep the caller's lists.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "shell/menudb.h"
#include "shelltestdb.h"

using namespace qy;
using qy::test::ReadValue;
using qy::test::RunSql;

namespace {

class MenuDbTest : public qy::test::ProgramFolder {
protected:
    // Reads 使用数 from 常规表; a missing row or Null converts to 0.
    int Uses(const QString& key)
    {
        return ReadValue(menuDb, QStringLiteral("SELECT 使用数 FROM 常规表 WHERE 类别ID = '%1'").arg(key)).toInt();
    }
    // Sentinel values, so a test can tell which globals a read overwrote.
    void ResetGlobals()
    {
        ProducerLine = QStringLiteral("旧");
        SiteUrl = QStringLiteral("site");
        LinkUrl = QStringLiteral("link");
    }
};

} // namespace

// The fixture's SoftName count starts at 0, so two starts return 1 and 2 and leave 2 stored.
TEST_F(MenuDbTest, SoftNameRowCountsEachStartAndGivesItsTexts)
{
    ResetGlobals();
    EXPECT_EQ(ReadSoftNameRow(), 1);
    EXPECT_EQ(ReadSoftNameRow(), 2);
    EXPECT_EQ(Uses(QStringLiteral("SoftName")), 2);
    EXPECT_EQ(ProducerLine, QStringLiteral("Velmora计算工作室 出品　　更新与帮助请访问我们的网站"));
    EXPECT_EQ(SiteUrl, QStringLiteral("https://www.velmora.example/"));
    EXPECT_EQ(LinkUrl, QStringLiteral("https://www.velmora.example/xiazai.html"));
}

TEST_F(MenuDbTest, SoftNameRowStopsAtTheFirstNull)
{
    // Null in 链接: 备注 and 官网 are taken before it, the count is not saved.
    RunSql(menuDb, QStringLiteral("UPDATE 常规表 SET 链接 = NULL, 使用数 = 5 WHERE 类别ID = 'SoftName'"));
    ResetGlobals();
    // The read returns 0, yet the values taken before the Null stay set; LinkUrl keeps its
    // sentinel and the stored count stays 5.
    EXPECT_EQ(ReadSoftNameRow(), 0);
    EXPECT_EQ(ProducerLine, QStringLiteral("Velmora计算工作室 出品　　更新与帮助请访问我们的网站"));
    EXPECT_EQ(SiteUrl, QStringLiteral("https://www.velmora.example/"));
    EXPECT_EQ(LinkUrl, QStringLiteral("link"));
    EXPECT_EQ(Uses(QStringLiteral("SoftName")), 5);

    // Null in 使用数 or 软件显示: nothing is taken.
    for (const char* column : {"使用数", "软件显示"}) {
        // Restores a complete row before each pass, so every pass has exactly one Null column.
        RunSql(menuDb, QStringLiteral("UPDATE 常规表 SET 链接 = 'x', 使用数 = 5, 软件显示 = 's' WHERE 类别ID = 'SoftName'"));
        RunSql(menuDb, QStringLiteral("UPDATE 常规表 SET %1 = NULL WHERE 类别ID = 'SoftName'").arg(QString::fromUtf8(column)));
        ResetGlobals();
        EXPECT_EQ(ReadSoftNameRow(), 0) << column;
        EXPECT_EQ(ProducerLine, QStringLiteral("旧")) << column;
        EXPECT_EQ(LinkUrl, QStringLiteral("link")) << column;
    }
}

TEST_F(MenuDbTest, SoftNameRowMissingOrTwiceChangesNothing)
{
    // A second SoftName row with count 3 makes the read return 0. The sum stays 3, so neither row
    // was raised.
    RunSql(menuDb, QStringLiteral("INSERT INTO 常规表 (排序, 类别ID, 使用数) VALUES (9, 'SoftName', 3)"));
    ResetGlobals();
    EXPECT_EQ(ReadSoftNameRow(), 0);
    EXPECT_EQ(ReadValue(menuDb, QStringLiteral("SELECT sum(使用数) FROM 常规表 WHERE 类别ID = 'SoftName'")).toInt(), 3);
    RunSql(menuDb, QStringLiteral("DELETE FROM 常规表 WHERE 类别ID = 'SoftName'"));
    // With no SoftName row at all, the read also gives 0 and leaves ProducerLine alone.
    EXPECT_EQ(ReadSoftNameRow(), 0);
    EXPECT_EQ(ProducerLine, QStringLiteral("旧"));
}

TEST_F(MenuDbTest, UseCountsGoUpByOneAndPersist)
{
    // Each call returns the new count, and each key keeps its own counter.
    EXPECT_EQ(IncrementUseCount(QStringLiteral("dcButJiSuan")), 1);
    EXPECT_EQ(IncrementUseCount(QStringLiteral("dcButJiSuan")), 2);
    EXPECT_EQ(IncrementUseCount(QStringLiteral("dcButZuoBiao")), 1);
    EXPECT_EQ(Uses(QStringLiteral("dcButJiSuan")), 2);
    EXPECT_EQ(Uses(QStringLiteral("dcButZuoBiao")), 1);

    // No row, two rows, a quote in the key, a Null counter: 0 and nothing changed.
    EXPECT_EQ(IncrementUseCount(QStringLiteral("无此键")), 0);
    // A key holding a quote matches no row, so it returns 0 rather than changing every row.
    EXPECT_EQ(IncrementUseCount(QStringLiteral("dcButJiSuan' OR '1'='1")), 0);
    // A duplicate dcButZuoBiao row makes that key fail: 1 + 7 stays 8.
    RunSql(menuDb, QStringLiteral("INSERT INTO 常规表 (类别ID, 使用数) VALUES ('dcButZuoBiao', 7)"));
    EXPECT_EQ(IncrementUseCount(QStringLiteral("dcButZuoBiao")), 0);
    EXPECT_EQ(ReadValue(menuDb, QStringLiteral("SELECT sum(使用数) FROM 常规表 WHERE 类别ID = 'dcButZuoBiao'")).toInt(), 8);
    RunSql(menuDb, QStringLiteral("UPDATE 常规表 SET 使用数 = NULL WHERE 类别ID = 'dcButJiSuan'"));
    EXPECT_EQ(IncrementUseCount(QStringLiteral("dcButJiSuan")), 0);
    EXPECT_TRUE(ReadValue(menuDb, QStringLiteral("SELECT 使用数 IS NULL FROM 常规表 WHERE 类别ID = 'dcButJiSuan'")).toBool());
    // Counting buttons never touches the SoftName row.
    EXPECT_EQ(Uses(QStringLiteral("SoftName")), 0);
}

TEST_F(MenuDbTest, MissingLockedOrCorruptDatabaseGivesTheFailureValues)
{
    // Locked by another writer.
    {
        // While another writer holds the file, every helper gives its failure value: 0, 0 and -1.
        // The next count after release is 1.
        test::ExclusiveLock lock(menuDb);
        ASSERT_TRUE(lock.held());
        QStringList ids, names;
        EXPECT_EQ(ReadSoftNameRow(), 0);
        EXPECT_EQ(IncrementUseCount(QStringLiteral("dcButJiSuan")), 0);
        EXPECT_EQ(LoadIdNameList(QStringLiteral("列类别"), QStringLiteral("编号"), QStringLiteral("名称"), ids, names), -1);
    }
    EXPECT_EQ(IncrementUseCount(QStringLiteral("dcButJiSuan")), 1);

    // Corrupt: the file stays as it was.
    QFile::remove(menuDb);
    {
        QFile f(menuDb);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database");
    }
    // A file that is not a database fails both calls and keeps its bytes.
    EXPECT_EQ(ReadSoftNameRow(), 0);
    EXPECT_EQ(IncrementUseCount(QStringLiteral("dcButJiSuan")), 0);
    {
        QFile f(menuDb);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("not a database"));
    }

    // Missing: never created.
    QFile::remove(menuDb);
    // The lists are pre-filled, so the check below shows that a missing database leaves them
    // untouched and is not created.
    QStringList ids{QStringLiteral("keep")}, names{QStringLiteral("keep")};
    EXPECT_EQ(ReadSoftNameRow(), 0);
    EXPECT_EQ(IncrementUseCount(QStringLiteral("dcButJiSuan")), 0);
    EXPECT_EQ(LoadIdNameList(QStringLiteral("列类别"), QStringLiteral("编号"), QStringLiteral("名称"), ids, names), -1);
    EXPECT_EQ(ids, QStringList{QStringLiteral("keep")});
    EXPECT_FALSE(QFile::exists(menuDb));
}

TEST_F(MenuDbTest, IdNameListsStartAtPositionOne)
{
    // ListFilter holds a where clause with ? placeholders, the values bound to them, and the
    // column to order by. Here that is the in-use categories of E220P100 ordered by 编号.
    const ListFilter inUse{QStringLiteral("`父关联` = ? AND `用否` = ?"), {QStringLiteral("E220P100"), -1},
                           QStringLiteral("编号")};
    QStringList ids, names;
    // Four rows match, and the lists hold five entries because position 0 is an empty entry;
    // E220P10004 is not among them.
    ASSERT_EQ(LoadIdNameList(QStringLiteral("列类别"), QStringLiteral("编号"), QStringLiteral("名称"), ids, names, inUse), 4);
    EXPECT_EQ(ids, (QStringList{QString(), QStringLiteral("E220P10001"), QStringLiteral("E220P10002"), QStringLiteral("E220P10003"),
                                QStringLiteral("E220P10005")}));
    EXPECT_EQ(names, (QStringList{QString(), QStringLiteral("产状与视倾角"), QStringLiteral("夹角与厚度"), QStringLiteral("储量估算"),
                                  QStringLiteral("钻探与水文地质")}));

    // A Null name keeps its position.
    RunSql(menuDb, QStringLiteral("UPDATE 列类别 SET 名称 = NULL WHERE 编号 = 'E220P10002'"));
    // A Null name becomes an empty string at its own position, so ids and names stay aligned.
    ASSERT_EQ(LoadIdNameList(QStringLiteral("列类别"), QStringLiteral("编号"), QStringLiteral("名称"), ids, names, inUse), 4);
    EXPECT_EQ(names, (QStringList{QString(), QStringLiteral("产状与视倾角"), QString(), QStringLiteral("储量估算"),
                                  QStringLiteral("钻探与水文地质")}));

    // Nothing matches: 0 and the single empty position 0.
    const ListFilter none{QStringLiteral("`父关联` = ?"), {QStringLiteral("无")}, {}};
    // No match returns 0, and the lists are reset to the single empty position 0.
    EXPECT_EQ(LoadIdNameList(QStringLiteral("列类别"), QStringLiteral("编号"), QStringLiteral("名称"), ids, names, none), 0);
    EXPECT_EQ(ids, QStringList{QString()});
    EXPECT_EQ(names, QStringList{QString()});

    // A column that does not exist fails and leaves the lists.
    ids = QStringList{QStringLiteral("keep")};
    // An unknown column returns -1 before the lists are touched.
    EXPECT_EQ(LoadIdNameList(QStringLiteral("列类别"), QStringLiteral("无此列"), QStringLiteral("名称"), ids, names), -1);
    EXPECT_EQ(ids, QStringList{QStringLiteral("keep")});

    // All user marks, ordered.
    ASSERT_EQ(LoadIdNameList(QStringLiteral("用户表"), QStringLiteral("用户号"), QStringLiteral("用户号"), ids, names,
                             {{}, {}, QStringLiteral("用户号")}), 4);
    EXPECT_EQ(ids[1], QStringLiteral("Guest"));
}
