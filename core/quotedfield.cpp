#include "core/quotedfield.h"

namespace qy {

qsizetype ClosingQuote(QStringView line, qsizetype open)
{
    for (qsizetype j = open + 1; j < line.size(); ++j) {
        if (line[j] != u'"')
            continue;
        if (j + 1 < line.size() && line[j + 1] == u'"') {
            ++j;
            continue;
        }
        return j;
    }
    return -1;
}

QString Unquoted(QStringView line, const QuotedSpan& span)
{
    QString t = line.mid(span.open + 1, span.close - span.open - 1).toString();
    t.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return t;
}

bool UnquotedField(QStringView field, QString* text)
{
    // Within one field nothing separates: its only quoted field, if any, is
    // the whole of it.
    const std::vector<QuotedSpan> spans = QuotedSpans(field, [](QChar) { return false; });
    if (spans.empty())
        return false;
    *text = Unquoted(field, spans.front());
    return true;
}

QString Quoted(QStringView text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
    return out;
}

} // namespace qy
