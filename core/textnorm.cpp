#include "core/textnorm.h"

#include <QFileInfo>

#include <cmath>

#include "platform/doubles.h"
#include "platform/textfile.h"
#include "platform/text.h"

namespace qy {

namespace {

struct Mapping {
    const char16_t* found; // every character of this text maps to `becomes`
    const char16_t* becomes;
};

void ReplaceEach(QString& text, const char16_t* found, const char16_t* becomes)
{
    const QString to = QString::fromUtf16(becomes);
    for (const char16_t* p = found; *p; ++p)
        text.replace(QChar(*p), to);
}

// What NormaliseNumberCommon makes of one character: 0 drops it, else the
// character it becomes (itself when it stays). The sets are disjoint and no
// replacement is itself replaced, so one pass does what the replacements one
// after another do.
char16_t NumberCharacter(char16_t c)
{
    switch (c) {
    case 0x3000: case u' ': case 0xFE50: case 0xFF0C: case u',':
        return 0;
    case 0x3002: case 0xFF0E: case 0xFE52: case 0x00B7:
        return u'.';
    case 0xFF0B: case 0xFE62:
        return u'+';
    case 0xFE63: case 0x2010: case 0x2015: case 0xFF0D: case 0x00B1:
        return u'-';
    case 0xFF05: case 0xFE6A:
        return u'%';
    case 0xFF25: case 0xFF45:
        return u'E';
    case u'e':
        return u'E';
    default:
        if (c >= 0xFF10 && c <= 0xFF19)
            return char16_t(u'0' + (c - 0xFF10));
        return c;
    }
}

// The replacements of NormaliseNumberText. Returns
// false when the text is empty once its blanks are gone.
bool NormaliseNumberCommon(QString& s)
{
    const qsizetype n = s.size();
    const char16_t* in = reinterpret_cast<const char16_t*>(s.constData());
    qsizetype first = 0; // the first character that changes
    while (first < n && NumberCharacter(in[first]) == in[first])
        ++first;
    if (first == n)
        return n > 0;
    bool blanksOnly = true;
    for (qsizetype i = 0; i < n && blanksOnly; ++i)
        blanksOnly = in[i] == 0x3000 || in[i] == u' ';
    if (blanksOnly) {
        s.clear();
        return false;
    }
    QString out(n, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    qsizetype k = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = NumberCharacter(in[i]);
        if (c != 0 || in[i] == 0)
            o[k++] = c;
    }
    out.truncate(k);
    s = std::move(out);
    return true;
}

} // namespace

QString NormaliseNumberText(const QString& text)
{
    QString s = text;
    if (!NormaliseNumberCommon(s))
        return QStringLiteral("0");
    return s;
}

QString NormaliseFullWidthText(const QString& text)
{
    if (text.isEmpty())
        return {};
    // In the order of the rows; no replacement produces a character that a later
    // one looks for. The yen sign stands for the code page's character 165.
    static const Mapping kMappings[] = {
        {u"\u3000", u" "},
        {u"\uFF5E", u"~"},
        {u"\uFF40", u"`"},
        {u"\uFF03", u"#"},
        {u"\uFF20", u"@"},
        {u"\u00A5", u"\uFFE5"},
        {u"\uFF04", u"$"},
        {u"\uFF06", u"&"},
        {u"\u201C\uFF02\u201D", u"\""},
        {u"\u2018\uFF07\u2019", u"'"},
        {u"\uFF1F", u"?"},
        {u"\uFF01\uFE57", u"!"},
        {u"\uFF05\uFE6A", u"%"},
        {u"\uFF0C\uFE50", u","},
        {u"\uFF1B\uFE54", u";"},
        {u"\uFF3E", u"^"},
        {u"\uFE52\u3002\uFF0E\u00B7", u"."},
        {u"\uFE66\uFF1D", u"="},
        {u"\uFF1C\u3008\uFE64", u"<"},
        {u"\uFF1E\u3009\uFE65", u">"},
        {u"\u2267", u"\u2265"},
        {u"\u2266", u"\u2264"},
        {u"\uFE62\uFF0B\u254B", u"+"},
        {u"\uFF3F", u"_"},
        {u"\uFE63\u2010\u2015\uFF0D", u"-"},
        {u"\uFE61\uFF0A\u00D7", u"*"},
        {u"\uFF5C", u"|"},
        {u"\uFE55\uFE30\uFF1A", u":"},
        {u"\u00F7\uFF0F", u"/"},
        {u"\uFF3C\uFE68", u"\\"},
        {u"\u03C0\u220F", u"\u03A0"},
        {u"\uFF08\uFE59", u"("},
        {u"\uFF3B\uFE5D\u3014", u"["},
        {u"\uFF5B\uFE5B", u"{"},
        {u"\uFF09\uFE5A", u")"},
        {u"\uFF3D\uFE5E\u3015", u"]"},
        {u"\uFF5D\uFE5C", u"}"},
    };
    static const char16_t* const kNumerals[10] = {
        u"\uFF10\u53E6\u96F6", // ０ 另 零
        u"\uFF11\u4E00\u58F9", // １ 一 壹
        u"\uFF12\u4E8C\u8D30", // ２ 二 贰
        u"\uFF13\u4E09\u53C1", // ３ 三 叁
        u"\uFF14\u56DB\u8086", // ４ 四 肆
        u"\uFF15\u4E94\u4F0D", // ５ 五 伍
        u"\uFF16\u516D\u9646", // ６ 六 陆
        u"\uFF17\u4E03\u67D2", // ７ 七 柒
        u"\uFF18\u516B\u634C", // ８ 八 捌
        u"\uFF19\u4E5D\u7396", // ９ 九 玖
    };

    QString s = text;
    for (const Mapping& m : kMappings)
        ReplaceEach(s, m.found, m.becomes);
    for (char16_t i = 0; i < 26; ++i) {
        s.replace(QChar(char16_t(0xFF21 + i)), QChar(char16_t(u'A' + i)));
        s.replace(QChar(char16_t(0xFF41 + i)), QChar(char16_t(u'a' + i)));
    }
    for (int d = 0; d < 10; ++d) {
        const QChar digit(char16_t(u'0' + d));
        for (const char16_t* p = kNumerals[d]; *p; ++p)
            s.replace(QChar(*p), digit);
    }
    return s;
}

QString ReadTextFile(const QString& path)
{
    // Only a plain, visible file counts as found.
    if (QFileInfo(path).isHidden())
        return {};
    return ReadTextFileLines(path).text;
}

} // namespace qy
