#pragma once
// Files in the states a user's machine can leave them in: a database file cut
// short, overwritten or with a broken page, a folder the program cannot
// write, and a small disk that fills up or is read-only.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>
#include <cerrno>
#include <vector>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "platform/gbk.h"

namespace qy::test {

// Writes `bytes` as the whole file; false when it could not.
inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The bytes of a file; "(none)" when it cannot be read.
inline QByteArray BytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// A text in the encodings users' files have: UTF-8 without a byte-order mark
// (as today's editors save), UTF-8 with one, and GBK.
struct EncodedText {
    const char* name;
    QByteArray bytes;
};
inline std::vector<EncodedText> InUsersEncodings(const QString& text)
{
    return {{"UTF-8 without a mark", text.toUtf8()},
            {"UTF-8 with a mark", "\xEF\xBB\xBF" + text.toUtf8()},
            {"GBK", EncodeGbk(text)}};
}

enum class Damage {
    ZeroBytes,  // an empty file
    Truncated,  // the first half of the file
    Random,     // as many random bytes as the file had
    BrokenPage  // the second page of the file overwritten with random bytes
};

// Damages a database file in place; false when the file could not be changed.
inline bool DamageFile(const QString& path, Damage damage)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const qint64 size = f.size();
    QRandomGenerator random(20261214);
    const auto noise = [&random](qint64 n) {
        QByteArray b(n, '\0');
        for (char& c : b)
            c = char(random.bounded(256));
        return b;
    };
    switch (damage) {
    case Damage::ZeroBytes:
        return f.resize(0);
    case Damage::Truncated:
        return f.resize(size / 2);
    case Damage::Random:
        return f.seek(0) && f.write(noise(size)) == size;
    case Damage::BrokenPage: {
        // The page size stands big-endian at offset 16 of the header.
        if (!f.seek(16))
            return false;
        const QByteArray ps = f.read(2);
        const qint64 page = ps.size() == 2 ? ((quint8(ps[0]) << 8) | quint8(ps[1])) : 0;
        const qint64 pageSize = page == 1 ? 65536 : page;
        if (pageSize < 512 || size < 3 * pageSize)
            return false;
        return f.seek(pageSize) && f.write(noise(pageSize)) == pageSize;
    }
    }
    return false;
}

// A folder the program cannot write while the object lives. For an ordinary
// user its permission bits do; root writes whatever the bits say, so for root
// the folder also gets the file system's immutable flag (no entry can be made
// or removed in it, by anyone). held() is false when neither works here, and
// the test then has no read-only folder to run in.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : m_path(path)
    {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::ExeOther);
        if (!CanWrite()) {
            m_held = true;
            return;
        }
        m_immutable = SetImmutable(true);
        m_held = m_immutable && !CanWrite();
    }
    ~ReadOnlyFolder()
    {
        if (m_immutable)
            SetImmutable(false);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool held() const { return m_held; }
    // How the folder was made read-only, for a test's notes.
    QString how() const { return m_immutable ? QStringLiteral("immutable flag") : QStringLiteral("permissions"); }

private:
    // Tries to make a file in the folder.
    bool CanWrite() const
    {
        QFile probe(QDir(m_path).filePath(QStringLiteral(".write-probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.close();
        probe.remove();
        return true;
    }
    bool SetImmutable(bool on) const
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString m_path;
    bool m_held = false;
    bool m_immutable = false;
};

// A small disk (a tmpfs of `kilobytes`) mounted on an empty folder while the
// object lives. Mounting needs the right to mount (root has it); held() is
// false where it is not permitted, and why() says what the system said: the
// test then has no such disk to run on. Fill() takes every byte left (a file
// of its own); MakeReadOnly() mounts the disk read-only.
class SmallDisk {
public:
    SmallDisk(const QString& folder, int kilobytes) : m_folder(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
        m_held = ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
        if (!m_held)
            m_why = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        if (m_held)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool held() const { return m_held; }
    QString why() const { return m_why; }

    // Writes a filler file until the disk is full: true when it is.
    bool Fill() const
    {
        const int fd = ::open((m_folder + "/.filler").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        bool full = errno == ENOSPC;
        while (full && ::write(fd, "x", 1) > 0) {
        }
        full = full && errno == ENOSPC;
        ::close(fd);
        return full;
    }
    bool MakeReadOnly() const
    {
        return ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray m_folder;
    bool m_held = false;
    QString m_why;
};

} // namespace qy::test
