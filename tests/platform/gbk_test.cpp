#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/gbk.h"

using namespace qy;

TEST(Gbk, RoundTripAndWidths)
{
    const QString s = QStringLiteral("117°45′15.857″ πΣ 中文 ab");
    EXPECT_EQ(DecodeGbk(EncodeGbk(s)), s);
    EXPECT_EQ(EncodeGbk(QStringLiteral("°′″")).size(), 6);
    EXPECT_EQ(GbkWidth(QLatin1Char('a')), 1);
    EXPECT_EQ(GbkWidth(QChar(0x2032)), 2);
    EXPECT_EQ(EncodeGbk(QString::fromUtf8("a😀")), QByteArray("a?"));
}

TEST(Gbk, FilesReadUtf8WithBomAndWriteWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    ASSERT_TRUE(WriteGbkFile(path, QStringLiteral("点号,X\r\n")));
    EXPECT_EQ(ReadGbkFile(path).value(), QStringLiteral("点号,X\r\n"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF" "\xE4\xB8\xAD");
    f.close();
    EXPECT_EQ(ReadGbkFile(path).value(), QStringLiteral("中"));
    EXPECT_FALSE(ReadGbkFile(dir.filePath(QStringLiteral("none.txt"))).has_value());
    EXPECT_FALSE(WriteGbkFile(dir.filePath(QStringLiteral("no/such/dir/x.txt")), QStringLiteral("x")));
}
