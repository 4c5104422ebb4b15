/*
 * Checks how a coordinate type code sets the shared geodesy state, and how MakeEllipsoid derives
 * an ellipsoid from its two semi-axes. SetEllipsoid picks one of four published ellipsoids by a
 * letter code or digit alias, ignoring letter case and surrounding spaces. With it, it sets
 * GaussZoneNumbering, FalseNorthing, FalseEasting, ScaleFactor and the northing limits.
 * Unrecognised codes give CGCS2000 without a message, while blank codes warn once through the
 * host, and every call empties the calculation error log. Each MaxNorthing in the table is K0·π/2
 * times the scale, rounded to millimetres.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/engine.h"
#include "geodesy/ellipsoid.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

enum class Ell { Krassovsky, Iag75, Cgcs2000, Wgs84 };

// The published a and b, with the derived values to compare against: inverse flattening, e2, ep2,
// K0 and aOneMinusE2.
struct Published {
    double a, b, inverseFlattening, e2, ep2, K0, aOneMinusE2;
};

// The published constants of the four ellipsoids.
Published PublishedOf(Ell e)
{
    switch (e) {
    case Ell::Krassovsky:
        return {6378245, 6356863.01877305, 298.3, 0.00669342162296509, 0.00673852541468263,
                6367558.49701231, 6335552.71700043};
    case Ell::Iag75:
        return {6378140, 6356755.2882, 298.257, 0.0066943849863148, 0.00673950180602026,
                6367452.13294706, 6335442.27534339};
    case Ell::Cgcs2000:
        return {6378137, 6356752.31414036, 298.257222101, 0.00669438002290079, 0.00673949677547896,
                6367449.14590845, 6335439.32708388};
    case Ell::Wgs84:
        return {6378137, 6356752.3142, 298.2572229, 0.0066943800042608, 0.00673949675658688,
                6367449.14593825, 6335439.32720276};
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

// The state expected after SetEllipsoid with code: which ellipsoid, which numbering, the false
// northing, the scale factor and the rounded MaxNorthing.
struct TypeCase {
    const char* code;
    Ell ellipsoid;
    bool gauss;
    double falseNorthing, scale, maxNorthing;
};

// Letter codes and their digit aliases 0 to 7. Case and surrounding blanks are ignored, yet a
// trailing tab makes BJ unknown. WGS84 and WGSSS fall through as well, so a code must match as a
// whole.
const TypeCase kTypeCases[] = {
    {"BJ", Ell::Krassovsky, true, 0, 1, 10002137.498},
    {"bj", Ell::Krassovsky, true, 0, 1, 10002137.498},
    {" BJ ", Ell::Krassovsky, true, 0, 1, 10002137.498},
    {"0", Ell::Krassovsky, true, 0, 1, 10002137.498},
    {"XA", Ell::Iag75, true, 0, 1, 10001970.421},
    {"1", Ell::Iag75, true, 0, 1, 10001970.421},
    {"2K", Ell::Cgcs2000, true, 0, 1, 10001965.729},
    {"2", Ell::Cgcs2000, true, 0, 1, 10001965.729},
    {"WGS", Ell::Wgs84, true, 0, 1, 10001965.729},
    {"3", Ell::Wgs84, true, 0, 1, 10001965.729},
    {"WGSN", Ell::Wgs84, false, 0, 1, 10001965.729},
    {"4", Ell::Wgs84, false, 0, 1, 10001965.729},
    {"WGSS", Ell::Wgs84, false, 10000000, 1, 10001965.729},
    {"5", Ell::Wgs84, false, 10000000, 1, 10001965.729},
    {"UTMN", Ell::Wgs84, false, 0, 0.9996, 9997964.943},
    {"6", Ell::Wgs84, false, 0, 0.9996, 9997964.943},
    {"UTMS", Ell::Wgs84, false, 10000000, 0.9996, 9997964.943},
    {"utms", Ell::Wgs84, false, 10000000, 0.9996, 9997964.943},
    {"uTmS  ", Ell::Wgs84, false, 10000000, 0.9996, 9997964.943},
    // Upper case of "ß" is "SS": the code reads as WGSS.
    {"wgß", Ell::Wgs84, false, 10000000, 1, 10001965.729},
    {"7", Ell::Wgs84, false, 10000000, 0.9996, 9997964.943},
    // Unknown codes, the local and "to be changed" types among them: CGCS2000, silently.
    {"DF", Ell::Cgcs2000, true, 0, 1, 10001965.729},
    {"WZ", Ell::Cgcs2000, true, 0, 1, 10001965.729},
    {"8", Ell::Cgcs2000, true, 0, 1, 10001965.729},
    {"9", Ell::Cgcs2000, true, 0, 1, 10001965.729},
    {"XYZ", Ell::Cgcs2000, true, 0, 1, 10001965.729},
    {"WGS84", Ell::Cgcs2000, true, 0, 1, 10001965.729},
    {"WGSSS", Ell::Cgcs2000, true, 0, 1, 10001965.729},
    {"BJ\t", Ell::Cgcs2000, true, 0, 1, 10001965.729},
    {"北京", Ell::Cgcs2000, true, 0, 1, 10001965.729},
};

} // namespace

TEST(SetEllipsoid, EveryCodeGivesItsSet)
{
    // Captures host messages, so the end can check that no code in the table showed one.
    test::ScopedFakeHost host;
    for (const TypeCase& c : kTypeCases) {
        SCOPED_TRACE(c.code);
        FalseNorthing = 123; // a window's own false northing never survives the call
        SetEllipsoid(QString::fromUtf8(c.code));
        const Published p = PublishedOf(c.ellipsoid);
        EXPECT_EQ(CurrentEllipsoid.a, p.a);
        EXPECT_EQ(CurrentEllipsoid.b, p.b);
        EXPECT_EQ(GaussZoneNumbering, c.gauss);
        EXPECT_EQ(FalseNorthing, c.falseNorthing);
        EXPECT_EQ(FalseEasting, 500000);
        EXPECT_EQ(ScaleFactor, c.scale);
        EXPECT_EQ(MaxNorthing, c.maxNorthing);
        EXPECT_EQ(MinNorthing, -c.maxNorthing);
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST(SetEllipsoid, MissingCodeWarnsOnceAndGivesCgcs2000)
{
    // A leading tab or control character counts as no code at all, unlike the trailing tab above,
    // which counts as an unknown code.
    for (const char* code : {"", "   ", "\tBJ", " \x01"}) {
        SCOPED_TRACE(code);
        // A fresh host for each code, so each iteration counts only its own messages.
        test::ScopedFakeHost host;
        // BJ goes first, so the CGCS2000 checks below prove that the blank code replaced the set
        // rather than leaving it.
        SetEllipsoid(QStringLiteral("BJ"));
        SetEllipsoid(QString::fromUtf8(code));
        // ASSERT stops this iteration before messages[0] is read if the count is wrong.
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->messages[0].text, QStringLiteral("Error 定义坐标初始值前，没有定义坐标类型"));
        EXPECT_EQ(host->messages[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(CurrentEllipsoid.b, PublishedOf(Ell::Cgcs2000).b);
        EXPECT_TRUE(GaussZoneNumbering);
        EXPECT_EQ(MaxNorthing, 10001965.729);
    }
}

TEST(SetEllipsoid, ClearsTheCalculationLog)
{
    // The earlier entry shows that the call empties a log that was not empty.
    LogCalcError(QStringLiteral("earlier"));
    SetEllipsoid(QStringLiteral("XA"));
    EXPECT_EQ(CalcErrorCount, 0);
    EXPECT_TRUE(CalcErrorLog.isEmpty());
}

TEST(SetEllipsoid, WgsVariantsDifferOnlyInNumberingAndFalseNorthing)
{
    SetEllipsoid(QStringLiteral("WGS"));
    const Ellipsoid wgs = CurrentEllipsoid;
    SetEllipsoid(QStringLiteral("WGSN"));
    EXPECT_EQ(CurrentEllipsoid.K0, wgs.K0);
    EXPECT_FALSE(GaussZoneNumbering);
    EXPECT_EQ(FalseNorthing, 0);
    SetEllipsoid(QStringLiteral("WGSS"));
    EXPECT_FALSE(GaussZoneNumbering);
    EXPECT_EQ(FalseNorthing, 10000000);
    EXPECT_EQ(ScaleFactor, 1);
    // CGCS2000 and WGS-84 are two sets: their polar axes differ by 0.06 mm.
    SetEllipsoid(QStringLiteral("2K"));
    // The semi-major axes match, yet e2 differs while K0 stays within 1e-4 m, so only e2 tells
    // these two sets apart here.
    EXPECT_NE(CurrentEllipsoid.e2, wgs.e2);
    EXPECT_LT(std::abs(CurrentEllipsoid.K0 - wgs.K0), 1e-4);
}

TEST(MakeEllipsoid, DerivedMembersMatchThePublishedConstants)
{
    for (Ell which : {Ell::Krassovsky, Ell::Iag75, Ell::Cgcs2000, Ell::Wgs84}) {
        const Published p = PublishedOf(which);
        SCOPED_TRACE(p.inverseFlattening);
        const Ellipsoid e = MakeEllipsoid(p.a, p.b);
        // Confirms that the table's own a and b give its inverse flattening a/(a − b) before the
        // derived members are compared.
        EXPECT_NEAR(p.a / (p.a - p.b), p.inverseFlattening, 1e-6);
        EXPECT_NEAR(e.e2, p.e2, 2e-15);
        EXPECT_NEAR(e.ep2, p.ep2, 2e-15);
        EXPECT_NEAR(e.K0, p.K0, 1e-7);
        EXPECT_NEAR(e.aOneMinusE2, p.aOneMinusE2, 1e-7);
        EXPECT_DOUBLE_EQ(e.K0, p.a * e.A0);
        // The table's largest northings are the quarter meridian times k0, to millimetres.
        EXPECT_NEAR(e.K0 * M_PI / 2, std::round(e.K0 * M_PI / 2 * 1000) / 1000, 5e-4);
        EXPECT_NEAR(e.K0 * M_PI / 2 * 0.9996, std::round(e.K0 * M_PI / 2 * 0.9996 * 1000) / 1000, 5e-4);
        // The projection's rectifying radius differs from K0 only beyond e^6: 0.1 mm per radian.
        EXPECT_NEAR(e.RectifyingRadius, e.K0, 2e-4);
    }
    // Ties each table row to its ellipsoid. Krassovsky K0 6367558.497 times π/2 is 10002137.498.
    // WGS-84 gives 10001965.729, and times 0.9996 that gives 9997964.943.
    for (const TypeCase& c : kTypeCases) {
        const Published p = PublishedOf(c.ellipsoid);
        const Ellipsoid e = MakeEllipsoid(p.a, p.b);
        EXPECT_EQ(std::round(e.K0 * M_PI / 2 * c.scale * 1000) / 1000, c.maxNorthing) << c.code;
    }
}
