#include "platform/ui/rtf.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "platform/gbk.h"
#include <QTextDocument>

namespace qy {
namespace {

struct CharState {
    int font = 0;
    int halfPoints = 24;
    int color = 0;
    bool bold = false, italic = false, underline = false;
    Qt::Alignment align = Qt::AlignLeft;
    int uc = 1;            // characters to skip after \u
    bool skip = false;     // inside an ignored destination
    int destination = 0;   // 1 font table, 2 colour table
};

struct Font {
    QString name;
    int charset = 0;
};

class Reader {
public:
    explicit Reader(const QByteArray& in) : in_(in) {}

    bool run(QTextDocument* doc)
    {
        if (!in_.trimmed().startsWith("{\\rtf"))
            return false;
        doc_ = doc;
        doc_->clear();
        cursor_ = QTextCursor(doc_);
        stack_.append(CharState());
        int depth = 0;
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                flushBytes();
                stack_.append(stack_.last());
                ++depth;
                ++pos_;
            } else if (c == '}') {
                flushBytes();
                endGroup();
                if (stack_.size() <= 1)
                    return depth == 1;
                stack_.removeLast();
                if (--depth == 0)
                    break;
                ++pos_;
            } else if (c == '\\') {
                control();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                byte(static_cast<unsigned char>(c));
                ++pos_;
            }
        }
        flushBytes();
        return depth == 0;
    }

private:
    CharState& st() { return stack_.last(); }

    void endGroup()
    {
        if (st().destination == 1 && !fontName_.isEmpty()) {
            storeFont();
        }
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
        ++pos_; // backslash
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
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
            case '~': text(QString(QChar(0xA0))); return;
            case '-': return;
            case '_': text(QStringLiteral("-")); return;
            case '\r': case '\n': flushBytes(); paragraph(); return;
            default: byte(static_cast<unsigned char>(c)); return; // \\ \{ \}
            }
        }
        int start = pos_;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
            ++pos_;
        const QByteArray word = in_.mid(start, pos_ - start);
        bool hasArg = false;
        int arg = 0;
        start = pos_;
        if (pos_ < in_.size() && (in_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(in_[pos_])))) {
            ++pos_;
            while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_])))
                ++pos_;
            arg = in_.mid(start, pos_ - start).toInt(&hasArg);
        }
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        keyword(word, hasArg, arg);
    }

    void keyword(const QByteArray& w, bool hasArg, int arg)
    {
        if (w != "'")
            flushBytes();
        CharState& s = st();
        if (w == "fonttbl") { s.destination = 1; return; }
        if (w == "colortbl") { s.destination = 2; colors_.clear(); color_ = QColor(); return; }
        if (w == "stylesheet" || w == "info" || w == "pict" || w == "object" || w == "header"
            || w == "footer" || w == "listtable" || w == "listoverridetable" || w == "generator"
            || w == "themedata" || w == "colorschememapping" || w == "latentstyles" || w == "rsidtbl"
            || w == "xmlnstbl" || w == "datastore" || w == "filetbl" || w == "revtbl") {
            s.skip = true;
            return;
        }
        if (s.destination == 1) {
            if (w == "f") { if (!fontName_.isEmpty()) storeFont(); fontIndex_ = arg; fontCharset_ = 0; }
            else if (w == "fcharset") fontCharset_ = arg;
            return;
        }
        if (s.destination == 2) {
            if (w == "red") { ensureColor(); color_.setRed(arg); }
            else if (w == "green") { ensureColor(); color_.setGreen(arg); }
            else if (w == "blue") { ensureColor(); color_.setBlue(arg); }
            return;
        }
        if (w == "ansicpg") { codePage_ = arg; return; }
        if (w == "deff") { defaultFont_ = arg; s.font = arg; return; }
        if (w == "f") { s.font = arg; return; }
        if (w == "fs") { s.halfPoints = hasArg ? arg : 24; return; }
        if (w == "cf") { s.color = arg; return; }
        if (w == "b") { s.bold = !hasArg || arg != 0; return; }
        if (w == "i") { s.italic = !hasArg || arg != 0; return; }
        if (w == "ul") { s.underline = !hasArg || arg != 0; return; }
        if (w == "ulnone") { s.underline = false; return; }
        if (w == "plain") {
            s.font = defaultFont_; s.halfPoints = 24; s.color = 0;
            s.bold = s.italic = s.underline = false;
            return;
        }
        if (w == "pard") { s.align = Qt::AlignLeft; applyBlock(); return; }
        if (w == "ql") { s.align = Qt::AlignLeft; applyBlock(); return; }
        if (w == "qc") { s.align = Qt::AlignHCenter; applyBlock(); return; }
        if (w == "qr") { s.align = Qt::AlignRight; applyBlock(); return; }
        if (w == "qj") { s.align = Qt::AlignJustify; applyBlock(); return; }
        if (w == "par" || w == "line") { paragraph(); return; }
        if (w == "tab") { text(QStringLiteral("\t")); return; }
        if (w == "uc") { s.uc = arg; return; }
        if (w == "u") {
            const int code = arg < 0 ? arg + 65536 : arg;
            const QString ch(QChar(static_cast<char16_t>(code)));
            if (s.destination == 1 && !s.skip)
                fontName_ += ch;
            else
                text(ch);
            skipFallback(s.uc);
            return;
        }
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

    void skipFallback(int n)
    {
        while (n > 0 && pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{' || c == '}')
                return;
            if (c == '\\') {
                if (pos_ + 1 < in_.size() && in_[pos_ + 1] == '\'') {
                    pos_ += 4;
                } else {
                    // another control word counts as one character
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
        CharState& s = st();
        if (s.skip)
            return;
        if (s.destination == 1) {
            bytes_.append(static_cast<char>(b));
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

    QString decode(const QByteArray& b)
    {
        const Font f = fonts_.value(st().font);
        const bool cjk = codePage_ == 936 || f.charset == 134;
        if (cjk || codePage_ == 0) {
            QStringDecoder dec("GBK");
            if (dec.isValid())
                return dec.decode(b);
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
            fontName_ += decode(b);
            return;
        }
        text(decode(b));
    }

    QTextCharFormat format()
    {
        const CharState& s = st();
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
        return f;
    }

    void text(const QString& t)
    {
        if (st().skip || st().destination != 0 || t.isEmpty())
            return;
        applyBlock();
        cursor_.insertText(t, format());
    }

    void applyBlock()
    {
        if (!cursor_.isNull()) {
            QTextBlockFormat bf = cursor_.blockFormat();
            if (bf.alignment() != st().align) {
                bf.setAlignment(st().align);
                cursor_.setBlockFormat(bf);
            }
        }
    }

    void paragraph()
    {
        if (st().skip || st().destination != 0)
            return;
        applyBlock();
        cursor_.insertBlock(cursor_.blockFormat(), format());
    }

    const QByteArray& in_;
    int pos_ = 0;
    QTextDocument* doc_ = nullptr;
    QTextCursor cursor_;
    QList<CharState> stack_;
    QByteArray bytes_;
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
        } else if (c >= 0x20 && c < 0x80) {
            out += static_cast<char>(c);
        } else if (c == 0x2028 || c == u'\n') {
            out += "\\line ";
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

} // namespace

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
        int i = fonts.indexOf(family);
        if (i < 0) {
            fonts.append(family);
            i = fonts.size() - 1;
        }
        return i;
    };
    auto colorIndex = [&](const QColor& c) {
        int i = colors.indexOf(c);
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
        body += "\\pard";
        switch (block.blockFormat().alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter: body += "\\qc"; break;
        case Qt::AlignRight: body += "\\qr"; break;
        case Qt::AlignJustify: body += "\\qj"; break;
        default: body += "\\ql"; break;
        }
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
            body += ' ' + escapeText(frag.text()) + '}';
        }
        if (block.next().isValid())
            body += "\\par\r\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fcharset134 " + escapeFontName(fonts[i]) + ";}";
    out += "}{\\colortbl ;";
    for (const QColor& c : colors)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green())
             + "\\blue" + QByteArray::number(c.blue()) + ';';
    out += "}\r\n" + body + "}\r\n";
    return out;
}

} // namespace qy
