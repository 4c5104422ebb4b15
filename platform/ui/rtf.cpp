#include "platform/ui/rtf.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImageReader>
#include <QList>
#include <QMap>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cctype>

#include "platform/gbk.h"
#include "platform/ui/rtfpieces.h"

// The reader walks the RTF text once: groups push and pop a state of character
// and paragraph properties, control words change it, text is collected in runs
// under the current state, and the document is built from the runs at the end.
// Destinations other than the font and colour tables and PNG and JPEG pictures
// ({\*\...}, other pictures, stylesheets, headers and the like) are skipped.
// Paragraphs marked \intbl are table cells: \cell ends a cell, \row a row, and
// a paragraph without the mark (or a \pard without it before the next \trowd)
// ends the table.
// Bytes given as \'xx or plain 8-bit characters are collected and decoded
// together, so double-byte code page 936 characters come out whole.
//
// Paragraph indents and spacing are twips in RTF and pixels (twips / 15) in the
// document.

namespace qy {
namespace {

constexpr int kMaxDepth = 2000;       // deeper nesting is no document of ours
constexpr int kDefaultHalfPoints = 24;

struct State {
    // Character properties.
    int font = 0;
    int halfPoints = kDefaultHalfPoints;
    int color = 0;
    int background = 0;
    bool bold = false, italic = false, underline = false, strike = false;
    QTextCharFormat::VerticalAlignment vertical = QTextCharFormat::AlignNormal;
    int offset = 0; // twips, positive raises
    // Paragraph properties.
    Qt::Alignment align = Qt::AlignLeft;
    int leftIndent = 0, rightIndent = 0, firstIndent = 0, spaceBefore = 0, spaceAfter = 0; // twips
    bool inTable = false;  // \intbl
    // Reading.
    int uc = 1;            // fallback characters after \u
    bool skip = false;     // inside an ignored destination
    int destination = 0;   // 1 font table, 2 colour table, 3 picture
    bool pictureGroup = false; // the group that \pict opened
};

constexpr int kPicture = 3;

struct Font {
    QString name;
    int charset = 0;
};

bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

using Piece = RtfPiece;

enum class Outcome { Read, NotRtf, TooLarge };

bool IsAscii(const QByteArray& b)
{
    for (const char c : b)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

class Reader {
public:
    explicit Reader(const QByteArray& in) : in_(in), gbk_("GBK") {}

    const QList<Piece>& pieces() const { return pieces_; }

    Outcome run()
    {
        int start = 0;
        while (start < in_.size() && std::isspace(static_cast<unsigned char>(in_[start])))
            ++start;
        if (!in_.mid(start, 5).startsWith("{\\rtf"))
            return Outcome::NotRtf;
        pos_ = start;
        stack_.append(State());
        while (pos_ < in_.size() && !tooLarge_) {
            const char c = in_[pos_];
            if (c == '{') {
                flushBytes();
                if (stack_.size() > kMaxDepth)
                    return Outcome::NotRtf;
                stack_.append(stack_.last());
                stack_.last().pictureGroup = false;
                ++pos_;
            } else if (c == '}') {
                flushBytes();
                endGroup();
                ++pos_;
                if (stack_.size() <= 1)
                    return Outcome::NotRtf; // a closing brace without its group
                if (stack_.takeLast().pictureGroup)
                    endPicture();
                if (stack_.size() == 1)
                    break;        // the document's group is complete; what follows is ignored
            } else if (c == '\\') {
                control();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                byte(static_cast<unsigned char>(c));
                ++pos_;
            }
        }
        if (tooLarge_)
            return Outcome::TooLarge;
        if (stack_.size() != 1)
            return Outcome::NotRtf; // the file ends inside a group
        flushBytes();
        loneSurrogate();
        flushText();
        if (tableOpen_)
            pieces_.append(Piece{Piece::TableEnd});
        return tooLarge_ ? Outcome::TooLarge : Outcome::Read;
    }

private:
    State& st() { return stack_.last(); }

    void endGroup()
    {
        if (st().destination == 1 && !fontName_.isEmpty())
            storeFont();
        loneSurrogate();
        flushText(); // the group's formats end here
    }

    void storeFont()
    {
        QString name = fontName_.trimmed();
        if (name.endsWith(QLatin1Char(';')))
            name.chop(1);
        fonts_[fontIndex_] = Font{name.trimmed(), fontCharset_};
        fontName_.clear();
    }

    void control()
    {
        ++pos_; // the backslash
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!IsAlpha(c)) {
            ++pos_;
            switch (c) {
            case '\'': {
                if (pos_ + 2 <= in_.size()) {
                    bool ok = false;
                    const int v = in_.mid(pos_, 2).toInt(&ok, 16);
                    pos_ += 2;
                    if (ok)
                        byte(static_cast<unsigned char>(v));
                }
                return;
            }
            case '*': st().skip = true; return;
            case '~': flushBytes(); text(QString(QChar(0xA0))); return;
            case '-': return; // optional hyphen
            case '_': flushBytes(); text(QStringLiteral("-")); return;
            case '\r': case '\n': flushBytes(); paragraph(); return;
            default: byte(static_cast<unsigned char>(c)); return; // \\ \{ \}
            }
        }
        int start = pos_;
        while (pos_ < in_.size() && IsAlpha(in_[pos_]))
            ++pos_;
        const QByteArray word = in_.mid(start, pos_ - start);
        Argument arg;
        start = pos_;
        if (pos_ < in_.size() && (in_[pos_] == '-' || IsDigit(in_[pos_]))) {
            ++pos_;
            while (pos_ < in_.size() && IsDigit(in_[pos_]))
                ++pos_;
            const QByteArray digits = in_.mid(start, pos_ - start);
            if (digits != "-") {
                arg.value = digits.toInt(&arg.given); // too long a number: no argument, but too large
                arg.overflow = !arg.given;
            }
        }
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        flushBytes();
        keyword(word, arg);
    }

    struct Argument {
        bool given = false;    // a number that fits
        bool overflow = false; // digits too many for any number
        int value = 0;
    };

    static bool SkippedDestination(const QByteArray& w)
    {
        static const QList<QByteArray> words{
            "stylesheet", "info", "object", "header", "footer", "headerl", "headerr", "headerf",
            "footerl", "footerr", "footerf", "footnote", "listtable", "listoverridetable", "generator",
            "themedata", "colorschememapping", "latentstyles", "rsidtbl", "xmlnstbl", "datastore",
            "filetbl", "revtbl", "fldinst", "bkmkstart", "bkmkend", "field", "nonshppict", "shp"};
        return words.contains(w);
    }

    void keyword(const QByteArray& w, const Argument& a)
    {
        const bool hasArg = a.given;
        const int arg = a.value;
        State& s = st();
        if (w == "bin") {
            // Binary data: its bytes are no text, whatever they look like; in
            // a picture they are its data.
            const qsizetype n = a.overflow ? in_.size() - pos_ : hasArg && arg > 0 ? qMin<qsizetype>(arg, in_.size() - pos_) : 0;
            if (s.destination == kPicture && !s.skip)
                pictureBytes(in_.mid(pos_, n), false);
            pos_ += n;
            return;
        }
        if (w == "fonttbl") { s.destination = 1; return; }
        if (w == "colortbl") { s.destination = 2; colors_.clear(); color_ = QColor(); return; }
        if (SkippedDestination(w)) { s.skip = true; return; }
        if (w == "fldrslt" || w == "shppict") { s.skip = false; return; } // a field's result, a picture
        if (w == "pict") {
            s.destination = kPicture;
            s.pictureGroup = true;
            picture_ = {};
            return;
        }
        if (s.destination == kPicture) {
            pictureWord(w, a);
            return;
        }
        if (s.destination == 1) {
            if (w == "f") {
                if (!fontName_.isEmpty())
                    storeFont();
                fontIndex_ = arg;
                fontCharset_ = 0;
            } else if (w == "fcharset") {
                fontCharset_ = arg;
            }
            return;
        }
        if (s.destination == 2) {
            if (w == "red") { ensureColor(); color_.setRed(qBound(0, arg, 255)); }
            else if (w == "green") { ensureColor(); color_.setGreen(qBound(0, arg, 255)); }
            else if (w == "blue") { ensureColor(); color_.setBlue(qBound(0, arg, 255)); }
            return;
        }
        if (w == "u") {
            if (hasArg || a.overflow)
                unicode(a.overflow ? -1 : arg, a.overflow);
            skipFallback(s.uc);
            return;
        }
        if (w == "uc") { s.uc = qBound(0, arg, 10); return; }
        if (w == "ansicpg") { codePage_ = arg; return; }
        if (w == "deff") { defaultFont_ = arg; s.font = arg; return; }
        if (w == "f") { s.font = arg; return; }
        if (w == "fs") { s.halfPoints = hasArg && arg > 0 && arg <= 3276 ? arg : kDefaultHalfPoints; return; }
        if (w == "cf") { s.color = arg; return; }
        if (w == "chcbpat" || w == "cb" || w == "highlight") { s.background = arg; return; }
        if (w == "b") { s.bold = !hasArg || arg != 0; return; }
        if (w == "i") { s.italic = !hasArg || arg != 0; return; }
        if (w == "ul") { s.underline = !hasArg || arg != 0; return; }
        if (w == "ulnone") { s.underline = false; return; }
        if (w == "strike") { s.strike = !hasArg || arg != 0; return; }
        if (w == "super") { s.vertical = QTextCharFormat::AlignSuperScript; return; }
        if (w == "sub") { s.vertical = QTextCharFormat::AlignSubScript; return; }
        if (w == "nosupersub") { s.vertical = QTextCharFormat::AlignNormal; return; }
        if (w == "up") { s.offset = hasArg ? qBound(-32767, arg, 32767) * 10 : 60; return; }
        if (w == "dn") { s.offset = hasArg ? -qBound(-32767, arg, 32767) * 10 : -60; return; }
        if (w == "offtw") { s.offset = hasArg ? qBound(-32767, arg, 32767) : 0; return; }
        if (w == "plain") {
            s.font = defaultFont_;
            s.halfPoints = kDefaultHalfPoints;
            s.color = s.background = 0;
            s.bold = s.italic = s.underline = s.strike = false;
            s.vertical = QTextCharFormat::AlignNormal;
            s.offset = 0;
            return;
        }
        if (w == "pard") {
            s.align = Qt::AlignLeft;
            s.leftIndent = s.rightIndent = s.firstIndent = s.spaceBefore = s.spaceAfter = 0;
            s.inTable = false;
            plainParagraph_ = tableOpen_;
            applyBlock();
            return;
        }
        if (w == "intbl") { s.inTable = true; plainParagraph_ = false; return; }
        if (w == "trowd") {
            if (tableOpen_ && plainParagraph_)
                endTable();
            cellPadding_ = 0;
            return;
        }
        if (w == "trpaddl") { cellPadding_ = qBound(0, arg, 1440) / qreal(kRtfTwipsPerPixel); return; }
        if (w == "cell") { tableMark(Piece::CellEnd); return; }
        if (w == "row") { tableMark(Piece::RowEnd); return; }
        if (w == "ql") { s.align = Qt::AlignLeft; applyBlock(); return; }
        if (w == "qc") { s.align = Qt::AlignHCenter; applyBlock(); return; }
        if (w == "qr") { s.align = Qt::AlignRight; applyBlock(); return; }
        if (w == "qj") { s.align = Qt::AlignJustify; applyBlock(); return; }
        if (w == "li") { s.leftIndent = arg; applyBlock(); return; }
        if (w == "ri") { s.rightIndent = arg; applyBlock(); return; }
        if (w == "fi") { s.firstIndent = arg; applyBlock(); return; }
        if (w == "sb") { s.spaceBefore = arg; applyBlock(); return; }
        if (w == "sa") { s.spaceAfter = arg; applyBlock(); return; }
        if (w == "par" || w == "page" || w == "sect" || w == "nestrow") { paragraph(); return; }
        if (w == "line") { text(QString(QChar::LineSeparator)); return; }
        if (w == "tab" || w == "nestcell") { text(QStringLiteral("\t")); return; }
        if (w == "emdash") { text(QString(QChar(0x2014))); return; }
        if (w == "endash") { text(QString(QChar(0x2013))); return; }
        if (w == "bullet") { text(QString(QChar(0x2022))); return; }
        if (w == "lquote") { text(QString(QChar(0x2018))); return; }
        if (w == "rquote") { text(QString(QChar(0x2019))); return; }
        if (w == "ldblquote") { text(QString(QChar(0x201C))); return; }
        if (w == "rdblquote") { text(QString(QChar(0x201D))); return; }
    }

    // A \u value: a signed or unsigned 16-bit code unit. A value beyond 16 bits,
    // a surrogate without its partner, U+0000 and the non-characters U+FFFE and
    // U+FFFF read as U+FFFD; a high and a low surrogate in a row make one character.
    void unicode(int value, bool overflow)
    {
        if (st().skip || st().destination != 0)
            return;
        if (overflow || value < -32768 || value > 65535) {
            text(QString(QChar::ReplacementCharacter));
            return;
        }
        const char16_t code = static_cast<char16_t>(value < 0 ? value + 65536 : value);
        if (QChar::isHighSurrogate(code)) {
            loneSurrogate();
            highSurrogate_ = code;
            return;
        }
        if (QChar::isLowSurrogate(code)) {
            if (!highSurrogate_) {
                text(QString(QChar::ReplacementCharacter));
                return;
            }
            const QChar pair[2] = {QChar(highSurrogate_), QChar(code)};
            highSurrogate_ = 0;
            appendText(QString(pair, 2));
            return;
        }
        const bool usable = code != 0 && code != 0xFFFE && code != 0xFFFF;
        text(QString(usable ? QChar(code) : QChar(QChar::ReplacementCharacter)));
    }

    // A high surrogate that no low surrogate followed.
    void loneSurrogate()
    {
        if (!highSurrogate_)
            return;
        highSurrogate_ = 0;
        appendText(QString(QChar::ReplacementCharacter));
    }

    void ensureColor()
    {
        if (!color_.isValid())
            color_ = QColor(0, 0, 0);
    }

    // Skips the n fallback characters that follow \u (a \'xx counts as one).
    void skipFallback(int n)
    {
        while (n > 0 && pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{' || c == '}')
                return;
            if (c == '\\') {
                if (pos_ + 1 < in_.size() && in_[pos_ + 1] == '\'') {
                    pos_ = std::min<qsizetype>(pos_ + 4, in_.size());
                } else {
                    ++pos_;
                    while (pos_ < in_.size() && std::isalnum(static_cast<unsigned char>(in_[pos_])))
                        ++pos_;
                    if (pos_ < in_.size() && in_[pos_] == ' ')
                        ++pos_;
                }
            } else {
                ++pos_;
            }
            --n;
        }
    }

    void byte(unsigned char b)
    {
        State& s = st();
        if (s.skip)
            return;
        if (s.destination == kPicture) {
            pictureBytes(QByteArray(1, static_cast<char>(b)), true);
            return;
        }
        if (s.destination == 2) {
            if (b == ';') {
                colors_.append(color_.isValid() ? color_ : QColor());
                color_ = QColor();
            }
            return;
        }
        bytes_.append(static_cast<char>(b));
    }

    QString decode(const QByteArray& b, int charset)
    {
        if (IsAscii(b))
            return QString::fromLatin1(b);
        if (codePage_ == 936 || charset == 134 || codePage_ == 0) {
            if (!gbk_.isValid())
                return QString::fromLatin1(b);
            gbk_.resetState(); // each run of bytes is decoded on its own
            return gbk_.decode(b);
        }
        return QString::fromLatin1(b);
    }

    void flushBytes()
    {
        if (bytes_.isEmpty())
            return;
        const QByteArray b = bytes_;
        bytes_.clear();
        if (st().destination == 1) {
            fontName_ += decode(b, fontCharset_);
            return;
        }
        text(decode(b, fonts_.value(st().font).charset));
    }

    QTextCharFormat format()
    {
        const State& s = st();
        QTextCharFormat f;
        const Font font = fonts_.value(s.font);
        if (!font.name.isEmpty())
            f.setFontFamilies({font.name});
        f.setFontPointSize(s.halfPoints / 2.0);
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        if (s.strike)
            f.setFontStrikeOut(true);
        if (s.vertical != QTextCharFormat::AlignNormal)
            f.setVerticalAlignment(s.vertical);
        if (s.color > 0 && s.color < colors_.size() && colors_[s.color].isValid())
            f.setForeground(colors_[s.color]);
        if (s.background > 0 && s.background < colors_.size() && colors_[s.background].isValid())
            f.setBackground(colors_[s.background]);
        if (s.offset != 0)
            SetCharOffsetTwips(f, s.offset);
        return f;
    }

    void text(const QString& t)
    {
        if (st().skip || st().destination != 0 || t.isEmpty())
            return;
        loneSurrogate();
        appendText(t);
    }

    // Text is collected while the format stays the same and kept as one piece.
    // Characters that would end a paragraph or frame the document's structure
    // are not text here: paragraphs come from \par alone.
    void appendText(const QString& t)
    {
        if (st().skip || st().destination != 0)
            return;
        const QTextCharFormat f = format();
        if (!pending_.isEmpty() && f != pendingFormat_)
            flushText();
        if (pending_.isEmpty()) {
            tableContext();
            applyBlock();
        }
        pendingFormat_ = f;
        for (const QChar ch : t) {
            const char16_t c = ch.unicode();
            if (c < 0x20 && c != u'\t')
                continue;
            if (c == QChar::ParagraphSeparator)
                pending_ += QChar(QChar::LineSeparator);
            else if (c == 0xFDD0 || c == 0xFDD1) // the document's frame marks
                pending_ += QChar(QChar::ReplacementCharacter);
            else
                pending_ += ch;
        }
        if (characters_ + pending_.size() > kRichTextMaxCharacters)
            tooLarge_ = true;
    }

    void flushText()
    {
        if (pending_.isEmpty())
            return;
        characters_ += pending_.size();
        pieces_.append(Piece{Piece::Text, pending_, pendingFormat_, {}});
        pending_.clear();
        if (++runs_ > kRichTextMaxRuns)
            tooLarge_ = true;
    }

    // --- tables -------------------------------------------------------------

    // Content is about to be added: a paragraph marked \intbl opens a table, one
    // without the mark ends the open table.
    void tableContext()
    {
        if (st().skip || st().destination != 0)
            return;
        if (st().inTable && !tableOpen_) {
            startTable();
        } else if (!st().inTable && tableOpen_) {
            endTable();
        }
    }

    void startTable()
    {
        Piece start{Piece::TableStart};
        start.cellPadding = cellPadding_;
        pieces_.append(start);
        tableOpen_ = true;
    }

    void endTable()
    {
        flushText();
        pieces_.append(Piece{Piece::TableEnd});
        tableOpen_ = plainParagraph_ = false;
    }

    // \cell or \row: the end of a cell (opening the table when none is open)
    // or of a row.
    void tableMark(Piece::Kind kind)
    {
        if (st().skip || st().destination != 0)
            return;
        loneSurrogate();
        flushText();
        if (!tableOpen_ && kind == Piece::RowEnd)
            return;
        if (!tableOpen_)
            startTable();
        pieces_.append(Piece{kind});
        if (++runs_ > kRichTextMaxRuns)
            tooLarge_ = true;
    }

    // --- pictures -------------------------------------------------------------

    void pictureWord(const QByteArray& w, const Argument& a)
    {
        const int v = a.given ? qBound(0, a.value, 1 << 24) : 0;
        if (w == "pngblip" || w == "jpegblip")
            picture_.kind = w;
        else if (w == "picwgoal")
            picture_.goal.setWidth(v);
        else if (w == "pichgoal")
            picture_.goal.setHeight(v);
    }

    // Data of the picture: hexadecimal digits (other characters between them
    // are no data) or raw bytes after \bin. Data beyond the bound is dropped
    // and so is the picture.
    void pictureBytes(const QByteArray& b, bool hex)
    {
        for (const char c : b) {
            if (picture_.data.size() > kRichTextMaxPictureBytes) {
                picture_.tooLarge = true;
                return;
            }
            if (!hex) {
                picture_.data += c;
                continue;
            }
            const int digit = QByteArray("0123456789abcdef").indexOf(char(std::tolower(static_cast<unsigned char>(c))));
            if (digit < 0)
                continue;
            if (picture_.half < 0) {
                picture_.half = digit;
            } else {
                picture_.data += static_cast<char>(picture_.half * 16 + digit);
                picture_.half = -1;
            }
        }
    }

    // The group of \pict has ended: a PNG or JPEG picture within the bounds that
    // reads as an image is placed as it was shown, in the size of its goal
    // (twips).
    void endPicture()
    {
        const Picture p = std::exchange(picture_, {});
        if (st().skip || st().destination != 0 || p.tooLarge || p.kind.isEmpty() || p.data.isEmpty())
            return;
        QBuffer buffer;
        buffer.setData(p.data);
        QImageReader reader(&buffer, p.kind == "pngblip" ? "png" : "jpeg");
        const QSize pixels = reader.canRead() ? reader.size() : QSize();
        if (!pixels.isValid() || qint64(pixels.width()) * pixels.height() > kRichTextMaxPicturePixels
            || reader.read().isNull())
            return;
        // Without a goal it shows in its own size.
        const QSizeF shown = p.goal.width() > 0 && p.goal.height() > 0 ? QSizeF(p.goal) / kRtfTwipsPerPixel : QSizeF();
        // The picture stands in the paragraph of the group around it.
        flushText();
        tableContext();
        applyBlock();
        pieces_.append(Piece{Piece::Picture, {}, format(), {}, p.data, shown});
        ++characters_;
        if (++runs_ > kRichTextMaxRuns || characters_ > kRichTextMaxCharacters)
            tooLarge_ = true;
    }

    void applyBlock()
    {
        if (st().skip || st().destination != 0)
            return;
        const State& s = st();
        QTextBlockFormat want = block_;
        want.setAlignment(s.align);
        want.setLeftMargin(s.leftIndent / kRtfTwipsPerPixel);
        want.setRightMargin(s.rightIndent / kRtfTwipsPerPixel);
        want.setTextIndent(s.firstIndent / kRtfTwipsPerPixel);
        want.setTopMargin(s.spaceBefore / kRtfTwipsPerPixel);
        want.setBottomMargin(s.spaceAfter / kRtfTwipsPerPixel);
        if (want == block_)
            return;
        flushText();
        block_ = want;
        pieces_.append(Piece{Piece::ParagraphFormat, {}, {}, want});
    }

    void paragraph()
    {
        if (st().skip || st().destination != 0)
            return;
        loneSurrogate();
        flushText();
        tableContext();
        applyBlock();
        pieces_.append(Piece{Piece::NewParagraph, {}, format(), {}});
        ++characters_; // the paragraph's end
        if (++paragraphs_ >= kRichTextMaxParagraphs || characters_ > kRichTextMaxCharacters)
            tooLarge_ = true;
    }

    const QByteArray& in_;
    qsizetype pos_ = 0;
    QList<State> stack_;
    QList<Piece> pieces_;
    QTextBlockFormat block_; // the current paragraph's format
    QByteArray bytes_;
    QString pending_;
    QTextCharFormat pendingFormat_;
    char16_t highSurrogate_ = 0;
    qsizetype characters_ = 0;
    qsizetype paragraphs_ = 0; // paragraph ends read
    qsizetype runs_ = 0;
    bool tooLarge_ = false;
    QStringDecoder gbk_;
    QMap<int, Font> fonts_;
    QString fontName_;
    int fontIndex_ = 0, fontCharset_ = 0;
    QList<QColor> colors_;
    QColor color_;
    int codePage_ = 0;
    int defaultFont_ = 0;
    bool tableOpen_ = false;      // a table takes the cells that follow
    bool plainParagraph_ = false; // a \pard without \intbl since the table's last mark
    qreal cellPadding_ = 0;       // pixels, of the row definition read last
    struct Picture {
        QByteArray kind; // "pngblip", "jpegblip" or empty for pictures not read
        QSize goal;      // twips
        QByteArray data;
        int half = -1; // a first hexadecimal digit waiting for its second
        bool tooLarge = false;
    } picture_;
};

// The exact offset of a format, beside the baseline offset that shows it.
constexpr int kCharOffsetProperty = QTextFormat::UserProperty + 0x0C0F;

} // namespace

void SetCharOffsetTwips(QTextCharFormat& format, int twips)
{
    if (twips == 0) {
        format.clearProperty(kCharOffsetProperty);
        format.clearProperty(QTextFormat::TextBaselineOffset);
        return;
    }
    format.setProperty(kCharOffsetProperty, twips);
    // Shown as a share of the font's height: twips / 20 points against the size.
    const qreal points = format.fontPointSize() > 0 ? format.fontPointSize() : 12.0;
    format.setBaselineOffset(twips / 20.0 / points * 100.0);
}

int CharOffsetTwips(const QTextCharFormat& format)
{
    return format.intProperty(kCharOffsetProperty);
}

bool ReadRtf(const QByteArray& rtf, QTextDocument* document, bool* tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    Reader r(rtf);
    switch (r.run()) {
    case Outcome::NotRtf:
        return false;
    case Outcome::TooLarge:
        if (tooLarge)
            *tooLarge = true;
        return false;
    case Outcome::Read:
        break;
    }
    BuildRtfDocument(r.pieces(), document);
    return true;
}

} // namespace qy
