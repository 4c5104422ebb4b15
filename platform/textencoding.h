#pragma once
// The encodings of the program's text files, both ways, as one pair: the
// reader takes every file the writer writes back as it was written.
//
// Reading. A file is read as its byte-order mark says (UTF-8, UTF-16 little or
// big endian). Without one, bytes valid in only one of UTF-8 and GBK (the code
// page of the original platform) are read in it; plain ASCII is both alike.
// Bytes valid in both that read differently are a choice: about 930 common
// Chinese characters in GBK are also two-byte UTF-8 ("路" is C2 B7, the "·" of
// UTF-8), and "ø" in UTF-8 is "酶" in GBK. The reading taken is the one whose
// characters a user's file holds: Chinese characters and full-width marks,
// Latin letters inside Latin words ("Søndre"), degree signs after digits. A
// reading full of isolated Latin-1 letters, IPA, Greek, Armenian or Hebrew
// signs where the other gives Chinese, or of GBK's rare extension characters
// where the other gives letters of words, is the wrong one. When neither
// reading is the likelier the reading is unsure: GBK is taken, and a window
// asks the user (AskEncodingWhenUnsure, platform/textfile.h). The decision,
// its doubt and the other reading are returned as a value, so that what was
// decided can be said. Bytes that are no text in any of these (or hold a NUL)
// are refused and named, never read as garbled text.
//
// Writing. A text is written in GBK when GBK holds every character and the
// reader takes the bytes back as GBK without doubt; otherwise (a "ø", a "₂",
// or GBK bytes that read as UTF-8 letters) as UTF-8 with a byte-order mark,
// which the reader takes. No character is ever written as "?".
#include <QByteArray>
#include <QString>
#include <optional>

namespace qy {

enum class TextEncoding : unsigned char { Utf8Bom, Utf16LeBom, Utf16BeBom, Utf8, Gbk };

// The encoding's name in the program's messages: "UTF-8", "GBK" …
QString EncodingName(TextEncoding encoding);

// How sure the reading of the bytes' encoding is.
enum class EncodingCertainty : unsigned char {
    Sure,   // a byte-order mark, bytes valid in one encoding only, or plain ASCII
    Likely, // valid in both GBK and UTF-8: the reading a user's file holds
    Unsure, // valid in both, neither reading the likelier: GBK taken, the user may be asked
};

struct DecodedText {
    std::optional<QString> text; // no value: the bytes are no text
    TextEncoding encoding = TextEncoding::Utf8;
    QString refusal; // when there is no text: why, in words that follow the file's name
    EncodingCertainty certainty = EncodingCertainty::Sure;
    // Likely and Unsure: the reading in the other encoding, and which it is.
    std::optional<QString> otherText;
    TextEncoding otherEncoding = TextEncoding::Utf8;

    bool inDoubt() const { return otherText.has_value(); }
    // Takes the other reading in place of the one decided (the user's answer).
    void TakeOther();
};
// The text of a file's bytes, by the rule above.
DecodedText DecodeTextBytes(const QByteArray& bytes);

// A decision in doubt in words: "按 GBK 编码读取（也可以按 UTF-8 读作“·1”）";
// empty when there was no doubt.
QString EncodingDecisionWords(const DecodedText& decoded);

// The question on an unsure reading of the file at `path`: the first line the
// two readings differ in, in both; Yes takes UTF-8, No (the default) GBK.
QString EncodingQuestion(const QString& path, const DecodedText& decoded);
QString EncodingQuestionTitle();

// A text as the program writes it into a file, by the rule above.
struct EncodedTextFile {
    QByteArray bytes;
    TextEncoding encoding = TextEncoding::Gbk; // Gbk, or Utf8Bom
    // The characters GBK cannot hold, each once, in the order met (empty when
    // GBK holds them all, also when UTF-8 was taken for the reader's sake).
    QString notInGbk;
};
EncodedTextFile EncodeTextFile(const QString& text);

} // namespace qy
