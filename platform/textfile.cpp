#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/gbk.h"
#include "platform/host.h"
#include "platform/text.h"

namespace qy {

namespace {

TextFileReading ReadTextFile(const QString& path, bool ask)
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
    f.close();
    RemoveLeftoverPartFiles(info.absolutePath());
    DecodedText decoded = DecodeTextBytes(bytes);
    if (!decoded.text) {
        out.status = TextFileStatus::NotText;
        out.refusal = named + decoded.refusal;
        return out;
    }
    if (ask)
        AskEncodingWhenUnsure(path, decoded);
    out.status = TextFileStatus::Read;
    out.text = LinesEndingCrLf(*decoded.text);
    out.encoding = decoded.encoding;
    out.certainty = decoded.certainty;
    if (decoded.otherText)
        out.otherText = LinesEndingCrLf(*decoded.otherText);
    out.otherEncoding = decoded.otherEncoding;
    return out;
}

} // namespace

TextFileReading ReadTextFileLines(const QString& path)
{
    return ReadTextFile(path, false);
}

TextFileReading ReadUserTextFile(const QString& path)
{
    return ReadTextFile(path, true);
}

void AskEncodingWhenUnsure(const QString& path, DecodedText& decoded)
{
    if (decoded.certainty != EncodingCertainty::Unsure || !decoded.otherText)
        return;
    const bool utf8 = ShowMessage(EncodingQuestion(path, decoded), EncodingQuestionTitle(), MessageButtons::YesNo,
                                  MessageIcon::Question)
        == MessageAnswer::Yes;
    if (utf8 != (decoded.encoding == TextEncoding::Utf8))
        decoded.TakeOther();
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

// The beginning of the names of this machine's new files: ".qy-", a tag of
// the machine (its name and its system's id), "-". A folder on a network disk
// may hold another machine's, whose processes are not seen here.
const QByteArray& PartFilePrefix()
{
    static const QByteArray prefix = [] {
        char host[256] = {};
        (void)::gethostname(host, sizeof host - 1);
        quint32 h = 2166136261u; // FNV-1a
        for (const char c : QByteArray(host) + QSysInfo::machineUniqueId()) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return ".qy-" + QByteArray::number(h, 16).rightJustified(8, '0') + "-";
    }();
    return prefix;
}

// A name for the new file beside the target, short whatever the target's
// name: the prefix, the process's id, "-", a random number, ".part".
QByteArray NewFileName(const QByteArray& folder)
{
    return folder + "/" + PartFilePrefix() + QByteArray::number(qint64(::getpid())) + "-"
        + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".part";
}

bool AllOf(QByteArrayView text, bool (*pred)(char))
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), pred);
}
bool DecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool HexDigit(char c) { return DecimalDigit(c) || (c >= 'a' && c <= 'f'); }

// Part files older than this, of the kind that did not say their process,
// were left behind: no save takes so long.
constexpr time_t kOldPartFileSeconds = 600;

// True when the entry `name` is a new file a save of this program left behind:
// one of this machine whose process has ended (or is this one, which saves
// nothing while it looks), or one of the older kind without a process
// (".qy-" and a random number) not written for kOldPartFileSeconds.
bool LeftBehind(QByteArrayView name, const struct stat& st)
{
    if (!name.endsWith(".part"))
        return false;
    const QByteArrayView prefix = PartFilePrefix();
    if (name.startsWith(prefix)) {
        const QByteArrayView rest = name.sliced(prefix.size(), name.size() - prefix.size() - 5);
        const qsizetype dash = rest.indexOf('-');
        if (dash <= 0 || !AllOf(rest.first(dash), DecimalDigit) || !AllOf(rest.sliced(dash + 1), HexDigit))
            return false;
        bool ok = false;
        const qint64 pid = rest.first(dash).toLongLong(&ok);
        if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
            return false;
        return pid == ::getpid() || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH);
    }
    if (!name.startsWith(".qy-"))
        return false;
    const QByteArrayView random = name.sliced(4, name.size() - 9);
    return random.size() <= 16 && AllOf(random, HexDigit) && std::time(nullptr) - st.st_mtime > kOldPartFileSeconds;
}

} // namespace

void RemoveLeftoverPartFiles(const QString& path)
{
    const QByteArray folder = QFile::encodeName(path);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const QByteArrayView name(e->d_name);
        if (!name.startsWith(".qy-") || !name.endsWith(".part"))
            continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != ::geteuid())
            continue;
        if (LeftBehind(name, st))
            (void)::unlinkat(fd, e->d_name, 0);
    }
    ::closedir(dir);
}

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
    // A link is written through and stays a link: the file it points to is
    // replaced (made, when it points to none yet).
    if (info.isSymLink())
        info = QFileInfo(info.exists() ? info.canonicalFilePath() : info.symLinkTarget());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());

    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return Failed(EISDIR, true);
    if (exists && ::access(target.constData(), W_OK) != 0)
        return Failed(errno, true);
    RemoveLeftoverPartFiles(info.absolutePath());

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
    // fail here, on a full disk or a disk that fails as it writes it out.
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

FileWriteOutcome WriteTextFile(const QString& path, const QString& text)
{
    EncodedTextFile encoded = EncodeTextFile(text);
    FileWriteOutcome out = WriteFileWhole(path, encoded.bytes);
    out.encoding = encoded.encoding;
    out.notInGbk = std::move(encoded.notInGbk);
    return out;
}

QString Utf8SaveNote(const QString& path, const FileWriteOutcome& outcome)
{
    if (!outcome.ok() || outcome.notInGbk.isEmpty())
        return {};
    QString chars;
    for (qsizetype i = 0; i < outcome.notInGbk.size(); ++i) {
        const qsizetype width = outcome.notInGbk[i].isHighSurrogate() ? 2 : 1;
        chars += QStringLiteral("“") + outcome.notInGbk.mid(i, width) + QStringLiteral("”");
        i += width - 1;
    }
    return QStringLiteral("文件 [ ") + QDir::toNativeSeparators(path) + QStringLiteral(" ] 已按 UTF-8 编码（带 BOM）存储：其中的")
        + chars + QStringLiteral("不能用 GBK 编码存储。");
}

QString FileWriteFailureMessage(const QString& path, const FileWriteOutcome& outcome)
{
    const bool existed = QFileInfo(path).isFile();
    return QStringLiteral("文件 [ ") + QDir::toNativeSeparators(path) + QStringLiteral(" ] 没有存储：")
        + outcome.cause() + QStringLiteral("。\r\n")
        + (existed ? QStringLiteral("原来的文件保持原样。") : QStringLiteral("没有留下不完整的文件。"));
}

} // namespace qy
