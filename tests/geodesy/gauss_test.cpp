/*
 * Checks the zone helpers and the two directions of the Gauss projection on the current ellipsoid.
 * ZoneFromMeridian and MeridianFromZone translate between a central meridian and its zone number
 * for 6, 3 and 1.5 degree zones (width 1), in Gauss or the other numbering; SnapMeridian moves a
 * longitude onto the zone grid. GeodeticToGauss and GaussToGeodetic convert in place through x and
 * y and return a note: empty when plain, a remark when the point leaves its zone or the meridian
 * is replaced, and a "?" text on failure. Y carries the zone number in its millions, so
 * SetEllipsoid must run first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/engine.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"

using namespace qy;

namespace {

// Fixed-decimal text, for comparing millimetres (3 decimals) or 1e-7 degrees (7 decimals).
QString Fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }

struct ZoneCase {
    double meridian;
    short width;
    bool gauss;
    const char* zone;
};

struct MeridianCase {
    short zone, width;
    bool gauss;
    double meridian;
};

// Latitude and longitude in, grid out (X and Y to millimetres).
struct ForwardCase {
    const char* code;
    double latitude, longitude, centralMeridian;
    short width;
    const char* x;
    const char* y;
    const char* note;
};

// Grid in, latitude and longitude out (to 1e-7 degrees).
struct InverseCase {
    const char* code;
    double x, y, centralMeridian;
    short width;
    const char* latitude;
    const char* longitude;
    const char* note;
};

} // namespace

TEST(ZoneFromMeridian, Examples)
{
    // Meridian 117 is zone 20 of 6 degrees ((117 + 3) / 6), zone 39 of 3 degrees (117 / 3) and
    // zone 77 of 1.5 degrees (117 / 1.5 − 1). Counting from 180 W it is zone 50. A meridian off
    // the grid gives "…", one past ±180 or NaN gives "==", and numbers below 10 are written with
    // two digits.
    const ZoneCase cases[] = {
        {117, 6, true, "20"},   {117, 3, true, "39"},   {117, 1, true, "77"},
        {117, 6, false, "50"},  {-3, 6, true, "60"},    {116, 6, true, "…"},
        {181, 3, true, "=="},   {-180.5, 6, true, "=="}, {0, 3, true, "00"},
        {3, 6, true, "01"},     {177, 6, true, "30"},   {-177, 6, true, "31"},
        {-177, 6, false, "01"}, {3, 6, false, "31"},    {180, 3, true, "60"},
        {-180, 3, true, "60"},  {-180, 3, false, "00"}, {180, 3, false, "120"},
        {1.5, 1, true, "00"},   {3, 1, true, "01"},     {0, 1, true, "239"},
        {-1.5, 1, true, "238"}, {180, 1, false, "239"}, {-178.5, 1, false, "00"},
        {117.75, 1, true, "…"}, {117, 2, true, "…"},    {117, 0, true, "…"},
        {std::numeric_limits<double>::quiet_NaN(), 6, true, "=="},
    };
    for (const ZoneCase& c : cases)
        EXPECT_EQ(ZoneFromMeridian(c.meridian, c.width, c.gauss), QString::fromUtf8(c.zone))
            << c.meridian << " width " << c.width << " gauss " << c.gauss;
}

TEST(MeridianFromZone, Examples)
{
    // In Gauss numbering the meridian is 6z − 3, 3z or 1.5(z + 1), wrapped into ±180, so zone 60
    // of 6 degrees is −3. The other numbering starts at 180 W, so its zone 1 of 6 degrees is −177.
    // Zones out of range, and widths other than 6, 3 and 1, give 0.
    const MeridianCase cases[] = {
        {20, 6, true, 117},  {39, 3, true, 117},   {77, 1, true, 117},  {50, 6, false, 117},
        {60, 6, true, -3},   {61, 6, true, 0},     {0, 1, false, 1.5},  {0, 6, true, 0},
        {0, 1, true, 1.5},   {-1, 3, true, 0},     {1, 6, false, -177}, {31, 6, true, -177},
        {119, 3, true, -3},  {238, 1, true, -1.5}, {74, 1, true, 112.5}, {121, 3, true, 0},
        {240, 1, true, 0},   {20, 0, true, 0},     {20, 2, false, 0},
        // The last zones ZoneFromMeridian writes: the meridian 360 (0) or, counted from 180 W, 180.
        {120, 3, true, 0},   {120, 3, false, 180}, {239, 1, true, 0},   {239, 1, false, 180},
    };
    for (const MeridianCase& c : cases)
        EXPECT_EQ(MeridianFromZone(c.zone, c.width, c.gauss), c.meridian)
            << c.zone << " width " << c.width << " gauss " << c.gauss;
}

TEST(Zones, EveryZoneTranslatesBothWays)
{
    for (bool gauss : {true, false}) {
        for (short width : {short(6), short(3), short(1)}) {
            // The highest zone for each width: 60 of 6 degrees, 120 of 3 and 239 of 1.5, the last
            // two reaching the meridian 360 or 180.
            const int last = width == 6 ? 60 : width == 3 ? 120 : 239;
            for (int z = 1; z <= last; ++z) {
                const double meridian = MeridianFromZone(short(z), width, gauss);
                SCOPED_TRACE(testing::Message() << "zone " << z << " width " << width << " gauss " << gauss);
                ASSERT_GE(meridian, -180);
                ASSERT_LE(meridian, 180);
                const QString back = ZoneFromMeridian(meridian, width, gauss);
                // Meridian 0 is zone 0 in 3 degree zones, which MeridianFromZone does not take.
                if (back != u"00") {
                    EXPECT_EQ(back.toInt(), z);
                }
                // Every zone meridian is already on the grid, so snapping must leave it unchanged.
                EXPECT_EQ(SnapMeridian(meridian, width), meridian);
            }
        }
    }
}

TEST(SnapMeridian, MovesOntoTheZoneGridTiesToEven)
{
    // 6 degree meridians are odd multiples of 3, 3 degree meridians are multiples of 3, and 1.5
    // degree meridians are multiples of 1.5. Midway values go as the rows show: 120 goes to 117,
    // 118.5 to 120 and 121.5 to 120. Width 0 returns the value unchanged.
    const struct { double g; short width; double snapped; } cases[] = {
        {117, 6, 117}, {119.9, 6, 117}, {120, 6, 117}, {120.1, 6, 123}, {0, 6, -3}, {-0.1, 6, -3},
        {-3, 6, -3},   {-6, 6, -9},     {-6.1, 6, -9}, {118.4, 3, 117}, {118.5, 3, 120}, {121.5, 3, 120},
        {118.6, 3, 120}, {115, 1, 115.5}, {116.25, 1, 117}, {117.75, 1, 117}, {116.2, 1, 115.5}, {117.3, 0, 117.3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SnapMeridian(c.g, c.width), c.snapped) << c.g << " width " << c.width;
}

TEST(GeodeticToGauss, ResultsAndNotes)
{
    // With this pattern, the W= notes below show their seconds with five decimals.
    DmsSecondsFormat = QStringLiteral("00.00000");
    // Y is the zone number times 1000000, plus 500000, plus the easting, so 20500000.000 is zone
    // 20 on its central meridian. A longitude past the zone edge, as 120.5 against 117, gives a
    // crossing note. Farther out, as at 124, Y is in zone 21, on its meridian 123, which the W=
    // note names. A given meridian off the grid is replaced the same way (116.4 becomes 117). UTMS
    // puts the south pole at 10000000 − 9997964.943 = 2035.057.
    const ForwardCase cases[] = {
        {"BJ", 40, 117, 117, 6, "4429607.368", "20500000.000", ""},
        {"BJ", 40, 120.5, 117, 6, "4435479.937", "20798916.123", "跨带 "},
        {"BJ", 40, 124, 117, 6, "4430086.413", "21585396.049", "W=123°00′00.00000″"},
        {"BJ", 39.9, 116.4, 117, 3, "4418676.150", "39448687.997", ""},
        {"BJ", 39.9, 116.4, 116.4, 3, "4418676.150", "39448687.997", "W=117°00′00.00000″"},
        {"XA", 30, 114.2, 114, 6, "3323417.916", "20229784.120", "W=117°00′00.00000″"},
        {"XA", 30, 114.2, 114, 3, "3320131.785", "38519297.285", ""},
        {"2K", 22.5, 113.25, 112.5, 1, "2489360.612", "74577173.756", ""},
        {"2K", 22.5, 113.3, 112.5, 1, "2489387.247", "74582318.904", "跨带 "},
        {"BJ", 39.9, 118.6, 117, 3, "4419729.520", "39636834.748", "跨带 "},
        {"2K", 22.5, 113.25, 112, 1, "2489360.612", "74577173.756", "W=112°30′00.00000″"},
        {"WGS", 60, 118.9, 117, 1, "6655595.257", "77606010.293", "跳带 "},
        {"WGSS", -30, 117, 117, 6, "6679886.602", "50500000.000", ""},
        {"UTMS", -33.9, 18.4, 21, 6, "6245888.045", "34259583.222", ""},
        {"UTMN", 51.5, -0.1, -3, 6, "5709417.125", "30701277.665", ""},
        {"UTMN", 51.5, -0.1, -4, 6, "5709417.125", "30701277.665", "W=-3°00′00.00000″"},
        // The given meridian, no zone number in Y; notes measured against 3 and 6 degrees.
        {"BJ", 40, 117, 117, 0, "4429607.368", "500000.000", ""},
        {"BJ", 60, 123.5, 117, 0, "6672016.139", "862316.084", "跳带 "},
        {"BJ", 40, 120.5, 117, 9, "4435479.937", "798916.123", "跨带 "},
        {"BJ", 0, 122, 117, 0, "0.000", "0.000", "?子午线偏差大"},
        {"BJ", 90.0001, 117, 117, 6, "0.000", "0.000", "?纬度X>90"},
        {"BJ", -90.0001, 117, 117, 6, "0.000", "0.000", "?纬度X>90"},
        {"BJ", 40, 180.0001, 117, 6, "0.000", "0.000", "?经度Y>180"},
        {"BJ", 40, -180.0001, 117, 6, "0.000", "0.000", "?经度Y>180"},
        {"BJ", std::numeric_limits<double>::quiet_NaN(), 117, 117, 6, "0.000", "0.000", "?纬度X>90"},
        {"BJ", 40, 117, std::numeric_limits<double>::infinity(), 0, "0.000", "0.000", "?转换中溢出"},
        // The poles: X is the quarter meridian, Y the false easting.
        {"BJ", 90, 117, 117, 6, "10002137.498", "20500000.000", ""},
        {"UTMS", -90, 117, 117, 6, "2035.057", "50500000.000", ""},
    };
    // Failing rows must return a "?" note and zero both outputs. These are a latitude past ±90 or
    // NaN, a longitude past ±180, an infinite meridian, and a width-0 point 5 degrees from its
    // meridian.
    for (const ForwardCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.latitude << " " << c.longitude << " cm "
                                        << c.centralMeridian << " width " << c.width);
        // Each row sets its own type first, since the numbering, scale and false northing come
        // from it.
        SetEllipsoid(QString::fromUtf8(c.code));
        double x = c.latitude, y = c.longitude;
        const QString note = GeodeticToGauss(x, y, c.centralMeridian, c.width);
        EXPECT_EQ(note, QString::fromUtf8(c.note));
        EXPECT_EQ(Fixed(x, 3), QString::fromUtf8(c.x));
        EXPECT_EQ(Fixed(y, 3), QString::fromUtf8(c.y));
    }
}

TEST(GaussToGeodetic, ResultsAndNotes)
{
    // The BJ MaxNorthing: the quarter meridian, to the millimetre.
    const double bjMax = 10002137.498;
    // A zone number in Y that disagrees with the given meridian wins and adds a note, so 20500000
    // with 111 still gives 117. With width 0 the zone number chooses the width: 1 to 23 as 6
    // degrees, 24 to 46 as 3, and 47 to 92 as 1.5. So 39500000, 20500000 and 77500000 all give
    // 117. Zones 93 and 95, and a Y without a zone, take the given meridian.
    const InverseCase cases[] = {
        {"BJ", 4429607.368, 20500000, 117, 6, "40.0000000", "117.0000000", ""},
        {"BJ", 4429607.368, 20500000, 111, 6, "40.0000000", "117.0000000", "按带号转换"},
        {"BJ", 4435479.937, 20798916.123, 117, 6, "40.0000000", "120.5000000", ""},
        {"BJ", 4418676.150, 39448687.997, 117, 3, "39.9000000", "116.4000000", ""},
        {"BJ", 4429607.368, 500000, 118, 6, "40.0000000", "117.0000000", "按带号转换"},
        {"BJ", 4429607.368, 500000, 117.2, 0, "40.0000000", "117.2000000", ""},
        {"2K", 2489360.612, 74577173.756, 112.5, 1, "22.5000000", "113.2500000", ""},
        {"WGS", 6655595.257, 77606010.293, 117, 1, "60.0000000", "118.9000000", ""},
        {"WGSS", 6679886.602, 50500000, 0, 6, "-30.0000000", "117.0000000", "按带号转换"},
        {"UTMS", 6245888.045, 34259583.222, 21, 6, "-33.9000000", "18.4000000", ""},
        {"UTMN", 5709417.125, 30701277.665, -3, 6, "51.5000000", "-0.1000000", ""},
        // Zone width 0 recognises the zone width by the zone number (Gauss numbering).
        {"BJ", 4429607.368, 39500000, 0, 0, "40.0000000", "117.0000000", "按带号转换"},
        {"BJ", 4429607.368, 20500000, 0, 0, "40.0000000", "117.0000000", "按带号转换"},
        {"BJ", 4429607.368, 77500000, 0, 0, "40.0000000", "117.0000000", "按带号转换"},
        {"BJ", 4429607.368, 95500000, 110, 0, "40.0000000", "110.0000000", ""},
        // The first and last zone of each range.
        {"BJ", 4429607.368, 1500000, 0, 0, "40.0000000", "3.0000000", "按带号转换"},
        {"BJ", 4429607.368, 23500000, 0, 0, "40.0000000", "135.0000000", "按带号转换"},
        {"BJ", 4429607.368, 24500000, 0, 0, "40.0000000", "72.0000000", "按带号转换"},
        {"BJ", 4429607.368, 46500000, 0, 0, "40.0000000", "138.0000000", "按带号转换"},
        {"BJ", 4429607.368, 47500000, 0, 0, "40.0000000", "72.0000000", "按带号转换"},
        {"BJ", 4429607.368, 92500000, 0, 0, "40.0000000", "139.5000000", "按带号转换"},
        {"BJ", 4429607.368, 93500000, 110, 0, "40.0000000", "110.0000000", ""},
        {"BJ", 4429607.368, 39500000, 117, 0, "40.0000000", "117.0000000", ""},
        {"UTMN", 4429607.368, 20500000, 0, 0, "40.0166695", "117.0000000", "按带号转换"},
        // The quarter meridian is the pole; a millimetre beyond is refused.
        {"BJ", bjMax, 20500000, 111, 6, "90.0000000", "111.0000000", ""},
        {"BJ", -bjMax, 123, 111, 6, "-90.0000000", "111.0000000", ""},
        {"BJ", bjMax + 0.001, 20500000, 117, 6, "0.0000000", "0.0000000", "?公里X超大!"},
        {"BJ", -bjMax - 0.001, 20500000, 117, 6, "0.0000000", "0.0000000", "?公里X太小!"},
        {"UTMS", 10000000 + 9997964.943, 50500000, 117, 6, "90.0000000", "117.0000000", ""},
        {"UTMS", 10000000 + 9997964.944, 50500000, 117, 6, "0.0000000", "0.0000000", "?公里X超大!"},
        {"BJ", 4429607.368, 0, 117, 6, "0.0000000", "0.0000000", "?Y<=0异常了"},
        {"BJ", 4429607.368, 20000000, 117, 6, "0.0000000", "0.0000000", "?Y<=0异常了"},
        {"BJ", 4429607.368, -100, 117, 0, "0.0000000", "0.0000000", "?Y<=0异常了"},
        {"BJ", 0, 500000, 117, 6, "0.0000000", "117.0000000", ""},
        {"BJ", std::numeric_limits<double>::quiet_NaN(), 500000, 117, 6, "0.0000000", "0.0000000",
         "?转换中溢出"},
        // Within a millimetre of the pole the series leave their range: latitude held.
        {"BJ", bjMax - 0.0001, 500000.001, 117, 0, "90.0000000", "117.0000000", "纬度极值经度归中"},
    };
    // Failing rows return a "?" note with both outputs zero: X a millimetre past either pole, Y of
    // 0, −100 or exactly 20000000, and NaN. At exactly ±bjMax the pole comes back with the given
    // meridian as longitude. UTMS reaches its pole at 10000000 + 9997964.943.
    for (const InverseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " X " << c.x << " Y " << c.y << " cm " << c.centralMeridian
                                        << " width " << c.width);
        SetEllipsoid(QString::fromUtf8(c.code));
        // x and y go in as X and Y and come back as latitude and longitude in degrees.
        double x = c.x, y = c.y;
        const QString note = GaussToGeodetic(x, y, c.centralMeridian, c.width);
        EXPECT_EQ(note, QString::fromUtf8(c.note));
        EXPECT_EQ(Fixed(x, 7), QString::fromUtf8(c.latitude));
        EXPECT_EQ(Fixed(y, 7), QString::fromUtf8(c.longitude));
    }
}

TEST(GaussToGeodetic, ZoneNumberOutOfRangeFailsInsteadOfMeridianZero)
{
    // A zone number past the last zone for the width must fail with a note naming it. The number
    // is the whole millions of Y, so 5000000500000 gives 5000000. Without this check,
    // MeridianFromZone would give meridian 0.
    const struct { short width; double y; const char* note; } cases[] = {
        {6, 61500000, "?带号61超出范围"},
        {6, 99500000, "?带号99超出范围"},
        {3, 121500000, "?带号121超出范围"},
        {1, 240500000, "?带号240超出范围"},
        {6, 5000000500000.0, "?带号5000000超出范围"},
    };
    SetEllipsoid(QStringLiteral("BJ"));
    for (const auto& c : cases) {
        double x = 4429607.368, y = c.y;
        EXPECT_EQ(GaussToGeodetic(x, y, 117, c.width), QString::fromUtf8(c.note)) << c.y;
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
    }
}

// Every zone number the forward projection writes into Y, for both numberings and
// the whole circle, reads back to its meridian in the inverse (zones 120 and 239
// included, which name the meridian 0 or 180).
TEST(GaussToGeodetic, ZonesWrittenByTheForwardReadBack)
{
    // BJ uses Gauss numbering and WGSN the other, so both numberings are written and read back.
    for (const char* code : {"BJ", "WGSN"}) {
        SetEllipsoid(QString::fromUtf8(code));
        for (short width : {short(6), short(3), short(1)}) {
            // Width 1 meridians are 1.5 degrees apart. 6 degree meridians start at −177, the
            // others at −180.
            const double step = width == 6 ? 6 : width == 3 ? 3 : 1.5;
            for (double meridian = width == 6 ? -177 : -180; meridian <= 180; meridian += step) {
                SCOPED_TRACE(testing::Message() << code << " width " << width << " meridian " << meridian);
                // 0.2 degrees east of the meridian keeps the point inside its zone. At 180 it goes
                // west instead, so the longitude stays within ±180.
                const double longitude = meridian < 180 ? meridian + 0.2 : meridian - 0.2;
                double x = 35, y = longitude;
                ASSERT_EQ(GeodeticToGauss(x, y, meridian, width), QString());
                const QString zone = ZoneFromMeridian(meridian, width, GaussZoneNumbering);
                // The zone number is the whole millions of Y: 20500000 gives 20.
                EXPECT_EQ(std::trunc(y / 1000000), zone.toInt());
                // The inverse takes the meridian from the zone number; zone 0 needs it given.
                const double given = zone == u"00" ? meridian : 0;
                GaussToGeodetic(x, y, given, width);
                EXPECT_NEAR(x, 35, 1e-8);
                // Compared modulo 360, so a longitude read back on the other side of ±180 still
                // counts as the same.
                EXPECT_NEAR(std::remainder(y - longitude, 360.0), 0, 1e-8);
            }
        }
    }
}

// An out-of-range input returns before the log is cleared, leaving the earlier entry, while a
// valid input clears it.
TEST(GeodeticToGauss, ClearsTheLogOnlyAfterTheRangeChecks)
{
    SetEllipsoid(QStringLiteral("BJ"));
    LogCalcError(QStringLiteral("earlier"));
    double x = 91, y = 117;
    GeodeticToGauss(x, y, 117, 6);
    EXPECT_EQ(CalcErrorCount, 1);
    x = 40;
    y = 117;
    GeodeticToGauss(x, y, 117, 6);
    EXPECT_EQ(CalcErrorCount, 0);

    LogCalcError(QStringLiteral("earlier"));
    // 1e8 lies far past MaxNorthing, so the inverse fails its range check.
    x = 1e8;
    y = 20500000;
    GaussToGeodetic(x, y, 117, 6);
    EXPECT_EQ(CalcErrorCount, 1);
    x = 4429607.368;
    y = 20500000;
    GaussToGeodetic(x, y, 117, 6);
    EXPECT_EQ(CalcErrorCount, 0);
}

TEST(GaussProjection, LeavesTheEllipsoidSetAlone)
{
    // The projection takes the global FalseNorthing as it stands, not the type's own. Under UTMS
    // the point would sit at 10000000 − 3318785.353 = 6681214.647; the window's 5000000 instead
    // gives 1681214.647. Reading it back with the same value restores −30.
    SetEllipsoid(QStringLiteral("UTMS"));
    FalseNorthing = 5000000; // a window's own false northing
    double x = -30, y = 117;
    GeodeticToGauss(x, y, 117, 6);
    EXPECT_EQ(Fixed(x, 3), QStringLiteral("1681214.647"));
    GaussToGeodetic(x, y, 117, 6);
    EXPECT_EQ(Fixed(x, 7), QStringLiteral("-30.0000000"));
    // Neither call resets FalseNorthing or ScaleFactor.
    EXPECT_EQ(FalseNorthing, 5000000);
    EXPECT_EQ(ScaleFactor, 0.9996);
}
