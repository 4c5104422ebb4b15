#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/gbk.h"
#include "textwin/boxfiles.h"
#include "tests/textwin/textwin_fixture.h"

using namespace qy;
using qy::test::TextRoutines;

TEST_F(TextRoutines, BoxFilesAreWrittenWholeAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("点.txt"));
    const QString text = QStringLiteral("序号 , 中心 , 1\r\nไทย , 2");
    ASSERT_TRUE(WriteBoxFile(path, text));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A text GBK cannot hold is written in UTF-8 with a byte-order mark,
    // never with "?" in place of its characters.
    EXPECT_EQ(f.readAll(), "\xEF\xBB\xBF" + QStringLiteral("序号 , 中心 , 1\r\nไทย , 2\r\n").toUtf8());
    EXPECT_EQ(ReadBoxFile(path), QStringLiteral("序号 , 中心 , 1\r\nไทย , 2\r\n"));

    EXPECT_EQ(ReadBoxFile(dir.filePath(QStringLiteral("missing.txt"))), QString());
    EXPECT_EQ(ReadBoxFile(dir.path()), std::nullopt);
    // A file that cannot be written leaves nothing behind.
    EXPECT_FALSE(WriteBoxFile(dir.filePath(QStringLiteral("no/such/folder.txt")), text));

    EXPECT_EQ(TextFileName(QStringLiteral("  a ")), QStringLiteral("a.txt"));
    EXPECT_EQ(TextFileName(QStringLiteral("a.csv")), QStringLiteral("a.csv"));
    EXPECT_EQ(TextFileName(QStringLiteral("  ")), QString());
}

TEST_F(TextRoutines, CommasToTabAndRestore)
{
    TextBoxes boxes{QStringLiteral("A, 1, 2\r\n"), QStringLiteral("B , 3 , 4\r\n")};
    CommasToTab(boxes);
    CommasToTab(boxes); // the note lines hold only full-width commas: twice gives them twice
    EXPECT_EQ(boxes.input, QStringLiteral("A\t 1\t 2\r\n"));
    const QString note = QStringLiteral("---- 将文本中的逗号全部转换为TAB制表符后，\r\n"
                                        "---- 可复制到 Excel 软件的网格中进行编辑处理。\r\n\r\n");
    EXPECT_EQ(boxes.output, note + note + QStringLiteral("B \t 3 \t 4\r\n"));

    EXPECT_EQ(RestoredInput(QStringLiteral("A, 1, 2")), QStringLiteral("A, 1, 2"));
    for (const char* absent : {"", " ", "\r\nA, 1, 2", "\tA"})
        EXPECT_EQ(RestoredInput(QString::fromLatin1(absent)), std::nullopt) << absent;
}

TEST_F(TextRoutines, BoxFilesFarBeyondAPointListOrHoldingNulAreRefused)
{
    QTemporaryDir dir;
    const auto write = [&dir](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    QByteArray line("P1 , 4391819.316 , 39564702.598 , 12.5\r\n");
    QByteArray largest;
    while (largest.size() + line.size() <= MaxBoxFileBytes)
        largest += line;
    largest += QByteArray(MaxBoxFileBytes - largest.size(), ' ');
    ASSERT_EQ(largest.size(), MaxBoxFileBytes);
    QString why = QStringLiteral("untouched");
    const QString atBound = write("bound.txt", largest);
    EXPECT_TRUE(ReadBoxFile(atBound, &why).has_value()) << "a file of exactly 1 MB is read";
    EXPECT_TRUE(why.isEmpty());

    const QString large = write("large.txt", largest + ' ');
    EXPECT_EQ(ReadBoxFile(large, &why), std::nullopt);
    EXPECT_EQ(why, QStringLiteral("文本文件 [ ") + QDir::toNativeSeparators(large)
                       + QStringLiteral(" ] 大于 1 MB（1048576 字节）：坐标数据最多 1000 行，远没有这么大。"));

    const QString nul = write("nul.txt", QByteArray("P1 , 1 , 2\r\n") + QByteArray(3, '\0') + QByteArray("P2 , 3 , 4"));
    EXPECT_EQ(ReadBoxFile(nul, &why), std::nullopt);
    EXPECT_EQ(why, QStringLiteral("文本文件 [ ") + QDir::toNativeSeparators(nul)
                       + QStringLiteral(" ] 含有空字符（NUL），不是文本文件。"));
    // Text in UTF-16 holds NUL bytes too: it is read as its byte-order mark says.
    EXPECT_EQ(ReadBoxFile(write("utf16.txt", QByteArray("\xff\xfeP\0001\0", 6)), &why), QStringLiteral("P1\r\n"));
}
