#pragma once
// What both text-box coordinate windows do with their text boxes apart from
// converting: text files in (UTF-8 or GBK) and out (GBK or UTF-8, CR LF, written whole), commas made
// TAB characters for pasting into a spreadsheet, and the input put back as it
// was before the last conversion.
#include <QString>
#include <optional>

#include "platform/textfile.h"
#include "textwin/textboxes.h"

namespace qy {

// The filter of the windows' file dialogs.
inline const QString TextFileFilter = QStringLiteral("文本文件( .txt)|*.txt");

// A chosen file name, trimmed, with ".txt" added when it has no extension
// (the dialogs' default extension); empty stays empty.
QString TextFileName(const QString& chosen);

// A name chosen to read from, trimmed; "name" that is no file while
// "name.txt" is one becomes "name.txt".
QString OpenedFileName(const QString& chosen);

// Writes a box's whole text and one line end (WriteTextFile: GBK, or UTF-8
// with a byte-order mark where GBK cannot hold it), replacing the file only
// when the whole text is written (the outcome says why a write failed, and
// Utf8SaveNote what made it UTF-8).
FileWriteOutcome WriteBoxFile(const QString& path, const QString& text);

// The largest text file the windows load into a box. A point list holds at
// most TextRowLimit rows (some 100 bytes each), so a file this large is no
// point list, and reading it whole would hold the window for seconds.
inline constexpr qint64 MaxBoxFileBytes = 1024 * 1024;

// The lines of a text file, each followed by CR LF, read in the encoding the
// file is in (DecodeTextBytes; an encoding in doubt is asked about,
// AskEncodingWhenUnsure); the empty text when no file is there; no value
// when the file is there but cannot be read, or is refused: larger than
// MaxBoxFileBytes, or no text (a NUL byte, neither UTF-8 nor GBK). A refusal
// is said in `refusal` (naming the file and, for size, the bound); an unreadable
// file leaves it empty.
std::optional<QString> ReadBoxFile(const QString& path, QString* refusal = nullptr);

// Every "," of the results box and then of the input box becomes a TAB, and
// two note lines and an empty line go on top of the results.
void CommasToTab(TextBoxes& boxes);

// The text the restore button puts back: the saved input when it is present
// (sorts after a single blank); no value otherwise.
std::optional<QString> RestoredInput(const QString& savedInput);

} // namespace qy
