// Saves that meet what a user's machine does to them: a disk that takes the
// write into its cache and fails when it writes it out, a path that is a link,
// a file marked read-only in a folder the user may write, a save killed
// midway. This program is linked with -Wl,--wrap=fsync: the file writer's
// flush to the disk goes through FsyncSeam, which can fail it, stop the
// process there (a power cut) or hold it (a save still running).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/textfile.h"
#include "tests/support/filefaults.h"

extern "C" int __real_fsync(int fd);

namespace {

enum class AtFsync { Flush, FailOnce, Die, Hold };
AtFsync g_atFsync = AtFsync::Flush;
int g_heldSignal = -1; // Hold: a byte written here says the save reached its flush

} // namespace

extern "C" int __wrap_fsync(int fd)
{
    switch (g_atFsync) {
    case AtFsync::Flush:
        break;
    case AtFsync::FailOnce:
        g_atFsync = AtFsync::Flush;
        errno = EIO;
        return -1;
    case AtFsync::Die:
        ::raise(SIGKILL);
        break;
    case AtFsync::Hold:
        (void)!::write(g_heldSignal, "h", 1);
        for (;;)
            ::pause();
    }
    return __real_fsync(fd);
}

using namespace qy;

namespace {

QStringList PartFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".qy-*.part")}, QDir::Files | QDir::Hidden);
}

// A save of `bytes` over `path` in a child process that does `at` at the
// flush; the child's process id (it has ended, or is held).
pid_t SaveInAChild(const QString& path, AtFsync at, int heldSignal = -1)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        g_atFsync = at;
        g_heldSignal = heldSignal;
        (void)WriteFileWhole(path, "new");
        ::_exit(0);
    }
    return pid;
}

int WaitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

} // namespace

// A disk that takes the write into its cache and fails when it writes it out
// reports that at the flush: the old file stays whole, no part file is left,
// and the cause is named. (Without the flush the new file replaced the old one
// and the save said nothing.)
TEST(TextFileFaults, AFlushThatFailsLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("点.txt"));
    ASSERT_TRUE(test::WriteBytes(path, "old"));
    g_atFsync = AtFsync::FailOnce;
    const FileWriteOutcome out = WriteFileWhole(path, "new");
    const bool flushed = g_atFsync == AtFsync::Flush;
    g_atFsync = AtFsync::Flush;
    EXPECT_TRUE(flushed) << "the writer flushes its file to the disk";
    EXPECT_EQ(out.fault, WriteFault::Other);
    EXPECT_EQ(FileWriteFailureMessage(path, out), QStringLiteral("文件 [ ") + QDir::toNativeSeparators(path)
                                                      + QStringLiteral(" ] 没有存储：出现错误（")
                                                      + QString::fromLocal8Bit(std::strerror(EIO))
                                                      + QStringLiteral("）。\r\n原来的文件保持原样。"));
    EXPECT_EQ(test::BytesOf(path), QByteArray("old"));
    EXPECT_TRUE(PartFiles(dir.path()).isEmpty());

    ASSERT_TRUE(WriteFileWhole(path, "new")) << "the next save goes through";
    EXPECT_EQ(test::BytesOf(path), QByteArray("new"));
}

// A save to a path that is a symbolic link writes the file the link points
// to, and the link stays a link.
TEST(TextFileFaults, ASaveThroughALinkWritesItsTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data")));
    const QString target = dir.filePath(QStringLiteral("data/点.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(test::WriteBytes(target, "old"));
    ASSERT_EQ(::symlink("data/点.txt", QFile::encodeName(link).constData()), 0);

    ASSERT_TRUE(WriteFileWhole(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link was replaced by a plain file";
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath());
    EXPECT_EQ(test::BytesOf(target), QByteArray("new"));
    EXPECT_TRUE(PartFiles(dir.path()).isEmpty());
    EXPECT_TRUE(PartFiles(dir.filePath(QStringLiteral("data"))).isEmpty());

    // A link to a file not made yet: the file is made, the link stays.
    const QString dangling = dir.filePath(QStringLiteral("new-link.txt"));
    ASSERT_EQ(::symlink("data/新.txt", QFile::encodeName(dangling).constData()), 0);
    ASSERT_TRUE(WriteFileWhole(dangling, "made"));
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(test::BytesOf(dir.filePath(QStringLiteral("data/新.txt"))), QByteArray("made"));
}

// A file marked read-only (mode 444) in a folder the user may write is not
// replaced: the folder would let the new file take its name, the file's mark
// does not. Root may write whatever the marks say, so the save runs as the
// user "nobody" where the test runs as root.
TEST(TextFileFaults, AFileMarkedReadOnlyIsNotReplaced)
{
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0); // a folder anyone may write
    const QString path = dir.filePath(QStringLiteral("点.txt"));
    ASSERT_TRUE(test::WriteBytes(path, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::geteuid() == 0) {
            const uid_t nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                ::_exit(100);
        }
        const FileWriteOutcome out = WriteFileWhole(path, "new");
        ::_exit(int(out.fault));
    }
    const int status = WaitFor(pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 100)
        GTEST_SKIP() << "running as root, and the save cannot run as another user here (no setuid)";
    EXPECT_EQ(WEXITSTATUS(status), int(WriteFault::ReadOnly));
    EXPECT_EQ(test::BytesOf(path), QByteArray("old"));
    EXPECT_TRUE(PartFiles(dir.path()).isEmpty());
}

// A save killed midway (a power cut, a kill) keeps the old file whole and
// leaves its part file; a later save or load in that folder removes it. A
// part file of a save still running, or of another machine, stays.
TEST(TextFileFaults, PartFilesOfSavesKilledMidwayAreRemovedLater)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("点.txt"));
    const QString other = dir.filePath(QStringLiteral("别的.txt"));
    ASSERT_TRUE(test::WriteBytes(path, "old"));
    ASSERT_TRUE(test::WriteBytes(other, "P1,1,2\r\n"));

    pid_t ended = 0;
    const auto killed = [&] {
        ended = SaveInAChild(path, AtFsync::Die);
        const int status = WaitFor(ended);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(PartFiles(dir.path()).size(), 1);
        EXPECT_EQ(test::BytesOf(path), QByteArray("old"));
    };
    killed();
    ASSERT_TRUE(WriteFileWhole(other, "P2,1,2\r\n"));
    EXPECT_TRUE(PartFiles(dir.path()).isEmpty()) << "a later save removes it";

    killed();
    EXPECT_TRUE(ReadTextFileLines(other).read());
    EXPECT_TRUE(PartFiles(dir.path()).isEmpty()) << "a later load removes it";

    // A save still running (held at its flush) keeps its part file; so does
    // another machine's (its process is not seen here), a file that only
    // looks like one, and one of the kind that names no process written just
    // now; such a one not written for an hour goes.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t running = SaveInAChild(path, AtFsync::Hold, pipeEnds[1]);
    char reached = 0;
    ASSERT_EQ(::read(pipeEnds[0], &reached, 1), 1);
    const QStringList kept = {QStringLiteral(".qy-0badf00d-%1-12ab.part").arg(ended),
                              QStringLiteral(".qy-5eed.part"), QStringLiteral(".qy-note.part")};
    for (const QString& name : kept)
        ASSERT_TRUE(test::WriteBytes(dir.filePath(name), "x"));
    const QString old = dir.filePath(QStringLiteral(".qy-abc123.part"));
    ASSERT_TRUE(test::WriteBytes(old, "x"));
    const struct timespec anHourAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(old).constData(), anHourAgo, 0), 0);
    ASSERT_TRUE(WriteFileWhole(other, "P3,1,2\r\n"));
    EXPECT_EQ(PartFiles(dir.path()).size(), 4) << PartFiles(dir.path()).join(QLatin1Char(' ')).toStdString();
    ::kill(running, SIGKILL);
    WaitFor(running);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    ASSERT_TRUE(WriteFileWhole(other, "P4,1,2\r\n"));
    EXPECT_EQ(PartFiles(dir.path()), kept) << "the ended save's part file goes, the others stay";
    EXPECT_EQ(test::BytesOf(path), QByteArray("old"));
}
