#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/gbk.h"
#include "platform/textfile.h"
#include "tests/support/filefaults.h"

using namespace qy;

namespace {

QByteArray Utf16(const QString& text, bool littleEndian)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        bytes += littleEndian ? QByteArray{&lo, 1} + QByteArray{&hi, 1} : QByteArray{&hi, 1} + QByteArray{&lo, 1};
    }
    return bytes;
}

} // namespace

// A UTF-8 file without a byte-order mark (today's editors save so) was read
// as GBK: "测站1" became "娴嬬珯1" without a word. A file is read as its mark
// says, else as UTF-8 when it is valid UTF-8, else as GBK; one that is none
// of these is refused and named, never read as garbled text.
TEST(TextFiles, ReadInTheEncodingTheyAreIn)
{
    const QString line = QStringLiteral("测站1,564702.598,4391819.316\r\n");
    const struct {
        const char* name;
        QByteArray bytes;
        std::optional<TextEncoding> encoding; // none: refused
        const char* refusal;
    } cases[] = {
        {"UTF-8 without a mark", line.toUtf8(), TextEncoding::Utf8, ""},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + line.toUtf8(), TextEncoding::Utf8Bom, ""},
        {"UTF-16 little endian with a mark", "\xFF\xFE" + Utf16(line, true), TextEncoding::Utf16LeBom, ""},
        {"UTF-16 big endian with a mark", "\xFE\xFF" + Utf16(line, false), TextEncoding::Utf16BeBom, ""},
        {"GBK", EncodeGbk(line), TextEncoding::Gbk, ""},
        {"a byte that is neither", QByteArray("P1,12") + "\xFF" + "3\r\n", std::nullopt,
         "既不是 UTF-8 也不是 GBK 编码的文本（第 6 个字节无法识别），不是可以读取的文本文件。"},
        {"a GBK lead byte without its second byte", QByteArray("P1,12\xB2"), std::nullopt,
         "既不是 UTF-8 也不是 GBK 编码的文本（第 6 个字节无法识别），不是可以读取的文本文件。"},
        {"a NUL byte", QByteArray("P1,1\0,2\r\n", 9), std::nullopt, "含有空字符（NUL），不是文本文件。"},
        {"a UTF-8 mark over bytes that are no UTF-8", QByteArray("\xEF\xBB\xBF" "P1\xFF"), std::nullopt,
         "开头标明是 UTF-8 编码，其中却有不是 UTF-8 的内容，不是可以读取的文本文件。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedText d = DecodeTextBytes(c.bytes);
        ASSERT_EQ(d.text.has_value(), c.encoding.has_value());
        if (c.encoding) {
            EXPECT_EQ(*d.text, line);
            EXPECT_EQ(d.encoding, *c.encoding);
        } else {
            EXPECT_EQ(d.refusal, QString::fromUtf8(c.refusal));
        }
    }
    // Plain ASCII is UTF-8 and GBK alike.
    EXPECT_EQ(DecodeTextBytes("P1,1,2").text, QStringLiteral("P1,1,2"));
}

TEST(TextFiles, AFileIsReadWholeOrNamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("点.txt"));
    ASSERT_TRUE(test::WriteBytes(path, QByteArray("a\r\n") + QStringLiteral("测站1").toUtf8()));
    TextFileReading r = ReadTextFileLines(path);
    EXPECT_EQ(r.status, TextFileStatus::Read);
    EXPECT_EQ(r.text, QStringLiteral("a\r\n测站1\r\n"));

    ASSERT_TRUE(test::WriteBytes(path, "a\xFF"));
    r = ReadTextFileLines(path);
    EXPECT_EQ(r.status, TextFileStatus::NotText);
    EXPECT_EQ(r.text, QString());
    EXPECT_EQ(r.refusal, QStringLiteral("文本文件 [ ") + QDir::toNativeSeparators(path)
                             + QStringLiteral(" ] 既不是 UTF-8 也不是 GBK 编码的文本（第 2 个字节无法识别），不是可以读取的文本文件。"));

    for (const QString& missing : {dir.filePath(QStringLiteral("none.txt")), dir.path(), QString()}) {
        r = ReadTextFileLines(missing);
        EXPECT_EQ(r.status, TextFileStatus::Missing) << missing.toStdString();
        EXPECT_TRUE(r.refusal.isEmpty());
    }
}

// The writer: the file is replaced only when every byte is on the disk, and
// a failure names its cause and leaves the old file as it was.
TEST(TextFiles, AWriteIsWholeOrNothingAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("点.txt"));
    ASSERT_TRUE(test::WriteBytes(path, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(WriteFileWhole(path, "new"));
    EXPECT_EQ(test::BytesOf(path), QByteArray("new"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "a replaced file keeps its permissions";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no new file left beside it";

    const struct {
        const char* name;
        QString path;
        WriteFault fault;
        const char* message;
    } refused[] = {
        {"a folder of that name", dir.path(), WriteFault::IsFolder, "已有同名的文件夹。\r\n没有留下不完整的文件。"},
        {"a folder that does not exist", dir.filePath(QStringLiteral("no/such/a.txt")), WriteFault::NoFolder,
         "所在的文件夹不存在。\r\n没有留下不完整的文件。"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const FileWriteOutcome out = WriteFileWhole(c.path, "x");
        EXPECT_EQ(out.fault, c.fault);
        EXPECT_EQ(FileWriteFailureMessage(c.path, out), QStringLiteral("文件 [ ") + QDir::toNativeSeparators(c.path)
                                                             + QStringLiteral(" ] 没有存储：") + QString::fromUtf8(c.message));
    }

    // A read-only folder: the file there stays as it was.
    const QString folder = dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString kept = folder + QStringLiteral("/a.txt");
    ASSERT_TRUE(test::WriteBytes(kept, "old"));
    {
        test::ReadOnlyFolder readOnly(folder);
        if (readOnly.held()) {
            const FileWriteOutcome out = WriteFileWhole(kept, "new");
            EXPECT_EQ(out.fault, WriteFault::ReadOnly) << readOnly.how().toStdString();
            EXPECT_EQ(FileWriteFailureMessage(kept, out),
                      QStringLiteral("文件 [ ") + QDir::toNativeSeparators(kept)
                          + QStringLiteral(" ] 没有存储：文件或所在的文件夹是只读的（没有写入权限）。\r\n原来的文件保持原样。"));
        }
    }
    EXPECT_EQ(test::BytesOf(kept), QByteArray("old"));
}

// A full disk: the old file keeps every byte and the cause is named; on a
// disk mounted read-only, too.
TEST(TextFiles, AFullOrReadOnlyDiskLeavesTheOldFile)
{
    QTemporaryDir dir;
    test::SmallDisk disk(dir.path(), 64);
    if (!disk.held())
        GTEST_SKIP() << "no small disk can be mounted here (" << disk.why().toStdString() << ")";
    const QString path = dir.filePath(QStringLiteral("点.txt"));
    const QByteArray old(3000, 'o');
    ASSERT_TRUE(test::WriteBytes(path, old));
    ASSERT_TRUE(disk.Fill());

    const FileWriteOutcome full = WriteFileWhole(path, QByteArray(9000, 'n'));
    EXPECT_EQ(full.fault, WriteFault::DiskFull);
    EXPECT_EQ(FileWriteFailureMessage(path, full), QStringLiteral("文件 [ ") + QDir::toNativeSeparators(path)
                                                       + QStringLiteral(" ] 没有存储：磁盘空间已满。\r\n原来的文件保持原样。"));
    EXPECT_EQ(test::BytesOf(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "the file and the filler only";

    ASSERT_TRUE(disk.MakeReadOnly());
    const FileWriteOutcome readOnly = WriteFileWhole(path, "n");
    EXPECT_EQ(readOnly.fault, WriteFault::ReadOnlyDisk);
    EXPECT_EQ(readOnly.cause(), QStringLiteral("磁盘是只读的"));
    EXPECT_EQ(test::BytesOf(path), old);
}
