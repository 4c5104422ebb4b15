/*
 * Builds a QTextDocument from the markup by recursive descent. Parser::run buffers plain text and
 * writes it in the current Mark's format whenever a group opens or closes, a line breaks or the
 * text ends. Each group copies the enclosing Mark, applies its comma-separated directives through
 * Apply and recurses one level deeper until its closing brace. MarkupToRtf runs the same parse on
 * a temporary document and passes it to WriteRtf.
 */
#include "atlas/ui/richmarkup.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

#include "platform/ui/rtf.h"

namespace qy {
namespace {

// Point size and raise are kept beside the format so that Shift can compute from them.
struct Mark {
    QTextCharFormat format;
    double points = 12;
    int offset = 0; // twips, positive raises
};

// The editor's ↑ and ↓: the size divided by 1.6 (halves to even, at least 8),
// raised by 8 times or lowered by 3 times the new size in twips.
void Shift(Mark& m, bool up)
{
    // Example: 18 points gives 11.25, which rounds to 11, raised 88 twips; 12 points gives 7.5,
    // which rounds to even 8, raised 64 or lowered 24. Because points is updated, a nested sup
    // shrinks again.
    double size = std::nearbyint(m.points / 1.6);
    if (size < 8)
        size = 8;
    int offset = up ? int(size) * 8 : int(size) * -3;
    // A new size of 33 or more would raise past 260, and one of 31 or more would drop past 90; 72
    // points gives 45, which is capped from 360 to 260.
    offset = up ? std::min(offset, 260) : std::max(offset, -90);
    m.points = size;
    m.offset = offset;
    m.format.setFontPointSize(size);
    SetCharOffsetTwips(m.format, offset);
}

// The fixed forms are tried first and the colour table last, so a bare "font=" reaches the table
// and fails; false becomes an "unknown mark" error in Parser.
bool Apply(const QString& directive, Mark& m)
{
    const QString d = directive.trimmed();
    static const struct { const char* name; QColor colour; } colours[] = {
        {"red", QColor(255, 0, 0)}, {"green", QColor(0, 128, 0)}, {"blue", QColor(0, 0, 255)},
        {"purple", QColor(255, 0, 255)}, {"black", QColor(0, 0, 0)}, {"navy", QColor(0, 0, 128)}};
    if (d == QStringLiteral("b")) {
        m.format.setFontWeight(QFont::Bold);
    } else if (d == QStringLiteral("i")) {
        m.format.setFontItalic(true);
    } else if (d == QStringLiteral("u")) {
        m.format.setFontUnderline(true);
    } else if (d == QStringLiteral("sup") || d == QStringLiteral("sub")) {
        Shift(m, d == QStringLiteral("sup"));
    } else if (d.startsWith(QLatin1Char('#')) && d.size() == 7 && QColor::isValidColorName(d)) {
        m.format.setForeground(QColor::fromString(d));
    } else if (d.startsWith(QStringLiteral("size="))) {
        bool ok = false;
        const double pt = d.mid(5).toDouble(&ok);
        if (!ok || pt < 4 || pt > 72)
            return false;
        m.points = pt;
        m.format.setFontPointSize(pt);
    } else if (d.startsWith(QStringLiteral("font=")) && d.size() > 5) {
        m.format.setFontFamilies({d.mid(5)});
    } else {
        for (const auto& c : colours)
            if (d == QLatin1String(c.name)) {
                m.format.setForeground(c.colour);
                return true;
            }
        return false;
    }
    return true;
}

// pos_ is shared by every level of the recursion, so a nested run hands back to its caller just
// past the closing brace; text_ is a reference and must outlive the parser.
class Parser {
public:
    Parser(const QString& text, QTextDocument* doc) : text_(text), cursor_(doc) {}

    // Reads up to the end of the text (depth 0) or the group's closing brace.
    bool run(const Mark& mark, int depth, QString* error)
    {
        QString pending;
        auto flush = [&] {
            if (!pending.isEmpty())
                cursor_.insertText(pending, mark.format);
            pending.clear();
        };
        while (pos_ < text_.size()) {
            const QChar c = text_.at(pos_++);
            // A backslash before any other character stays in the text, and that character is then
            // read normally.
            if (c == QLatin1Char('\\') && pos_ < text_.size()
                && QStringLiteral("{}\\").contains(text_.at(pos_))) {
                pending += text_.at(pos_++);
            } else if (c == QLatin1Char('{')) {
                flush();
                // The directives run to the first colon anywhere after the brace.
                const int colon = text_.indexOf(QLatin1Char(':'), pos_);
                if (colon < 0)
                    return fail(error, QStringLiteral("a \"{\" without \":\""));
                Mark inner = mark;
                for (const QString& d : text_.mid(pos_, colon - pos_).split(QLatin1Char(',')))
                    if (!Apply(d, inner))
                        return fail(error, QStringLiteral("unknown mark \"%1\"").arg(d.trimmed()));
                pos_ = colon + 1;
                if (!run(inner, depth + 1, error))
                    return false;
            } else if (c == QLatin1Char('}')) {
                if (depth == 0)
                    return fail(error, QStringLiteral("a \"}\" without its \"{\""));
                flush();
                return true;
            } else if (c == QLatin1Char('\n')) {
                flush();
                cursor_.insertBlock(cursor_.blockFormat(), mark.format);
            } else {
                pending += c;
            }
        }
        flush();
        if (depth > 0)
            return fail(error, QStringLiteral("a \"{\" is not closed"));
        return true;
    }

private:
    bool fail(QString* error, const QString& why)
    {
        // pos_ is one past the offending character, so "{x:" reports character 1, the brace
        // counted from 1; an unclosed group reports the text's length.
        if (error)
            *error = why + QStringLiteral(" (at character %1)").arg(pos_);
        return false;
    }

    const QString& text_;
    qsizetype pos_ = 0;
    QTextCursor cursor_;
};

} // namespace

MarkupFont MarkupFontForColumn(const QString& column)
{
    if (column == QStringLiteral("式1文"))
        return {QStringLiteral("Times New Roman"), 18};
    if (column == QStringLiteral("式2文"))
        return {QStringLiteral("宋体"), 12};
    return {QStringLiteral("Times New Roman"), 14};
}

bool MarkupToDocument(const QString& markup, const MarkupFont& font, QTextDocument* document, QString* error)
{
    QFont base(font.family);
    base.setPointSizeF(font.points);
    document->clear();
    document->setDefaultFont(base);
    Mark mark;
    mark.points = font.points;
    // Family and size go into the mark's format too, so every inserted run carries them
    // explicitly; the first block gets it so that an empty first paragraph carries it as well.
    mark.format.setFontFamilies({font.family});
    mark.format.setFontPointSize(font.points);
    QTextCursor(document).setBlockCharFormat(mark.format);
    return Parser(markup, document).run(mark, 0, error);
}

QByteArray MarkupToRtf(const QString& markup, const MarkupFont& font, QString* error)
{
    QTextDocument doc;
    if (!MarkupToDocument(markup, font, &doc, error))
        return {};
    return WriteRtf(&doc);
}

} // namespace qy
