#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/gbk.h"
#include "platform/text.h"

namespace qy {

namespace {

// The 0-based offset of the first byte that is no part of valid GBK (one byte
// below 0x80, or a lead byte 0x81..0xFE and a trail byte 0x40..0x7E or
// 0x80..0xFE); -1 when every byte is.
qsizetype FirstNonGbkByte(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (b[i] < 0x80)
            continue;
        if (b[i] == 0x80 || b[i] == 0xFF || i + 1 == n)
            return i;
        const unsigned char t = b[i + 1];
        if (t < 0x40 || t == 0x7F || t == 0xFF)
            return i;
        ++i;
    }
    return -1;
}

// The text of `bytes` from `skip` on in `encoding`; no value when a sequence
// does not decode.
std::optional<QString> Decoded(QStringConverter::Encoding encoding, const QByteArray& bytes, qsizetype skip)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes).sliced(skip));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

DecodedText NoText(const QString& why)
{
    DecodedText d;
    d.refusal = why;
    return d;
}

const QString kNulWords = QStringLiteral("含有空字符（NUL），不是文本文件。");

} // namespace

DecodedText DecodeTextBytes(const QByteArray& bytes)
{
    DecodedText out;
    const auto unicodeWithMark = [&](QStringConverter::Encoding encoding, TextEncoding kind, qsizetype mark,
                                     const char* name) {
        out.encoding = kind;
        out.text = Decoded(encoding, bytes, mark);
        if (!out.text)
            return NoText(QStringLiteral("开头标明是 %1 编码，其中却有不是 %1 的内容，不是可以读取的文本文件。")
                              .arg(QLatin1String(name)));
        if (out.text->contains(QChar(0)))
            return NoText(kNulWords);
        return out;
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return unicodeWithMark(QStringConverter::Utf8, TextEncoding::Utf8Bom, 3, "UTF-8");
    if (bytes.startsWith("\xFF\xFE"))
        return unicodeWithMark(QStringConverter::Utf16LE, TextEncoding::Utf16LeBom, 2, "UTF-16");
    if (bytes.startsWith("\xFE\xFF"))
        return unicodeWithMark(QStringConverter::Utf16BE, TextEncoding::Utf16BeBom, 2, "UTF-16");
    if (bytes.contains('\0'))
        return NoText(kNulWords);
    if (std::optional<QString> utf8 = Decoded(QStringConverter::Utf8, bytes, 0)) {
        out.encoding = TextEncoding::Utf8;
        out.text = std::move(utf8);
        return out;
    }
    const qsizetype bad = FirstNonGbkByte(bytes);
    if (bad < 0) {
        QString gbk = DecodeGbk(bytes);
        // A pair of the right shape that GBK leaves unassigned decodes to the
        // replacement character, which no GBK text holds.
        const qsizetype unassigned = gbk.indexOf(QChar(QChar::ReplacementCharacter));
        if (unassigned < 0) {
            out.encoding = TextEncoding::Gbk;
            out.text = std::move(gbk);
            return out;
        }
    }
    return NoText(QStringLiteral("既不是 UTF-8 也不是 GBK 编码的文本%1，不是可以读取的文本文件。")
                      .arg(bad >= 0 ? QStringLiteral("（第 %1 个字节无法识别）").arg(bad + 1) : QString()));
}

TextFileReading ReadTextFileLines(const QString& path)
{
    TextFileReading out;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return out; // Missing
    const QString named = QStringLiteral("文本文件 [ ") + QDir::toNativeSeparators(path) + QStringLiteral(" ] ");
    QFile f(path);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    if (!f.isOpen() || f.error() != QFileDevice::NoError) {
        out.status = TextFileStatus::Unreadable;
        out.refusal = named + QStringLiteral("无法读取：") + f.errorString() + QStringLiteral("。");
        return out;
    }
    DecodedText decoded = DecodeTextBytes(bytes);
    if (!decoded.text) {
        out.status = TextFileStatus::NotText;
        out.refusal = named + decoded.refusal;
        return out;
    }
    out.status = TextFileStatus::Read;
    out.text = LinesEndingCrLf(*decoded.text);
    return out;
}

// --- writing -------------------------------------------------------------------------

namespace {

QString SystemWords(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A failure of a step on the file or its folder, by the system's error number.
// `onFile`: the step was on the target file itself (its permission, its
// replacement), else on the folder the new file is made in.
FileWriteOutcome Failed(int error, bool onFile)
{
    FileWriteOutcome out;
    out.detail = SystemWords(error);
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        out.fault = WriteFault::DiskFull;
        break;
    case EROFS:
        out.fault = WriteFault::ReadOnlyDisk;
        break;
    case EACCES:
        out.fault = WriteFault::ReadOnly;
        break;
    case EPERM:
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        out.fault = onFile ? WriteFault::InUse : WriteFault::ReadOnly;
        break;
    case EISDIR:
        out.fault = WriteFault::IsFolder;
        break;
    case ENOENT:
    case ENOTDIR:
        out.fault = WriteFault::NoFolder;
        break;
    default:
        out.fault = WriteFault::Other;
        break;
    }
    return out;
}

// Writes all of `bytes` to `fd`, a piece at a time; the error number of a failure, else 0.
int WriteAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        p += n;
        left -= n;
    }
    return 0;
}

// A name for the new file beside the target, short whatever the target's name.
QByteArray NewFileName(const QByteArray& folder)
{
    return folder + "/.qy-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".part";
}

} // namespace

QString FileWriteOutcome::cause() const
{
    switch (fault) {
    case WriteFault::None:
        return {};
    case WriteFault::DiskFull:
        return QStringLiteral("磁盘空间已满");
    case WriteFault::ReadOnly:
        return QStringLiteral("文件或所在的文件夹是只读的（没有写入权限）");
    case WriteFault::ReadOnlyDisk:
        return QStringLiteral("磁盘是只读的");
    case WriteFault::InUse:
        return QStringLiteral("文件正被使用或被锁定，不能改写");
    case WriteFault::IsFolder:
        return QStringLiteral("已有同名的文件夹");
    case WriteFault::NoFolder:
        return QStringLiteral("所在的文件夹不存在");
    case WriteFault::Other:
        return QStringLiteral("出现错误（") + detail + QStringLiteral("）");
    }
    return {};
}

FileWriteOutcome WriteFileWhole(const QString& path, const QByteArray& bytes)
{
    QFileInfo info(path);
    // A link is written through: the file it points to is replaced.
    if (info.isSymLink() && info.exists())
        info = QFileInfo(info.canonicalFilePath());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());

    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return Failed(EISDIR, true);
    if (exists && ::access(target.constData(), W_OK) != 0)
        return Failed(errno, true);

    QByteArray part;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        part = NewFileName(folder);
        fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return Failed(errno, false);
    }
    if (fd < 0)
        return Failed(EEXIST, false);

    int error = 0;
    bool onFile = false;
    if (exists)
        (void)::fchmod(fd, old.st_mode & 07777); // the replaced file's permissions
    error = WriteAll(fd, bytes);
    // The data on the disk: a write the system took into its cache can still
    // fail here, on a full disk.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(part.constData(), target.constData()) != 0) {
        error = errno;
        onFile = true;
    }
    if (error != 0) {
        ::unlink(part.constData());
        return Failed(error, onFile);
    }
    // The new name on the disk too.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return {};
}

QString FileWriteFailureMessage(const QString& path, const FileWriteOutcome& outcome)
{
    const bool existed = QFileInfo(path).isFile();
    return QStringLiteral("文件 [ ") + QDir::toNativeSeparators(path) + QStringLiteral(" ] 没有存储：")
        + outcome.cause() + QStringLiteral("。\r\n")
        + (existed ? QStringLiteral("原来的文件保持原样。") : QStringLiteral("没有留下不完整的文件。"));
}

} // namespace qy
