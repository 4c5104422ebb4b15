#include "platform/ui/rtf.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <cctype>

#include "platform/gbk.h"

// The reader walks the RTF text once: groups push and pop a state of character
// and paragraph properties, control words change it, text goes into the
// document under the current state. Destinations other than the font and colour
// tables ({\*\...}, pictures, stylesheets, headers and the like) are skipped.
// Bytes given as \'xx or plain 8-bit characters are collected and decoded
// together, so double-byte code page 936 characters come out whole.
//
// Paragraph indents and spacing are twips in RTF and pixels (twips / 15) in the
// document.

namespace qy {
namespace {

constexpr int kMaxDepth = 2000;       // deeper nesting is no document of ours
constexpr int kDefaultHalfPoints = 24;
constexpr int kTwipsPerPixel = 15;

struct State {
    // Character properties.
    int font = 0;
    int halfPoints = kDefaultHalfPoints;
    int color = 0;
    bool bold = false, italic = false, underline = false;
    int offset = 0; // twips, positive raises
    // Paragraph properties.
    Qt::Alignment align = Qt::AlignLeft;
    int leftIndent = 0, rightIndent = 0, firstIndent = 0, spaceBefore = 0, spaceAfter = 0; // twips
    // Reading.
    int uc = 1;            // fallback characters after \u
    bool skip = false;     // inside an ignored destination
    int destination = 0;   // 1 font table, 2 colour table
};

struct Font {
    QString name;
    int charset = 0;
};

bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

class Reader {
public:
    explicit Reader(const QByteArray& in) : in_(in) {}

    bool run(QTextDocument* doc)
    {
        int start = 0;
        while (start < in_.size() && std::isspace(static_cast<unsigned char>(in_[start])))
            ++start;
        if (!in_.mid(start, 5).startsWith("{\\rtf"))
            return false;
        pos_ = start;
        doc_ = doc;
        doc_->clear();
        cursor_ = QTextCursor(doc_);
        stack_.append(State());
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                flushBytes();
                if (stack_.size() > kMaxDepth)
                    return false;
                stack_.append(stack_.last());
                ++pos_;
            } else if (c == '}') {
                flushBytes();
                endGroup();
                ++pos_;
                if (stack_.size() <= 1)
                    return false; // a closing brace without its group
                stack_.removeLast();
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
        if (stack_.size() != 1)
            return false;         // the file ends inside a group
        flushBytes();
        flushText();
        return true;
    }

private:
    State& st() { return stack_.last(); }

    void endGroup()
    {
        if (st().destination == 1 && !fontName_.isEmpty())
            storeFont();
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
        bool hasArg = false;
        int arg = 0;
        start = pos_;
        if (pos_ < in_.size() && (in_[pos_] == '-' || IsDigit(in_[pos_]))) {
            ++pos_;
            while (pos_ < in_.size() && IsDigit(in_[pos_]))
                ++pos_;
            arg = in_.mid(start, pos_ - start).toInt(&hasArg); // too long a number: no argument
        }
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        flushBytes();
        keyword(word, hasArg, arg);
    }

    static bool SkippedDestination(const QByteArray& w)
    {
        static const QList<QByteArray> words{
            "stylesheet", "info", "pict", "object", "header", "footer", "headerl", "headerr", "headerf",
            "footerl", "footerr", "footerf", "footnote", "listtable", "listoverridetable", "generator",
            "themedata", "colorschememapping", "latentstyles", "rsidtbl", "xmlnstbl", "datastore",
            "filetbl", "revtbl", "fldinst", "bkmkstart", "bkmkend", "field", "nonshppict", "shp"};
        return words.contains(w);
    }

    void keyword(const QByteArray& w, bool hasArg, int arg)
    {
        State& s = st();
        if (w == "fonttbl") { s.destination = 1; return; }
        if (w == "colortbl") { s.destination = 2; colors_.clear(); color_ = QColor(); return; }
        if (SkippedDestination(w)) { s.skip = true; return; }
        if (w == "fldrslt") { s.skip = false; return; } // a field shows its result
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
            if (!hasArg)
                return;
            const char16_t code = static_cast<char16_t>(arg < 0 ? arg + 65536 : arg);
            text(QString(QChar(code)));
            skipFallback(s.uc);
            return;
        }
        if (w == "uc") { s.uc = qBound(0, arg, 10); return; }
        if (w == "ansicpg") { codePage_ = arg; return; }
        if (w == "deff") { defaultFont_ = arg; s.font = arg; return; }
        if (w == "f") { s.font = arg; return; }
        if (w == "fs") { s.halfPoints = hasArg && arg > 0 && arg <= 3276 ? arg : kDefaultHalfPoints; return; }
        if (w == "cf") { s.color = arg; return; }
        if (w == "b") { s.bold = !hasArg || arg != 0; return; }
        if (w == "i") { s.italic = !hasArg || arg != 0; return; }
        if (w == "ul") { s.underline = !hasArg || arg != 0; return; }
        if (w == "ulnone") { s.underline = false; return; }
        if (w == "up") { s.offset = hasArg ? qBound(-32767, arg, 32767) * 10 : 60; return; }
        if (w == "dn") { s.offset = hasArg ? -qBound(-32767, arg, 32767) * 10 : -60; return; }
        if (w == "offtw") { s.offset = hasArg ? qBound(-32767, arg, 32767) : 0; return; }
        if (w == "plain") {
            s.font = defaultFont_;
            s.halfPoints = kDefaultHalfPoints;
            s.color = 0;
            s.bold = s.italic = s.underline = false;
            s.offset = 0;
            return;
        }
        if (w == "pard") {
            s.align = Qt::AlignLeft;
            s.leftIndent = s.rightIndent = s.firstIndent = s.spaceBefore = s.spaceAfter = 0;
            applyBlock();
            return;
        }
        if (w == "ql") { s.align = Qt::AlignLeft; applyBlock(); return; }
        if (w == "qc") { s.align = Qt::AlignHCenter; applyBlock(); return; }
        if (w == "qr") { s.align = Qt::AlignRight; applyBlock(); return; }
        if (w == "qj") { s.align = Qt::AlignJustify; applyBlock(); return; }
        if (w == "li") { s.leftIndent = arg; applyBlock(); return; }
        if (w == "ri") { s.rightIndent = arg; applyBlock(); return; }
        if (w == "fi") { s.firstIndent = arg; applyBlock(); return; }
        if (w == "sb") { s.spaceBefore = arg; applyBlock(); return; }
        if (w == "sa") { s.spaceAfter = arg; applyBlock(); return; }
        if (w == "par" || w == "row" || w == "page" || w == "sect") { paragraph(); return; }
        if (w == "line") { text(QString(QChar::LineSeparator)); return; }
        if (w == "tab" || w == "cell") { text(QStringLiteral("\t")); return; }
        if (w == "emdash") { text(QString(QChar(0x2014))); return; }
        if (w == "endash") { text(QString(QChar(0x2013))); return; }
        if (w == "bullet") { text(QString(QChar(0x2022))); return; }
        if (w == "lquote") { text(QString(QChar(0x2018))); return; }
        if (w == "rquote") { text(QString(QChar(0x2019))); return; }
        if (w == "ldblquote") { text(QString(QChar(0x201C))); return; }
        if (w == "rdblquote") { text(QString(QChar(0x201D))); return; }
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
        if (codePage_ == 936 || charset == 134 || codePage_ == 0)
            return DecodeGbk(b);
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
        if (s.color > 0 && s.color < colors_.size() && colors_[s.color].isValid())
            f.setForeground(colors_[s.color]);
        if (s.offset != 0)
            SetCharOffsetTwips(f, s.offset);
        return f;
    }

    // Text is collected while the format stays the same and inserted in one piece.
    void text(const QString& t)
    {
        if (st().skip || st().destination != 0 || t.isEmpty())
            return;
        const QTextCharFormat f = format();
        if (!pending_.isEmpty() && f != pendingFormat_)
            flushText();
        if (pending_.isEmpty())
            applyBlock();
        pendingFormat_ = f;
        pending_ += t;
    }

    void flushText()
    {
        if (pending_.isEmpty())
            return;
        cursor_.insertText(pending_, pendingFormat_);
        pending_.clear();
    }

    void applyBlock()
    {
        if (cursor_.isNull() || st().skip || st().destination != 0)
            return;
        flushText();
        const State& s = st();
        QTextBlockFormat bf = cursor_.blockFormat();
        QTextBlockFormat want = bf;
        want.setAlignment(s.align);
        want.setLeftMargin(s.leftIndent / kTwipsPerPixel);
        want.setRightMargin(s.rightIndent / kTwipsPerPixel);
        want.setTextIndent(s.firstIndent / kTwipsPerPixel);
        want.setTopMargin(s.spaceBefore / kTwipsPerPixel);
        want.setBottomMargin(s.spaceAfter / kTwipsPerPixel);
        if (want != bf)
            cursor_.setBlockFormat(want);
    }

    void paragraph()
    {
        if (st().skip || st().destination != 0)
            return;
        applyBlock();
        flushText();
        cursor_.insertBlock(cursor_.blockFormat(), format());
    }

    const QByteArray& in_;
    qsizetype pos_ = 0;
    QTextDocument* doc_ = nullptr;
    QTextCursor cursor_;
    QList<State> stack_;
    QByteArray bytes_;
    QString pending_;
    QTextCharFormat pendingFormat_;
    QMap<int, Font> fonts_;
    QString fontName_;
    int fontIndex_ = 0, fontCharset_ = 0;
    QList<QColor> colors_;
    QColor color_;
    int codePage_ = 0;
    int defaultFont_ = 0;
};

QByteArray escapeText(const QString& s)
{
    QByteArray out;
    for (QChar ch : s) {
        const char16_t c = ch.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == QChar::LineSeparator || c == u'\n') {
            out += "\\line ";
        } else if (c >= 0x20 && c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += "\\u" + QByteArray::number(static_cast<qint16>(c)) + '?';
        }
    }
    return out;
}

// Font names as readers expect them: code page 936 bytes.
QByteArray escapeFontName(const QString& name)
{
    QByteArray out;
    for (char b : EncodeGbk(name)) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 || b == '\\' || b == '{' || b == '}' || b == ';')
            out += "\\'" + QByteArray::number(u, 16).rightJustified(2, '0');
        else
            out += b;
    }
    return out;
}

// The exact offset of a format, beside the baseline offset that shows it.
constexpr int kCharOffsetProperty = QTextFormat::UserProperty + 0x0C0F;

QByteArray Twips(qreal pixels)
{
    return QByteArray::number(qRound(pixels * kTwipsPerPixel));
}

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

bool ReadRtf(const QByteArray& rtf, QTextDocument* document)
{
    QTextDocument scratch;
    Reader r(rtf);
    if (!r.run(&scratch))
        return false;
    document->clear();
    QTextCursor(document).insertFragment(QTextDocumentFragment(&scratch));
    return true;
}

QByteArray WriteRtf(const QTextDocument* document)
{
    QStringList fonts;
    QList<QColor> colors;
    auto fontIndex = [&](const QString& family) {
        qsizetype i = fonts.indexOf(family);
        if (i < 0) {
            fonts.append(family);
            i = fonts.size() - 1;
        }
        return i;
    };
    auto colorIndex = [&](const QColor& c) {
        qsizetype i = colors.indexOf(c);
        if (i < 0) {
            colors.append(c);
            i = colors.size() - 1;
        }
        return i + 1;
    };
    const QString defaultFamily = document->defaultFont().family();
    fontIndex(defaultFamily);

    QByteArray body;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        body += "\\pard";
        switch (bf.alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter: body += "\\qc"; break;
        case Qt::AlignRight: body += "\\qr"; break;
        case Qt::AlignJustify: body += "\\qj"; break;
        default: body += "\\ql"; break;
        }
        if (bf.leftMargin() != 0) body += "\\li" + Twips(bf.leftMargin());
        if (bf.rightMargin() != 0) body += "\\ri" + Twips(bf.rightMargin());
        if (bf.textIndent() != 0) body += "\\fi" + Twips(bf.textIndent());
        if (bf.topMargin() != 0) body += "\\sb" + Twips(bf.topMargin());
        if (bf.bottomMargin() != 0) body += "\\sa" + Twips(bf.bottomMargin());
        body += ' ';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const QTextCharFormat f = frag.charFormat();
            const QStringList fams = f.fontFamilies().toStringList();
            const QString family = fams.isEmpty() ? defaultFamily : fams.first();
            const qreal pt = f.fontPointSize() > 0 ? f.fontPointSize() : document->defaultFont().pointSizeF();
            body += "{\\f" + QByteArray::number(fontIndex(family));
            body += "\\fs" + QByteArray::number(qRound(pt * 2));
            if (f.fontWeight() >= QFont::Bold)
                body += "\\b";
            if (f.fontItalic())
                body += "\\i";
            if (f.fontUnderline())
                body += "\\ul";
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                body += "\\cf" + QByteArray::number(colorIndex(f.foreground().color()));
            if (const int offset = CharOffsetTwips(f); offset != 0)
                body += (offset > 0 ? "\\up" : "\\dn") + QByteArray::number(qRound(qAbs(offset) / 10.0))
                      + "\\offtw" + QByteArray::number(offset);
            body += ' ' + escapeText(frag.text()) + '}';
        }
        if (block.next().isValid())
            body += "\\par\r\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl";
    for (qsizetype i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fcharset134 " + escapeFontName(fonts[i]) + ";}";
    out += "}{\\colortbl ;";
    for (const QColor& c : colors)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green())
             + "\\blue" + QByteArray::number(c.blue()) + ';';
    out += "}\r\n" + body + "}\r\n";
    return out;
}

} // namespace qy
