#include <QDir>
#include <QFile>

#include "platform/gbk.h"
#include "platform/ui/dcbutton.h"
#include "tests/support/filefaults.h"
#include "tests/textwin/textwindow_fixture.h"
#include "textwin/ui/formzb.h"

using namespace qy;
using qy::test::Paste;

namespace {

using FormZbFiles = qy::test::WindowTest<FormZB>;

} // namespace

// 提取文本 read a UTF-8 file without a byte-order mark as GBK ("测站1" became
// "娴嬬珯1"), without a word; a GBK file of characters that are also valid
// UTF-8 was read as UTF-8 ("路1" became "·1"): each file is read in the
// encoding it is in.
TEST_F(FormZbFiles, ExtractReadsTheEncodingAFileIsIn)
{
    const QString path = folder.file(QStringLiteral("点.txt"));
    QString text;
    for (const QString& list : {QStringLiteral("测站1 , 564702.598 , 4391819.316 , 23.441\r\n测站2 , 564703.598 , 4391820.316\r\n"),
                                QStringLiteral("路1 , 564702.598 , 4391819.316 , 23.441\r\n水准2 , 564703.598 , 4391820.316\r\n")}) {
        text = list;
        for (const test::EncodedText& f : test::InUsersEncodings(text)) {
            SCOPED_TRACE(f.name + (" of " + text.left(3).toStdString()));
            Paste(w->Text1, QString());
            ASSERT_TRUE(test::WriteBytes(path, f.bytes));
            host->openNames.push_back(path);
            w->dcButTiQu->click();
            EXPECT_TRUE(host->messages.isEmpty()) << host->lastMessage().toStdString();
            EXPECT_EQ(Left(), text);
        }
    }

    const QString noText = folder.file(QStringLiteral("坏.txt"));
    ASSERT_TRUE(test::WriteBytes(noText, "P1,1\xFF,2\r\n"));
    host->openNames.push_back(noText);
    w->dcButTiQu->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("文本文件 [ ") + QDir::toNativeSeparators(noText)
                                       + QStringLiteral(" ] 既不是 UTF-8 也不是 GBK 编码的文本（第 5 个字节无法识别），"
                                                        "不是可以读取的文本文件。\r\n没有提取此文件，文本框保持原样。"));
    EXPECT_EQ(Left(), text);
}

// 保存此栏 on a full disk: the old file stays, and the message names it and why.
TEST_F(FormZbFiles, SavingOnAFullDiskLeavesTheOldFileAndSaysWhy)
{
    test::SmallDisk disk(folder.path(), 64);
    if (!disk.held())
        GTEST_SKIP() << "no small disk can be mounted here (" << disk.why().toStdString() << ")";
    const QString path = folder.file(QStringLiteral("点.txt"));
    ASSERT_TRUE(test::WriteBytes(path, "old"));
    QString text;
    for (int i = 1; i <= 200; ++i)
        text += QStringLiteral("P%1 , 564702.598 , 4391819.316\r\n").arg(i);
    Paste(w->Text1, text);
    ASSERT_TRUE(disk.Fill());
    host->saveNames.push_back(path);
    host->answers.push_back(MessageAnswer::Yes);
    w->dcButBaoCun->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("存储左侧栏文本文件时出现异常！\r\n文件 [ ") + QDir::toNativeSeparators(path)
                                       + QStringLiteral(" ] 没有存储：磁盘空间已满。\r\n原来的文件保持原样。"));
    EXPECT_EQ(test::BytesOf(path), QByteArray("old"));
    EXPECT_EQ(Left(), text);
}

// A box holding characters GBK cannot hold was saved as "S?ndre1", "CO?",
// and nothing said: 保存此栏 writes such a text in UTF-8, says so, and
// 提取文本 gives it back as it was.
TEST_F(FormZbFiles, ASaveOfCharactersGbkCannotHoldKeepsThem)
{
    const QString path = folder.file(QStringLiteral("点.txt"));
    const QString foreign = QStringLiteral("Søndre1 , 564702.598 , 4391819.316 , CO₂\r\n");
    Paste(w->Text1, foreign);
    host->saveNames.push_back(path);
    w->dcButBaoCun->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("文件 [ ") + QDir::toNativeSeparators(path)
                                       + QStringLiteral(" ] 已按 UTF-8 编码（带 BOM）存储：其中的“ø”“₂”不能用 GBK 编码存储。"));
    Paste(w->Text1, QString());
    host->openNames.push_back(path);
    w->dcButTiQu->click();
    EXPECT_EQ(Left(), foreign + QStringLiteral("\r\n"));
}
