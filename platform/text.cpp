#include "platform/text.h"

namespace qy {

QStringView TrimBlanksView(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.sliced(b, e - b);
}

QString TrimBlanks(const QString& text)
{
    const QStringView trimmed = TrimBlanksView(text);
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

int PositionOf(const QString& text, QChar c, int from)
{
    if (from < 1)
        from = 1;
    if (from > text.size())
        return 0;
    const qsizetype i = text.indexOf(c, from - 1);
    return i < 0 ? 0 : int(i) + 1;
}

int PositionOf(const QString& text, const QString& what)
{
    const qsizetype i = text.indexOf(what);
    return i < 0 ? 0 : int(i) + 1;
}

QString LinesEndingCrLf(const QString& s)
{
    QString out;
    out.reserve(s.size() + 2);
    qsizetype start = 0;
    const qsizetype n = s.size();
    while (start < n) {
        const qsizetype cr = s.indexOf(u'\r', start);
        if (cr < 0) {
            out += QStringView(s).mid(start);
            out += u"\r\n";
            break;
        }
        out += QStringView(s).mid(start, cr - start);
        out += u"\r\n";
        start = cr + 1;
        if (start < n && s.at(start) == u'\n')
            ++start;
    }
    return out;
}

} // namespace qy
