// NormaliseExpressionText: what a Chinese input method produces (full-width signs,
// look-alikes, operator words, spellings of pi, numerals) mapped onto the
// expression alphabet by one fixed sequence of plain replacements. Each
// replacement sees what the earlier ones produced ("大于等于" -> ">=" -> "≥"), so
// the order of the table is part of the behaviour.
#include <QList>
#include <array>
#include <bitset>
#include <QPair>

#include "core/expr_internal.h"
#include "core/expression.h"

namespace qy {
namespace {

using Pair = QPair<QString, QString>;

// What a Chinese input method types for "=".
constexpr std::array<const char16_t*, 4> kEqualsSigns{u"\uFE66", u"\uFF1D", u"\u2248", u"等于"};

QList<Pair> BuildTable()
{
    QList<Pair> t;
    auto group = [&t](std::initializer_list<const char16_t*> finds, const char16_t* repl) {
        for (const char16_t* f : finds)
            t.append({QString::fromUtf16(f), QString::fromUtf16(repl)});
    };
    group({u"\uFF01", u"\uFE57"}, u"!");
    group({u"\uFF05", u"\uFE6A"}, u"%");
    group({u"\uFF1B", u"\uFE54"}, u";");
    group({u"\uFF0C", u"\uFE50"}, u",");
    group({u"\uFF3E"}, u"^");
    group({u"\uFE52", u"\u3002", u"\uFF0E", u"\u00B7", u"点"}, u".");
    group({u"\uFF3C", u"\uFE68"}, u"\\");
    group({u"\u3001"}, u".");
    group({u"求余", u"余"}, u"\\");
    for (const char16_t* sign : kEqualsSigns)
        t.append({QString::fromUtf16(sign), QStringLiteral("=")});
    group({u"\uFF1C", u"\u3008", u"\uFE64", u"小于"}, u"<");
    group({u"\uFF1E", u"\u3009", u"\uFE65", u"大于"}, u">");
    group({u"\u2267", u"=>", u">="}, u"\u2265");
    group({u"\u2266", u"=<", u"<="}, u"\u2264");
    group({u"\uFF0B", u"\u254B", u"\uFE62", u"正", u"加"}, u"+");
    group({u"负", u"减", u"_", u"\uFE63", u"\u2010", u"\uFF3F", u"\uFF0D", u"\u2015", u"\u00B1"}, u"-");
    group({u"\uFF0A", u"\u00D7", u"\uFE61", u"乘以", u"乘", u"\u03C7"}, u"*");
    group({u"\uFF5C", u"|", u"\uFE55", u"\uFE30", u"\uFF1A", u"\u00F7", u"\uFF0F", u"除以", u"除"}, u"/");
    group({u"[", u"{", u"\uFF3B", u"\uFF5B", u"\uFE59", u"\uFE5B", u"\uFE5D", u"\uFF08", u"\u3014"}, u"(");
    group({u"\u03C0", u"\u220F", u"派", u"PAI", u"Pai", u"pai"}, u"\u03A0");
    group({u"\u03B5"}, u"\u0395");
    group({u"\u300A"}, u"(");
    group({u"\u300B", u"]", u"}", u"\uFF3D", u"\uFF5D", u"\uFE5A", u"\uFE5C", u"\uFE5E", u"\uFF09", u"\u3015"},
          u")");
    for (char16_t i = 0; i < 26; ++i) {
        const QChar upper(char16_t(u'A' + i)), lower(char16_t(u'a' + i));
        t.append({QString(QChar(char16_t(0xFF21 + i))), QString(upper)});
        t.append({QString(QChar(char16_t(0xFF41 + i))), QString(lower)});
    }
    static const char16_t* const common[10] = {u"另", u"一", u"二", u"三", u"四",
                                               u"五", u"六", u"七", u"八", u"九"};
    static const char16_t* const financial[10] = {u"零", u"壹", u"贰", u"叁", u"肆",
                                                  u"伍", u"陆", u"柒", u"捌", u"玖"};
    for (char16_t d = 0; d < 10; ++d) {
        const QString digit(QChar(char16_t(u'0' + d)));
        t.append({QString(QChar(char16_t(0xFF10 + d))), digit});
        t.append({QString::fromUtf16(common[d]), digit});
        t.append({QString::fromUtf16(financial[d]), digit});
    }
    return t;
}

const QList<Pair>& Table()
{
    static const QList<Pair> table = BuildTable();
    return table;
}

// True when some replacement may apply: the text holds a character that begins a
// search text. Every search text begins with a non-ASCII character or one of these.
bool MayNeedReplacing(const QString& text)
{
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= 0x80)
            return true;
        switch (c) {
        case u'_': case u'|': case u'[': case u'{': case u']': case u'}':
        case u'=': case u'<': case u'>': case u'P': case u'p':
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

qsizetype TypedEqualsSignAt(const QString& text, qsizetype i)
{
    if (i < 0 || i >= text.size())
        return 0;
    if (text[i] == u'=')
        return 1;
    for (const char16_t* sign : kEqualsSigns) {
        const QStringView s(sign);
        if (QStringView(text).mid(i).startsWith(s))
            return s.size();
    }
    return 0;
}

QString NormaliseExpressionText(const QString& text)
{
    QString s = expr::RemoveBlanks(text);
    if (s.isEmpty())
        return QString();
    if (!MayNeedReplacing(s))
        return s;
    // A filter on the low byte of every character present (the replacements add
    // theirs): a search text whose first character is surely absent is skipped.
    std::bitset<256> present;
    for (QChar ch : s)
        present.set(ch.unicode() & 0xFF);
    for (const Pair& p : Table()) {
        if (!present.test(p.first.at(0).unicode() & 0xFF) || !s.contains(p.first))
            continue;
        s.replace(p.first, p.second);
        for (QChar ch : p.second)
            present.set(ch.unicode() & 0xFF);
    }
    return s;
}

} // namespace qy
