#pragma once
// Fields in double quotes, as a CSV reader takes them: every reader of a
// delimited line (the grid's lists, the statistics table) takes a quoted field
// by this one rule, and every writer quotes by it.
//
// A field in double quotes runs from its opening quote, at the field's start
// (blanks before it aside), to its closing one, a doubled quote inside
// standing for one; blanks and then a separator or the line's end follow it.
// Nothing inside it separates and nothing inside it is trimmed. A quote
// anywhere else is a character of its field (the seconds' mark of
// 39°39′26.0000" among them), and so is a quote that is never closed.
#include <QString>
#include <QStringView>
#include <vector>

namespace qy {

// A blank between and around fields: every space character (the ideographic
// one too) and the TAB, never a line end.
inline bool IsFieldBlank(QChar c)
{
    return c.isSpace() && c != u'\r' && c != u'\n';
}

// Where one quoted field stands in its line: the places of its two quotes.
struct QuotedSpan {
    qsizetype open = 0, close = 0;
};

// The quote that closes the one opened at `open`, doubled quotes passed
// over; -1 when none does.
qsizetype ClosingQuote(QStringView line, qsizetype open);

// The quoted fields of a line whose fields `separates` (a predicate on a
// character) cuts; a character that separates is never taken for a blank
// before or after a quoted field.
template <class Separates>
std::vector<QuotedSpan> QuotedSpans(QStringView line, Separates separates)
{
    std::vector<QuotedSpan> spans;
    if (!line.contains(u'"'))
        return spans;
    const qsizetype n = line.size();
    auto skipBlanks = [&](qsizetype i) {
        while (i < n && IsFieldBlank(line[i]) && !separates(line[i]))
            ++i;
        return i;
    };
    bool fieldStart = true;
    qsizetype i = 0;
    while (i < n) {
        if (fieldStart) {
            fieldStart = false;
            i = skipBlanks(i);
            if (i < n && line[i] == u'"') {
                const qsizetype close = ClosingQuote(line, i);
                const qsizetype after = close < 0 ? n : skipBlanks(close + 1);
                if (close >= 0 && (after == n || separates(line[after]))) {
                    spans.push_back({i, close});
                    i = after;
                }
            }
            continue;
        }
        if (separates(line[i]))
            fieldStart = true;
        ++i;
    }
    return spans;
}

// The text inside a quoted field, its doubled quotes made single.
QString Unquoted(QStringView line, const QuotedSpan& span);

// A field cut from its line that is one quoted field whole (blanks around it
// aside): true, and its text in `text`. Otherwise false, `text` untouched.
bool UnquotedField(QStringView field, QString* text);

// A text written as a quoted field: in double quotes, its quotes doubled.
QString Quoted(QStringView text);

} // namespace qy
