#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/gbk.h"
#include "textwin/boxfiles.h"
#include "tests/textwin/textwin_fixture.h"

using namespace qy;
using qy::test::TextRoutines;

TEST_F(TextRoutines, BoxFilesAreGbkWrittenWholeAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("点.txt"));
    const QString text = QStringLiteral("序号 , 中心 , 1\r\nไทย , 2");
    ASSERT_TRUE(WriteBoxFile(path, text));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Characters GBK cannot hold become "?", as the system code page writes them.
    EXPECT_EQ(f.readAll(), EncodeGbk(QStringLiteral("序号 , 中心 , 1\r\n??? , 2\r\n")));
    EXPECT_EQ(ReadBoxFile(path), QStringLiteral("序号 , 中心 , 1\r\n??? , 2\r\n"));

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
