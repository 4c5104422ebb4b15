#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/textnorm.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

struct Line { QString input, expected; };

} // namespace

TEST(TextNormalisers, NormaliseNumberText)
{
    const Line cases[] = {
        {u"１２，３４５．６ｅ３"_s, u"12345.6E3"_s},
        {u"1e-3"_s, u"1E-3"_s},
        {u""_s, u"0"_s},
        {u" 　"_s, u"0"_s},
        {u"‐５﹪"_s, u"-5%"_s},
        {u"1·5"_s, u"1.5"_s},
        {u"abc"_s, u"abc"_s}, // nothing to map; not a number check
    };
    for (const Line& c : cases)
        EXPECT_EQ(NormaliseNumberText(c.input), c.expected) << c.input.toStdString();
}

// A box or a cell holds one number or none; "" stands for none.
TEST(TextNormalisers, NormaliseFullWidthText)
{
    const Line cases[] = {
        {u"（１＋２）×３"_s, u"(1+2)*3"_s},
        {u"ＳＩＮ（π／６）"_s, u"SIN(Π/6)"_s},
        {u"壹佰"_s, u"1佰"_s},
        {u"二十"_s, u"2十"_s},
        {u""_s, u""_s},
        {u"ａｂｃ　ＸＹＺ"_s, u"abc XYZ"_s},
        {u"“引号”‘单’"_s, u"\"引号\"'单'"_s},
        {u"≧≦﹤〉"_s, u"≥≤<>"_s},
        {u"［〔﹛｝〕］"_s, u"[[{}]]"_s},
        {u"零一二三四五六七八九"_s, u"0123456789"_s},
        {u"另壹贰叁肆伍陆柒捌玖"_s, u"0123456789"_s},
        {u"÷／＼﹨：︰｜"_s, u"//\\\\::|"_s},
        {u"¥５"_s, u"￥5"_s},
        {u"╋－＿"_s, u"+-_"_s},
    };
    for (const Line& c : cases)
        EXPECT_EQ(NormaliseFullWidthText(c.input), c.expected) << c.input.toStdString();
}

TEST(TextFileReader, LinesEndInCrLf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case { QByteArray bytes; QString expected; };
    const Case cases[] = {
        {"a\r\nb", u"a\r\nb\r\n"_s},
        {"a\r\nb\r\n", u"a\r\nb\r\n"_s},
        {"a\rb\r", u"a\r\nb\r\n"_s},          // CR alone ends a line too
        {"a\r\n\r\nb", u"a\r\n\r\nb\r\n"_s},  // an empty line stays
        {"", u""_s},
        {"\xC4\xE3\xBA\xC3\r\n", u"你好\r\n"_s}, // GBK
        {"\xEF\xBB\xBFz\xE4\xBD\xA0", u"z你\r\n"_s}, // UTF-8 with byte-order mark
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("t%1.txt").arg(n++));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        EXPECT_EQ(ReadTextFile(path), c.expected) << c.bytes.toStdString();
    }
}

TEST(TextFileReader, MissingOrHiddenFileGivesEmptyText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(ReadTextFile(dir.filePath(QStringLiteral("missing.txt"))), QString());
    EXPECT_EQ(ReadTextFile(dir.path()), QString()); // a folder is no file
    EXPECT_EQ(ReadTextFile(QString()), QString());
    const QString hidden = dir.filePath(QStringLiteral(".hidden.txt"));
    QFile f(hidden);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x\r\n");
    f.close();
    EXPECT_EQ(ReadTextFile(hidden), QString());
}
