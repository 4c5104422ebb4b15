#include "core/rounding.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <exception>
#include <optional>

#include "core/engine.h"
#include "core/numbers.h"
#include "platform/format.h"
#include "platform/gbk.h"

namespace qy {

namespace {

// Half-to-even rounding of a double to `places` decimals (0..15). A value whose
// scaled magnitude is beyond 2^52 has no fraction left at that scale and stays.
double RoundDoubleEven(double v, int places)
{
    static const double kPow10[] = {1E0, 1E1, 1E2,  1E3,  1E4,  1E5,  1E6,  1E7,
                                    1E8, 1E9, 1E10, 1E11, 1E12, 1E13, 1E14, 1E15};
    const double scale = kPow10[places];
    const double scaled = v * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0)
        return v;
    // nearbyint rounds ties to even in the default rounding mode.
    return std::nearbyint(scaled) / scale;
}

// Characters that the code page stores in two bytes but that need no look-up:
// the CJK ideographs of GB2312/GBK and the full-width forms.
bool IsKnownDoubleByte(char16_t c)
{
    return (c >= 0x4E00 && c <= 0x9FA5) || (c >= 0xFF01 && c <= 0xFF5E) || (c >= 0x3000 && c <= 0x3003);
}

// A decimal rounded half away from zero to `places` decimals and held at that
// scale, as the pattern "0.00…0" writes it and Decimal::fromText reads the
// text back; empty where that reading could differ (a zero, whose text may
// carry a sign, or digits that would no longer fit at that scale), so the
// caller goes through the text then.
std::optional<Decimal> RoundedAtScale(const Decimal& d, int places)
{
    Decimal r = d.roundedAway(places);
    if (r.isZero())
        return std::nullopt;
    if (r.scale() < places) {
        const int k = places - r.scale();
        static const std::array<Decimal, 29> ones = [] { // 1, 1.0, 1.00, …
            std::array<Decimal, 29> a;
            for (int i = 0; i <= 28; ++i)
                a[std::size_t(i)] = Decimal::fromText(i == 0 ? QStringLiteral("1") : QStringLiteral("1.") + QString(i, u'0'));
            return a;
        }();
        r = r * ones[std::size_t(k)]; // exact while it fits
        if (r.scale() != places)
            return std::nullopt;
    }
    return r;
}

} // namespace

CalcValue RoundToDecimals(const CalcValue& value, int places)
{
    try {
        const CalcValue n = ToCalcNumber(value);
        places = std::clamp(places, 0, 28);
        if (HighPrecision != 0 && !ShowsExponent(n)) {
            // The pattern rounds half away from zero on the exact value.
            static const std::array<QString, 29> patterns = [] {
                std::array<QString, 29> p;
                p[0] = QStringLiteral("0");
                for (int k = 1; k <= 28; ++k)
                    p[std::size_t(k)] = QStringLiteral("0.") + QString(k, u'0');
                return p;
            }();
            if (n.isDecimal())
                if (const std::optional<Decimal> r = RoundedAtScale(n.decimal(), places))
                    return CalcValue(*r);
            return CalcValue(Decimal::fromText(FormatNumber(n, patterns[std::size_t(places)])));
        }
        const int p = std::min(places, 15);
        CalcValue r;
        if (n.isDecimal())
            r = CalcValue(n.decimal().roundedEven(p));
        else
            r = CalcValue(CheckedResult(RoundDoubleEven(n.toDouble(), p)));
        MarkDoubleUsed();
        return r;
    } catch (const std::exception&) {
        LogCalcError(QStringLiteral("进行[四舍五入]运算时，") + ValueText(value)
                     + QStringLiteral("数值超出计算范围！返回 [1值] 。"));
        return CalcValue(QStringLiteral("1"));
    }
}

QString ToScientificText(const CalcValue& value)
{
    double d = 0;
    try {
        d = DoubleReading(value);
    } catch (const std::exception&) {
        // A number beyond the double's range has no scientific form of its own;
        // the text stays as it is rather than the failure reaching the caller.
        return ValueText(value);
    }
    const QString s = DoubleToText(d);
    if (s == u"0")
        return QStringLiteral("0E+0");
    if (s.contains(u'E'))
        return s;
    int p = 0, f = 0; // 1-based positions of the point and the first significant digit
    QString h;
    for (int i = 1; i <= s.size(); ++i) {
        const QChar c = s.at(i - 1);
        if (c == u'.')
            p = i;
        if (f == 0 && c.unicode() >= u'1' && c.unicode() <= u'9')
            f = i;
        if (c == u'-')
            h += u'-';
        if (c.unicode() >= u'0' && c.unicode() <= u'9' && f > 0) {
            h += c;
            if (i == f)
                h += u'.';
        }
    }
    if (h.endsWith(u'.'))
        h.chop(1);
    if (p == 0)
        p = int(s.size()) + 1;
    const int e = p > f ? p - f - 1 : p - f;
    return h + u'E' + (e > 0 ? QStringLiteral("+") + QString::number(e) : QString::number(e));
}

int DisplayWidth(const QString& text)
{
    int width = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            ++width;
        } else if (IsKnownDoubleByte(u)) {
            width += GbkWidth(c);
        } else if (c.isSurrogate()) {
            width += 1; // no code of the code page
        } else {
            // Only a character the code page holds counts two; one it cannot
            // represent (written as "?") counts one. The code page is asked
            // once per character (° ′ ″ of every angle would each make a new
            // converter), and the answer kept.
            static std::array<unsigned char, 0x10000> known{};
            unsigned char& w = known[u];
            if (w == 0)
                w = EncodeGbk(QString(c)).size() >= 2 ? static_cast<unsigned char>(GbkWidth(c)) : 1;
            width += w;
        }
    }
    return width;
}

} // namespace qy
