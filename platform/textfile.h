#pragma once
// Files as the program reads and writes them: one reader of text files and one
// writer of every file.
//
// Reading. A text file is read in the encoding it is in: as its byte-order
// mark says (UTF-8, UTF-16 little or big endian); else as UTF-8 when the whole
// file is valid UTF-8 (as today's editors save, and plain ASCII is both); else
// as GBK (the code page of the original platform) when it is valid GBK. A file
// that is none of these, or holds a NUL byte, is no text file: it is refused
// and named, never read as garbled text.
//
// Writing. Every file goes through WriteFileWhole: the bytes go to a new file
// beside the target, are written, flushed to the disk and closed, each step
// checked (a buffered write that fails on a full disk is caught at the flush);
// only then does the new file take the target's name. On any failure the
// target stays exactly as it was (or absent), the new file is removed, and the
// outcome says why: a full disk, a read-only file or folder, a file held by
// another program, a folder of that name.
#include <QByteArray>
#include <QString>
#include <optional>

namespace qy {

enum class TextEncoding : unsigned char { Utf8Bom, Utf16LeBom, Utf16BeBom, Utf8, Gbk };

struct DecodedText {
    std::optional<QString> text; // no value: the bytes are no text
    TextEncoding encoding = TextEncoding::Utf8;
    QString refusal; // when there is no text: why, in words that follow the file's name
};
// The text of a file's bytes, by the rule above.
DecodedText DecodeTextBytes(const QByteArray& bytes);

enum class TextFileStatus : unsigned char {
    Read,       // `text` holds the file's lines
    Missing,    // no file at the path (or a folder there)
    Unreadable, // the file is there and cannot be read
    NotText,    // no text in any encoding read (DecodeTextBytes)
};
struct TextFileReading {
    TextFileStatus status = TextFileStatus::Missing;
    QString text;    // every line followed by CR LF (LinesEndingCrLf)
    QString refusal; // for Unreadable and NotText: a sentence naming the file and why
    bool read() const { return status == TextFileStatus::Read; }
};
// Reads a whole text file.
TextFileReading ReadTextFileLines(const QString& path);

// Why a write failed.
enum class WriteFault : unsigned char {
    None,
    DiskFull,  // no space left (or the user's quota reached)
    ReadOnly,  // the file or its folder is read-only: no permission to write
    ReadOnlyDisk, // the disk (its file system) is mounted read-only
    InUse,     // the file is held or locked (in use by another program, marked unchangeable)
    IsFolder,  // a folder has the file's name
    NoFolder,  // the folder does not exist
    Other,     // anything else: `detail` says what
};

struct FileWriteOutcome {
    WriteFault fault = WriteFault::None;
    QString detail; // the system's own words for the failure
    bool ok() const { return fault == WriteFault::None; }
    explicit operator bool() const { return ok(); }
    // The cause in the user's words ("磁盘空间已满"); empty when the write succeeded.
    QString cause() const;
};

// Writes `bytes` as the whole file at `path`, replacing a file there only when
// every byte is on the disk. A file replaced keeps its permissions.
FileWriteOutcome WriteFileWhole(const QString& path, const QByteArray& bytes);

// The message on a failed write: the file, the cause and that nothing was
// changed ("文件 [ /home/a/点.txt ] 没有存储：磁盘空间已满。\r\n原来的文件保持原样。").
QString FileWriteFailureMessage(const QString& path, const FileWriteOutcome& outcome);

} // namespace qy
