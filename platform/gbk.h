#pragma once
// The system code page of the original platform: GBK. Text files are read and
// written in it, and display columns count the characters it stores in two bytes
// as two.
#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/textfile.h"

namespace qy {

// Characters GBK cannot hold become "?": a file is never written so
// (EncodeTextFile, platform/textencoding.h, takes UTF-8 for such a text).
QByteArray EncodeGbk(const QString& text);
// A UTF-8 text that begins with a byte-order mark is read as UTF-8; all else as GBK.
QString DecodeGbk(const QByteArray& bytes);
// 1 for a character GBK stores in one byte (ASCII), 2 for every other character.
int GbkWidth(QChar c);

// A file the program wrote, read back as GBK (a UTF-8 file with a byte-order
// mark as UTF-8), to check what was written; no value when it cannot be read.
// A user's file is read by ReadTextFileLines, in the encoding it is in.
std::optional<QString> ReadGbkFile(const QString& path);
// The program's text file writer (WriteTextFile, platform/textfile.h): GBK,
// or UTF-8 with a byte-order mark where GBK cannot hold the text.
inline FileWriteOutcome WriteGbkFile(const QString& path, const QString& text) { return WriteTextFile(path, text); }

} // namespace qy
