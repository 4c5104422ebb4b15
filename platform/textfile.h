#pragma once
// Files as the program reads and writes them: one reader of text files and one
// writer of every file.
//
// Reading. A text file is read in the encoding it is in (DecodeTextBytes,
// platform/textencoding.h): as its byte-order mark says, else in the one of
// UTF-8 and GBK its bytes are valid in, and where they are valid in both, in
// the one whose reading a user's file holds (the decision, its doubt and the
// other reading come with the text). A file that is no text is refused and
// named, never read as garbled text.
//
// Writing. Every file goes through WriteFileWhole: the bytes go to a new file
// beside the target, are written, flushed to the disk and closed, each step
// checked (a buffered write that fails on a full disk is caught at the flush);
// only then does the new file take the target's name. On any failure the
// target stays exactly as it was (or absent), the new file is removed, and the
// outcome says why: a full disk, a read-only file or folder, a file held by
// another program, a folder of that name. The new file's name (".qy-" …
// ".part") says the machine and the process that made it: a save killed midway
// leaves it behind, and a later save or load in that folder removes the ones
// whose process has ended (its own kind only: a file of another machine or of
// a process still running stays). A text is written by WriteTextFile: GBK, or
// UTF-8 with a byte-order mark where GBK cannot hold it (EncodeTextFile).
#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/textencoding.h"

namespace qy {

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
    // The encoding read, how sure that is, and in doubt the other reading
    // (its lines followed by CR LF) and its encoding (DecodedText).
    TextEncoding encoding = TextEncoding::Utf8;
    EncodingCertainty certainty = EncodingCertainty::Sure;
    QString otherText;
    TextEncoding otherEncoding = TextEncoding::Utf8;
    bool read() const { return status == TextFileStatus::Read; }
};
// Reads a whole text file; an unsure encoding is read as GBK.
TextFileReading ReadTextFileLines(const QString& path);
// The same for a file the user chose: an unsure encoding is asked about
// (AskEncodingWhenUnsure).
TextFileReading ReadUserTextFile(const QString& path);
// When the reading of the bytes of the file at `path` is unsure, asks the
// user through the host (EncodingQuestion); Yes takes the UTF-8 reading.
void AskEncodingWhenUnsure(const QString& path, DecodedText& decoded);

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
    // A text written by WriteTextFile: its encoding, and the characters GBK
    // cannot hold that made it UTF-8 (EncodedTextFile).
    TextEncoding encoding = TextEncoding::Gbk;
    QString notInGbk;
    bool ok() const { return fault == WriteFault::None; }
    explicit operator bool() const { return ok(); }
    // The cause in the user's words ("磁盘空间已满"); empty when the write succeeded.
    QString cause() const;
};

// Removes from the folder the new files that saves killed midway left there
// (see above): plain files of this user only, never a link or a folder.
// Nothing is said: a file that cannot be removed stays for a later look.
// Every save and every load of a text file does it in the file's folder.
void RemoveLeftoverPartFiles(const QString& folder);

// Writes `bytes` as the whole file at `path`, replacing a file there only when
// every byte is on the disk. A file replaced keeps its permissions.
FileWriteOutcome WriteFileWhole(const QString& path, const QByteArray& bytes);

// Writes a text as the whole file (WriteFileWhole) in the encoding
// EncodeTextFile chooses.
FileWriteOutcome WriteTextFile(const QString& path, const QString& text);
// The note on a text saved in UTF-8 because GBK cannot hold some of its
// characters ("文件 [ … ] 已按 UTF-8 编码（带 BOM）存储：其中的“ø”不能用 GBK
// 编码存储。"); empty for any other outcome.
QString Utf8SaveNote(const QString& path, const FileWriteOutcome& outcome);

// The message on a failed write: the file, the cause and that nothing was
// changed ("文件 [ /home/a/点.txt ] 没有存储：磁盘空间已满。\r\n原来的文件保持原样。").
QString FileWriteFailureMessage(const QString& path, const FileWriteOutcome& outcome);

} // namespace qy
