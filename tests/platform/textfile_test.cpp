#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/gbk.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "tests/support/fakehost.h"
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

// About 930 common Chinese characters in GBK are also valid two-byte UTF-8:
// a GBK file holding only such characters was read as UTF-8 ("路1" became
// "·1", "水" became "ˮ"), without a word. Bytes valid in both are read in the
// encoding whose reading a user's file holds; where neither is the likelier
// the reading is unsure (GBK is taken, a window asks), and the other reading
// comes with it.
TEST(TextFiles, BytesValidInBothReadAsAUsersFileHoldsThem)
{
    const QString ambiguous = QStringLiteral("路1 , 4391819.316 , 564702.598\r\n水准2 , 4391820.316 , 564703.598 , 山\r\n"
                                             "图站3 , 石 , 平通头桩\r\n");
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
        TextEncoding encoding;
        EncodingCertainty certainty;
        const char* words;
    } cases[] = {
        {"GBK of characters that are also UTF-8", EncodeGbk(ambiguous), ambiguous, TextEncoding::Gbk,
         EncodingCertainty::Likely, "按 GBK 编码读取（也可以按 UTF-8 读作“·1 , 4391819.316 , 564702.598”）"},
        {"one such character", EncodeGbk(QStringLiteral("桩1,2,3")), QStringLiteral("桩1,2,3"), TextEncoding::Gbk,
         EncodingCertainty::Likely, nullptr},
        {"a Latin letter inside a word", QStringLiteral("Søndre1,2,3").toUtf8(), QStringLiteral("Søndre1,2,3"),
         TextEncoding::Utf8, EncodingCertainty::Likely, "按 UTF-8 编码读取（也可以按 GBK 读作“S酶ndre1,2,3”）"},
        {"words of Latin, Greek and Cyrillic letters", QStringLiteral("Zürich αβ Москва").toUtf8(),
         QStringLiteral("Zürich αβ Москва"), TextEncoding::Utf8, EncodingCertainty::Likely, nullptr},
        {"a degree sign after a digit", QStringLiteral("D1,39°39.5,117°45").toUtf8(),
         QStringLiteral("D1,39°39.5,117°45"), TextEncoding::Utf8, EncodingCertainty::Likely, nullptr},
        {"neither likelier", QStringLiteral("José").toUtf8(), QStringLiteral("Jos茅"), TextEncoding::Gbk,
         EncodingCertainty::Unsure, "按 GBK 编码读取（也可以按 UTF-8 读作“José”）"},
        {"Chinese in UTF-8 that is also GBK", QStringLiteral("测站1").toUtf8(), QStringLiteral("测站1"),
         TextEncoding::Utf8, EncodingCertainty::Likely, "按 UTF-8 编码读取（也可以按 GBK 读作“娴嬬珯1”）"},
        {"UTF-8 that is no GBK", QStringLiteral("中1").toUtf8(), QStringLiteral("中1"), TextEncoding::Utf8,
         EncodingCertainty::Sure, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedText d = DecodeTextBytes(c.bytes);
        ASSERT_TRUE(d.text.has_value());
        EXPECT_EQ(*d.text, c.text);
        EXPECT_EQ(d.encoding, c.encoding);
        EXPECT_EQ(d.certainty, c.certainty);
        if (c.certainty != EncodingCertainty::Sure) {
            // The fixture is what it says: valid in both encodings.
            ASSERT_TRUE(d.otherText.has_value());
            EXPECT_EQ(d.otherText, c.encoding == TextEncoding::Gbk ? QString::fromUtf8(c.bytes) : DecodeGbk(c.bytes));
        }
        if (c.words) {
            EXPECT_EQ(EncodingDecisionWords(d), QString::fromUtf8(c.words));
        }
    }
}

// An unsure reading is asked about, showing the first line the two readings
// differ in; Yes takes UTF-8, No (the default) GBK.
TEST(TextFiles, AnUnsureReadingIsAskedAbout)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("点.txt"));
    ASSERT_TRUE(test::WriteBytes(path, "P1,1,2\r\n" + QStringLiteral("José,3,4").toUtf8()));
    test::ScopedFakeHost host;
    host->answers.push_back(MessageAnswer::Yes);
    TextFileReading r = ReadUserTextFile(path);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("文本文件 [ ") + QDir::toNativeSeparators(path)
                                       + QStringLiteral(" ] 的编码不能确定，它的内容有两种读法：\r\n\r\n"
                                                        "    是：按 UTF-8 编码读作“José,3,4”\r\n"
                                                        "    否：按 GBK 编码读作“Jos茅,3,4”\r\n\r\n"
                                                        "按 UTF-8 编码读取吗？"));
    EXPECT_EQ(host->messages.last().title, QStringLiteral("文件是什么编码？"));
    EXPECT_EQ(r.text, QStringLiteral("P1,1,2\r\nJosé,3,4\r\n"));
    EXPECT_EQ(r.encoding, TextEncoding::Utf8);
    r = ReadUserTextFile(path);
    EXPECT_EQ(r.text, QStringLiteral("P1,1,2\r\nJos茅,3,4\r\n"));
    EXPECT_EQ(r.otherText, QStringLiteral("P1,1,2\r\nJosé,3,4\r\n"));
    EXPECT_EQ(ReadTextFileLines(path).text, r.text) << "without a question, GBK";
    EXPECT_EQ(host->messages.size(), 2);
}

// The writer is the reader's pair: every text comes back as it was written.
// GBK where GBK holds the text and the reader takes its bytes as GBK; else
// UTF-8 with a byte-order mark, naming the characters GBK cannot hold (a
// "?" in their place was written before, under success).
TEST(TextFiles, EveryTextWrittenReadsBackAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("点.txt"));
    const struct {
        QString text;
        TextEncoding encoding;
        QString notInGbk;
    } cases[] = {
        {QStringLiteral("P1 , 4391819.316 , 564702.598\r\n"), TextEncoding::Gbk, {}},
        {QStringLiteral("测站1 , 117°45′15.857\" , πΣ\r\n"), TextEncoding::Gbk, {}},
        {QStringLiteral("路1 , 水准2\r\n"), TextEncoding::Gbk, {}},
        {QStringLiteral("Søndre1 , 4391819.316\r\n"), TextEncoding::Utf8Bom, QStringLiteral("ø")},
        {QStringLiteral("CO₂ , Søndre , ₂ , ø\r\n"), TextEncoding::Utf8Bom, QStringLiteral("₂ø")},
        {QStringLiteral("a😀"), TextEncoding::Utf8Bom, QStringLiteral("😀")},
        // GBK holds it, but its bytes read as UTF-8 ("Søndre"): UTF-8.
        {QStringLiteral("S酶ndre"), TextEncoding::Utf8Bom, {}},
        // GBK bytes that begin like a UTF-8 byte-order mark ("锘"): UTF-8.
        {QStringLiteral("锘縜"), TextEncoding::Utf8Bom, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const FileWriteOutcome out = WriteTextFile(path, c.text);
        ASSERT_TRUE(out);
        EXPECT_EQ(out.encoding, c.encoding);
        EXPECT_EQ(out.notInGbk, c.notInGbk);
        EXPECT_EQ(test::BytesOf(path).startsWith("\xEF\xBB\xBF"), c.encoding == TextEncoding::Utf8Bom);
        const TextFileReading back = ReadTextFileLines(path);
        EXPECT_EQ(back.text, LinesEndingCrLf(c.text));
        EXPECT_NE(back.certainty, EncodingCertainty::Unsure);
    }
    const FileWriteOutcome out = WriteTextFile(path, QStringLiteral("CO₂ , Søndre , ₂ , ø"));
    EXPECT_EQ(Utf8SaveNote(path, out), QStringLiteral("文件 [ ") + QDir::toNativeSeparators(path)
                                           + QStringLiteral(" ] 已按 UTF-8 编码（带 BOM）存储：其中的“₂”“ø”不能用 GBK 编码存储。"));
    EXPECT_EQ(Utf8SaveNote(path, WriteTextFile(path, QStringLiteral("S酶ndre"))), QString())
        << "nothing to name: GBK holds every character";
}
