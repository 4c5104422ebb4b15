#pragma once
// The system code page of the original platform: GBK. Text files are read and
// written in it, and display columns count the characters it stores in two bytes
// as two.
#include <QByteArray>
#include <QString>
#include <optional>

namespace qy {

// Characters GBK cannot hold become "?".
QByteArray EncodeGbk(const QString& text);
// A UTF-8 text that begins with a byte-order mark is read as UTF-8; all else as GBK.
QString DecodeGbk(const QByteArray& bytes);
// 1 for a character GBK stores in one byte (ASCII), 2 for every other character.
int GbkWidth(QChar c);

// Whole-file access in GBK. Reading gives nullopt when the file cannot be read.
std::optional<QString> ReadGbkFile(const QString& path);
// Writes through a temporary file that replaces the target only when complete.
bool WriteGbkFile(const QString& path, const QString& text);

} // namespace qy
