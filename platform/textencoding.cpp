#include "platform/textencoding.h"

#include <QDir>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

#include "platform/gbk.h"

namespace qy {

namespace {

// The 0-based offset of the first byte that is no part of valid GBK (one byte
// below 0x80, or a lead byte 0x81..0xFE and a trail byte 0x40..0x7E or
// 0x80..0xFE); -1 when every byte is.
qsizetype FirstNonGbkByte(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (b[i] < 0x80)
            continue;
        if (b[i] == 0x80 || b[i] == 0xFF || i + 1 == n)
            return i;
        const unsigned char t = b[i + 1];
        if (t < 0x40 || t == 0x7F || t == 0xFF)
            return i;
        ++i;
    }
    return -1;
}

// The text of `bytes` from `skip` on in `encoding`; no value when a sequence
// does not decode.
std::optional<QString> Decoded(QStringConverter::Encoding encoding, const QByteArray& bytes, qsizetype skip)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes).sliced(skip));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The GBK reading of bytes that are valid GBK; no value when a pair of the
// right shape is one GBK leaves unassigned (it decodes to the replacement
// character, which no GBK text holds).
std::optional<QString> GbkReading(const QByteArray& bytes)
{
    QString gbk = DecodeGbk(bytes);
    if (gbk.contains(QChar(QChar::ReplacementCharacter)))
        return std::nullopt;
    return gbk;
}

DecodedText NoText(const QString& why)
{
    DecodedText d;
    d.refusal = why;
    return d;
}

const QString kNulWords = QStringLiteral("含有空字符（NUL），不是文本文件。");

// --- which reading a user's file holds ----------------------------------------------
//
// Each reading scores its non-ASCII characters: plus for a character a
// user's file holds there, minus for one that only a misreading gives.

// GB2312, the part of GBK every Chinese text is written in: its symbols
// (rows A1..A9: full-width marks, °′″, ①) and its 6763 characters (rows
// B0..F7), each with a second byte A1..FE. The rest of GBK holds rare
// characters.
bool InGb2312(unsigned char lead, unsigned char trail)
{
    return trail >= 0xA1 && trail <= 0xFE && ((lead >= 0xA1 && lead <= 0xA9) || (lead >= 0xB0 && lead <= 0xF7));
}

int GbkReadingScore(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    int score = 0;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (b[i] < 0x80)
            continue;
        score += InGb2312(b[i], b[i + 1]) ? 1 : -2;
        ++i;
    }
    return score;
}

bool AsciiLetter(char16_t u) { return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'); }
bool AsciiDigit(char16_t u) { return u >= u'0' && u <= u'9'; }
// A letter of the Latin alphabets of European languages (Latin-1, Latin
// Extended-A and -B); × and ÷ are signs.
bool LatinLetter(char16_t u)
{
    return AsciiLetter(u) || (u >= 0xC0 && u < 0x250 && u != 0xD7 && u != 0xF7);
}
bool Greek(char16_t u) { return u >= 0x370 && u < 0x400; }
bool Cyrillic(char16_t u) { return u >= 0x400 && u < 0x500; }

// One character of the UTF-8 reading, between its neighbours (0 at an end).
int Utf8CharScore(char16_t p, char16_t u, char16_t n)
{
    if (u < 0xA0) // C1 control characters: no text holds them
        return -2;
    if (u < 0xC0 || u == 0xD7 || u == 0xF7) {
        // Latin-1 signs: a degree, plus-minus, square, cube or micro sign
        // beside a digit is a measure's; any other sign here is a misreading
        // ("路1" read as "·1").
        const bool measure = u == 0xB0 || u == 0xB1 || u == 0xB2 || u == 0xB3 || u == 0xB5;
        return measure && (AsciiDigit(p) || AsciiDigit(n)) ? 2 : -1;
    }
    if (u < 0x250) {
        // A letter inside a Latin word ("Søndre", "Zürich"); Extended-B
        // (ƽ, ǎ) only with letters on both sides.
        const int letters = int(LatinLetter(p)) + int(LatinLetter(n));
        if (u < 0x180)
            return letters == 2 ? 2 : letters == 1 ? 1 : -1;
        return letters == 2 ? 1 : -1;
    }
    if (u < 0x370) // IPA, spacing modifiers, combining marks ("水" read as "ˮ")
        return -2;
    if (u < 0x500) { // Greek and Cyrillic inside a word of their own script
        const bool word = Greek(u) ? (Greek(p) || Greek(n)) : (Cyrillic(p) || Cyrillic(n));
        return word ? 1 : -1;
    }
    if (u < 0x800) // Armenian, Hebrew, Arabic, Syriac, Thaana, N'Ko
        return -2;
    if ((u >= 0x2E80 && u < 0xA000) || (u >= 0xF900 && u < 0xFB00) || (u >= 0xFF00 && u < 0xFFF0))
        return 2; // Chinese characters, CJK marks, full-width forms
    if (u >= 0x2000 && u < 0x2C00)
        return 1; // general punctuation and signs: ′ ″ ₂ — ‰ →
    if (u >= 0xE000 && u < 0xF900)
        return -2; // private use
    return -1;
}

int Utf8ReadingScore(const QString& text)
{
    int score = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80)
            continue;
        if (QChar::isHighSurrogate(u)) { // beyond the BMP (an emoji): no misreading gives it
            score += 1;
            ++i;
            continue;
        }
        const char16_t p = i > 0 ? text[i - 1].unicode() : 0;
        const char16_t next = i + 1 < n ? text[i + 1].unicode() : 0;
        score += Utf8CharScore(p, u, next);
    }
    return score;
}

// The first line in which two readings differ, trimmed and cut short.
QString FirstDifferingLine(const QString& a, const QString& b, QString* other)
{
    auto lines = [](QString t) {
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        return t.split(u'\n');
    };
    const QStringList la = lines(a), lb = lines(b);
    auto shown = [](const QString& line) {
        const QString t = line.trimmed();
        return t.size() > 40 ? t.left(40) + QStringLiteral("…") : t;
    };
    for (qsizetype i = 0; i < std::min(la.size(), lb.size()); ++i) {
        if (la.at(i) != lb.at(i)) {
            *other = shown(lb.at(i));
            return shown(la.at(i));
        }
    }
    *other = shown(b);
    return shown(a);
}

} // namespace

QString EncodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return QStringLiteral("UTF-8（带 BOM）");
    case TextEncoding::Utf16LeBom:
    case TextEncoding::Utf16BeBom:
        return QStringLiteral("UTF-16");
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Gbk:
        return QStringLiteral("GBK");
    }
    return {};
}

void DecodedText::TakeOther()
{
    if (!otherText || !text)
        return;
    std::swap(*text, *otherText);
    std::swap(encoding, otherEncoding);
}

DecodedText DecodeTextBytes(const QByteArray& bytes)
{
    DecodedText out;
    const auto unicodeWithMark = [&](QStringConverter::Encoding encoding, TextEncoding kind, qsizetype mark,
                                     const char* name) {
        out.encoding = kind;
        out.text = Decoded(encoding, bytes, mark);
        if (!out.text)
            return NoText(QStringLiteral("开头标明是 %1 编码，其中却有不是 %1 的内容，不是可以读取的文本文件。")
                              .arg(QLatin1String(name)));
        if (out.text->contains(QChar(0)))
            return NoText(kNulWords);
        return out;
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return unicodeWithMark(QStringConverter::Utf8, TextEncoding::Utf8Bom, 3, "UTF-8");
    if (bytes.startsWith("\xFF\xFE"))
        return unicodeWithMark(QStringConverter::Utf16LE, TextEncoding::Utf16LeBom, 2, "UTF-16");
    if (bytes.startsWith("\xFE\xFF"))
        return unicodeWithMark(QStringConverter::Utf16BE, TextEncoding::Utf16BeBom, 2, "UTF-16");
    if (bytes.contains('\0'))
        return NoText(kNulWords);
    // Plain ASCII reads alike in both.
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return (static_cast<unsigned char>(b) & 0x80) == 0; })) {
        out.encoding = TextEncoding::Utf8;
        out.text = QString::fromLatin1(bytes);
        return out;
    }
    const qsizetype bad = FirstNonGbkByte(bytes);
    std::optional<QString> utf8 = Decoded(QStringConverter::Utf8, bytes, 0);
    std::optional<QString> gbk = bad < 0 ? GbkReading(bytes) : std::nullopt;
    if (utf8 && gbk && *utf8 != *gbk) {
        // Valid in both: the reading a user's file holds; GBK on a tie.
        const int utf8Score = Utf8ReadingScore(*utf8), gbkScore = GbkReadingScore(bytes);
        const bool takeUtf8 = utf8Score > gbkScore;
        out.certainty = utf8Score == gbkScore ? EncodingCertainty::Unsure : EncodingCertainty::Likely;
        out.encoding = takeUtf8 ? TextEncoding::Utf8 : TextEncoding::Gbk;
        out.otherEncoding = takeUtf8 ? TextEncoding::Gbk : TextEncoding::Utf8;
        out.text = std::move(takeUtf8 ? utf8 : gbk);
        out.otherText = std::move(takeUtf8 ? gbk : utf8);
        return out;
    }
    if (utf8) {
        out.encoding = TextEncoding::Utf8;
        out.text = std::move(utf8);
        return out;
    }
    if (gbk) {
        out.encoding = TextEncoding::Gbk;
        out.text = std::move(gbk);
        return out;
    }
    return NoText(QStringLiteral("既不是 UTF-8 也不是 GBK 编码的文本%1，不是可以读取的文本文件。")
                      .arg(bad >= 0 ? QStringLiteral("（第 %1 个字节无法识别）").arg(bad + 1) : QString()));
}

QString EncodingDecisionWords(const DecodedText& decoded)
{
    if (!decoded.text || !decoded.otherText)
        return {};
    QString other;
    FirstDifferingLine(*decoded.text, *decoded.otherText, &other);
    return QStringLiteral("按 %1 编码读取（也可以按 %2 读作“%3”）")
        .arg(EncodingName(decoded.encoding), EncodingName(decoded.otherEncoding), other);
}

QString EncodingQuestion(const QString& path, const DecodedText& decoded)
{
    if (!decoded.text || !decoded.otherText)
        return {};
    const bool gbkTaken = decoded.encoding == TextEncoding::Gbk;
    QString utf8Line, gbkLine;
    if (gbkTaken)
        gbkLine = FirstDifferingLine(*decoded.text, *decoded.otherText, &utf8Line);
    else
        utf8Line = FirstDifferingLine(*decoded.text, *decoded.otherText, &gbkLine);
    return QStringLiteral("文本文件 [ ") + QDir::toNativeSeparators(path)
        + QStringLiteral(" ] 的编码不能确定，它的内容有两种读法：\r\n\r\n")
        + QStringLiteral("    是：按 UTF-8 编码读作“%1”\r\n").arg(utf8Line)
        + QStringLiteral("    否：按 GBK 编码读作“%1”\r\n\r\n").arg(gbkLine)
        + QStringLiteral("按 UTF-8 编码读取吗？");
}

QString EncodingQuestionTitle()
{
    return QStringLiteral("文件是什么编码？");
}

EncodedTextFile EncodeTextFile(const QString& text)
{
    EncodedTextFile out;
    out.bytes = EncodeGbk(text);
    if (DecodeGbk(out.bytes) != text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString c = text.mid(i, width);
            i += width - 1;
            if (c.at(0).unicode() >= 0x80 && !out.notInGbk.contains(c) && DecodeGbk(EncodeGbk(c)) != c)
                out.notInGbk += c;
        }
    } else {
        const DecodedText back = DecodeTextBytes(out.bytes);
        if (back.text == text && back.certainty != EncodingCertainty::Unsure)
            return out;
    }
    out.encoding = TextEncoding::Utf8Bom;
    out.bytes = "\xEF\xBB\xBF" + text.toUtf8();
    return out;
}

} // namespace qy
