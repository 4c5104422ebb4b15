#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "grid/flexgrid.h"
#include "grid/gridtestwindow.h"
#include "tests/grid/gridwindow_fixture.h"
#include "platform/gbk.h"
#include "tests/support/fakehost.h"
#include "tests/support/filefaults.h"

using namespace qy;

namespace {

// The grid's 提取 and 存储 as the user uses them: a file chosen in the dialog
// (the scripted host answers), the messages checked as shown.
class GridFiles : public test::GridWindowFixture {
protected:
    // Saves the grid over `path`, answering Yes when asked to overwrite.
    void saveOver(const QString& path)
    {
        host->saveNames.push_back(path);
        host->answers.push_back(MessageAnswer::Yes);
        click("CommSave");
    }

};

} // namespace

// A UTF-8 file without a byte-order mark garbled its Chinese IDs through 提取
// ("测站1" became "娴嬬珯1"), without a word. Files in the encodings users
// have read alike; a file that is none of them is named and loads nothing.
TEST_F(GridFiles, ExtractReadsTheEncodingAFileIsIn)
{
    const QString text = QStringLiteral("测站1 , 4391819.316 , 564702.598 , 23.441\r\n测站2 , 4391820.316 , 564703.598\r\n");
    for (const test::EncodedText& f : test::InUsersEncodings(text)) {
        SCOPED_TRACE(f.name);
        const QString path = dir.filePath(QStringLiteral("点.txt"));
        ASSERT_TRUE(test::WriteBytes(path, f.bytes));
        host->openNames.push_back(path);
        click("CommRead");
        EXPECT_TRUE(host->messages.isEmpty()) << host->lastMessage().toStdString();
        EXPECT_EQ(grid->cellText(1, 0), QStringLiteral("测站1"));
        EXPECT_EQ(grid->cellText(2, 0), QStringLiteral("测站2"));
        EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("23.441"));
    }

    const QString noText = dir.filePath(QStringLiteral("坏.txt"));
    ASSERT_TRUE(test::WriteBytes(noText, "P1,1\xFF,2\r\n"));
    host->openNames.push_back(noText);
    click("CommRead");
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("文本文件 [ ") + QDir::toNativeSeparators(noText)
                                       + QStringLiteral(" ] 既不是 UTF-8 也不是 GBK 编码的文本（第 5 个字节无法识别），"
                                                        "不是可以读取的文本文件。"));
    EXPECT_EQ(grid->cellText(1, 0), QStringLiteral("测站1")) << "the grid stays as it was";
}

// 存储 on a full disk said nothing and left a 0-byte file in place of the old
// one: the save file's commit reported success after its buffered write had
// failed. The old file stays as it was, and the message names the file and
// the cause.
TEST_F(GridFiles, SavingOnAFullDiskLeavesTheOldFileAndSaysWhy)
{
    test::SmallDisk disk(dir.path(), 64);
    if (!disk.held())
        GTEST_SKIP() << "no small disk can be mounted here (" << disk.why().toStdString() << ")";
    const QString path = dir.filePath(QStringLiteral("点.txt"));
    const QByteArray old = EncodeGbk(QStringLiteral("*ID , X , Y\r\n旧1 , 4391819.316 , 564702.598\r\n"));
    ASSERT_TRUE(test::WriteBytes(path, old));
    for (int r = 1; r <= 3; ++r) {
        grid->setCellText(r, 0, QStringLiteral("新%1").arg(r));
        grid->setCellText(r, 1, QStringLiteral("564702.598"));
        grid->setCellText(r, 2, QStringLiteral("4391819.316"));
    }
    ASSERT_TRUE(disk.Fill());
    saveOver(path);
    ASSERT_EQ(host->messages.size(), 2); // asked to overwrite, then told why it did not
    EXPECT_EQ(host->lastMessage(), QStringLiteral("文件 [ ") + QDir::toNativeSeparators(path)
                                       + QStringLiteral(" ] 没有存储：磁盘空间已满。\r\n原来的文件保持原样。"));
    EXPECT_EQ(host->messages.last().title, QStringLiteral("存储异常"));
    EXPECT_EQ(test::BytesOf(path), old);
    EXPECT_EQ(grid->cellText(3, 0), QStringLiteral("新3")) << "the grid stays as it was";
}

TEST_F(GridFiles, SavingIntoAReadOnlyFolderNamesTheFileAndTheCause)
{
    const QString folder = dir.filePath(QStringLiteral("只读"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/点.txt");
    grid->setCellText(1, 0, QStringLiteral("P1"));
    grid->setCellText(1, 1, QStringLiteral("564702.598"));
    grid->setCellText(1, 2, QStringLiteral("4391819.316"));
    test::ReadOnlyFolder readOnly(folder);
    if (!readOnly.held())
        GTEST_SKIP() << "no read-only folder can be made here";
    host->saveNames.push_back(path);
    click("CommSave");
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("文件 [ ") + QDir::toNativeSeparators(path)
                                       + QStringLiteral(" ] 没有存储：文件或所在的文件夹是只读的（没有写入权限）。\r\n"
                                                        "没有留下不完整的文件。"));
    EXPECT_FALSE(QFile::exists(path));
}

// A GBK file whose Chinese characters are all also valid two-byte UTF-8 was
// read as UTF-8: "路1" became "·1", "水准2" "ˮ׼2", without a word. Such a file
// reads as GBK, in every encoding users save it in; a UTF-8 file of Latin
// names ("Søndre1") reads as UTF-8.
TEST_F(GridFiles, ExtractReadsCharactersValidInBothEncodingsAsTheFileHoldsThem)
{
    const QString path = dir.filePath(QStringLiteral("点.txt"));
    const QString chinese = QStringLiteral("路1 , 4391819.316 , 564702.598 , 23.441\r\n水准2 , 4391820.316 , 564703.598\r\n");
    std::vector<test::EncodedText> files = test::InUsersEncodings(chinese);
    const QString latin = QStringLiteral("Søndre1 , 4391819.316 , 564702.598 , 23.441\r\nÅsen2 , 4391820.316 , 564703.598\r\n");
    for (const test::EncodedText& f : test::InUsersEncodings(latin))
        if (QString(f.name) != QLatin1String("GBK")) // GBK cannot hold "ø"
            files.push_back(f);
    for (const test::EncodedText& f : files) {
        SCOPED_TRACE(f.name);
        const bool isLatin = QString::fromUtf8(f.bytes).contains(QStringLiteral("Søndre"));
        ASSERT_TRUE(test::WriteBytes(path, f.bytes));
        host->openNames.push_back(path);
        click("CommRead");
        EXPECT_TRUE(host->messages.isEmpty()) << host->lastMessage().toStdString();
        EXPECT_EQ(grid->cellText(1, 0), isLatin ? QStringLiteral("Søndre1") : QStringLiteral("路1"));
        EXPECT_EQ(grid->cellText(2, 0), isLatin ? QStringLiteral("Åsen2") : QStringLiteral("水准2"));
        EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("23.441"));
        host->messages.clear();
    }

    // Bytes whose two readings are alike likely: the user is asked.
    ASSERT_TRUE(test::WriteBytes(path, QStringLiteral("José , 4391819.316 , 564702.598\r\n").toUtf8()));
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        host->openNames.push_back(path);
        host->answers.push_back(answer);
        click("CommRead");
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->messages.last().title, QStringLiteral("文件是什么编码？"));
        EXPECT_EQ(grid->cellText(1, 0), answer == MessageAnswer::Yes ? QStringLiteral("José") : QStringLiteral("Jos茅"));
        host->messages.clear();
    }
}

// 存储 wrote "?" for a character GBK cannot hold ("Søndre1" became "S?ndre1",
// "CO₂" "CO?") and said nothing. Such a grid is saved in UTF-8 with a
// byte-order mark, which is said, and 提取 gives back every cell.
TEST_F(GridFiles, ASaveOfCharactersGbkCannotHoldKeepsThem)
{
    const QString path = dir.filePath(QStringLiteral("点.txt"));
    const QStringList ids = {QStringLiteral("Søndre1"), QStringLiteral("CO₂"), QStringLiteral("测站3")};
    for (int r = 1; r <= 3; ++r) {
        grid->setCellText(r, 0, ids[r - 1]);
        grid->setCellText(r, 1, QStringLiteral("564702.598"));
        grid->setCellText(r, 2, QStringLiteral("4391819.316"));
    }
    host->saveNames.push_back(path);
    click("CommSave");
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("文件 [ ") + QDir::toNativeSeparators(path)
                                       + QStringLiteral(" ] 已按 UTF-8 编码（带 BOM）存储：其中的“ø”“₂”不能用 GBK 编码存储。"));
    EXPECT_TRUE(test::BytesOf(path).startsWith("\xEF\xBB\xBF"));

    grid->setCurrentCell(1, 1);
    click("CommClear");
    host->openNames.push_back(path);
    click("CommRead");
    EXPECT_EQ(host->messages.size(), 1) << host->lastMessage().toStdString();
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(grid->cellText(r, 0), ids[r - 1]);
}

// Every view round trip and every 回退 added an empty row at the grid's end
// (1001 rows became 1010 after ten). The grid keeps its rows and its cells.
TEST_F(GridFiles, ViewSwitchesAndUndoAddNoRows)
{
    grid->setZovGridRowS(1001);
    for (int r = 1; r <= 999; ++r) {
        grid->setCellText(r, 0, QStringLiteral("P%1").arg(r));
        grid->setCellText(r, 1, QStringLiteral("564702.598"));
        grid->setCellText(r, 2, QStringLiteral("4391819.316"));
    }
    const int rows = grid->rows();
    for (int i = 0; i < 100; ++i) {
        click("CommGrid");
        click("CommGrid");
    }
    EXPECT_EQ(grid->rows(), rows) << "after 100 view round trips";
    grid->setCurrentCell(1, 1);
    click("CommClear");
    for (int i = 0; i < 100; ++i)
        click("CommBack");
    EXPECT_EQ(grid->rows(), rows) << "after 100 steps back";
    EXPECT_EQ(grid->cellText(999, 0), QStringLiteral("P999"));
    EXPECT_TRUE(grid->cellText(1000, 0).trimmed().isEmpty());
}
