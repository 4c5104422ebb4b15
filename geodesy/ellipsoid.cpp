#include "geodesy/ellipsoid.h"

#include <string_view>

#include "core/engine.h"
#include "platform/host.h"
#include "platform/text.h"

namespace qy {

bool GaussZoneNumbering = false;
double MaxNorthing = 0;
double MinNorthing = 0;
double FalseNorthing = 0;
double FalseEasting = 0;
double ScaleFactor = 0;
Ellipsoid CurrentEllipsoid;

Ellipsoid MakeEllipsoid(double a, double b)
{
    Ellipsoid e;
    e.a = a;
    e.b = b;
    const double ba = b / a;
    e.e2 = 1 - ba * ba;
    e.ep2 = e.e2 / (1 - e.e2);
    const double e4 = e.e2 * e.e2, e6 = e4 * e.e2;
    e.A0 = 1 - e.e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256;
    e.A2 = 3 * e.e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024;
    e.A4 = 15 * e4 / 256 + 45 * e6 / 1024;
    e.A6 = 35 * e6 / 3072;
    e.K0 = a * e.A0;
    const double n = (a - b) / (a + b);
    const double n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n;
    e.C2 = 3 * n / 2 - 27 * n3 / 32;
    e.C4 = 21 * n2 / 16 - 55 * n4 / 32;
    e.C6 = 151 * n3 / 96;
    e.aOneMinusE2 = a * (1 - e.e2);

    // Helmert's series of the meridian arc and its inverse (the rectifying latitude
    // to the geodetic one); the first neglected terms are below 1e-7 m and 1e-13 rad.
    e.RectifyingRadius = a / (1 + n) * (1 + n2 / 4 + n4 / 64);
    e.ArcSeries[0] = -(3 * n / 2 - 9 * n3 / 16);
    e.ArcSeries[1] = 15 * n2 / 16 - 15 * n4 / 32;
    e.ArcSeries[2] = -35 * n3 / 48;
    e.ArcSeries[3] = 315 * n4 / 512;
    e.FootpointSeries[0] = 3 * n / 2 - 27 * n3 / 32 + 269 * n5 / 512;
    e.FootpointSeries[1] = 21 * n2 / 16 - 55 * n4 / 32;
    e.FootpointSeries[2] = 151 * n3 / 96 - 417 * n5 / 128;
    e.FootpointSeries[3] = 1097 * n4 / 512;
    return e;
}

namespace {

struct TypeRow {
    std::u16string_view code;
    std::u16string_view alias;
    double a, b;
    bool gaussNumbering;
    double falseNorthing;
    double scaleFactor;
    double maxNorthing; // K0 * pi/2 * k0 to three decimals
};

using namespace ellipsoids;
constexpr TypeRow kTypes[] = {
    {u"BJ", u"0", KrassovskyA, KrassovskyB, true, 0, 1, 10002137.498},
    {u"XA", u"1", Iag75A, Iag75B, true, 0, 1, 10001970.421},
    {u"2K", u"2", Cgcs2000A, Cgcs2000B, true, 0, 1, 10001965.729},
    {u"WGS", u"3", Wgs84A, Wgs84B, true, 0, 1, 10001965.729},
    {u"WGSN", u"4", Wgs84A, Wgs84B, false, 0, 1, 10001965.729},
    {u"WGSS", u"5", Wgs84A, Wgs84B, false, 10000000, 1, 10001965.729},
    {u"UTMN", u"6", Wgs84A, Wgs84B, false, 0, 0.9996, 9997964.943},
    {u"UTMS", u"7", Wgs84A, Wgs84B, false, 10000000, 0.9996, 9997964.943},
};
constexpr TypeRow kDefaultType = {u"", u"", Cgcs2000A, Cgcs2000B, true, 0, 1, 10001965.729};

// The sets are built once: choosing a type costs a copy, not a recomputation.
const Ellipsoid& CachedEllipsoid(const TypeRow& row)
{
    static const Ellipsoid krassovsky = MakeEllipsoid(KrassovskyA, KrassovskyB);
    static const Ellipsoid iag75 = MakeEllipsoid(Iag75A, Iag75B);
    static const Ellipsoid cgcs2000 = MakeEllipsoid(Cgcs2000A, Cgcs2000B);
    static const Ellipsoid wgs84 = MakeEllipsoid(Wgs84A, Wgs84B);
    if (row.a == KrassovskyA)
        return krassovsky;
    if (row.a == Iag75A)
        return iag75;
    return row.b == Wgs84B ? wgs84 : cgcs2000;
}

} // namespace

namespace {

// The row of a code that is plain ASCII with no blank at either end and a first
// character above the blank: what trimming and upper-casing would match, read in
// place. Null for any other code.
const TypeRow* PlainCodeRow(const QString& code)
{
    const qsizetype n = code.size();
    if (n == 0 || n > 4 || code.at(0).unicode() <= u' ' || code.at(n - 1).unicode() == u' ')
        return nullptr;
    char16_t key[5] = {};
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = code.at(i).unicode();
        if (c >= 0x80)
            return nullptr;
        key[i] = c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
    }
    const std::u16string_view view(key, static_cast<std::size_t>(n));
    for (const TypeRow& r : kTypes) {
        if (view == r.code || view == r.alias)
            return &r;
    }
    return &kDefaultType;
}

} // namespace

void SetEllipsoid(const QString& code)
{
    const TypeRow* row = PlainCodeRow(code);
    if (!row) {
        const QString key = TrimBlanks(code).toUpper();
        if (key < QStringLiteral(" "))
            ShowMessage(QStringLiteral("Error 定义坐标初始值前，没有定义坐标类型"));
        row = &kDefaultType;
        for (const TypeRow& r : kTypes) {
            if (key == QStringView(r.code.data(), r.code.size()) || key == QStringView(r.alias.data(), r.alias.size())) {
                row = &r;
                break;
            }
        }
    }
    ResetCalcState();

    GaussZoneNumbering = row->gaussNumbering;
    MaxNorthing = row->maxNorthing;
    MinNorthing = -row->maxNorthing;
    CurrentEllipsoid = CachedEllipsoid(*row);
    FalseNorthing = row->falseNorthing;
    FalseEasting = 500000;
    ScaleFactor = row->scaleFactor;
}

} // namespace qy
