#pragma once
// The system code page of the original platform: GBK. Text files are read and
// written in it, and display columns count the characters it stores in two bytes
// as two.
#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/textfile.h"

namespace qy {

// Characters GBK cannot hold become "?".
QByteArray EncodeGbk(const QString& text);
// A UTF-8 text that begins with a byte-order mark is read as UTF-8; all else as GBK.
QString DecodeGbk(const QByteArray& bytes);
// 1 for a character GBK stores in one byte (ASCII), 2 for every other character.
int GbkWidth(QChar c);

// A file the program wrote, read back as GBK (a UTF-8 file with a byte-order
// mark as UTF-8), to check what was written; no value when it cannot be read.
// A user's file is read by ReadTextFileLines, in the encoding it is in.
std::optional<QString> ReadGbkFile(const QString& path);
// Writes the text in GBK as the whole file (WriteFileWhole: the file is
// replaced only when every byte is on the disk). Files are read by
// ReadTextFileLines (platform/textfile.h), in the encoding they are in.
FileWriteOutcome WriteGbkFile(const QString& path, const QString& text);

} // namespace qy
