#include <QList>
#include <QPair>
#include <gtest/gtest.h>

#include "coordwin/freemeridian.h"
#include "coordwin/meridianentry.h"
#include "geodesy/ellipsoid.h"
#include "grid/text/gridtext.h"
#include "platform/doubles.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

// One point per row as the left grid hands it over: latitude and longitude in
// decimal degrees (form 4), or grid X and Y (form 0).
GridTable Points(const QList<QPair<QString, QString>>& points, short form)
{
    SetGridFormats();
    GridTable table;
    table.form = form;
    table.xFirst = true;
    for (int i = 1; i <= points.size(); ++i)
        table.rows.push_back({QStringLiteral("P%1").arg(i), points[i - 1].first, points[i - 1].second, QString(), QString()});
    return table;
}

} // namespace

TEST(FreeMeridian, FalseNorthingBoxRoundsHalvesAwayFromZero)
{
    struct Case {
        const char* box;
        double metres;
        const char* text;
    };
    const Case cases[] = {
        {"12.5", 13, "13"},   {"-12.5", -13, "-13"}, {"12.49", 12, "12"}, {"10000000", 10000000, "10000000"},
        {" 7 ", 7, "7"},      {"+0", 0, "0"},        {"０１２", 12, "12"},
    };
    for (const Case& c : cases) {
        const FalseNorthingEntry e = ReadFalseNorthing(QString::fromUtf8(c.box));
        EXPECT_EQ(e.words, QString()) << c.box;
        EXPECT_EQ(e.metres, c.metres) << c.box;
        EXPECT_EQ(e.text, QString::fromLatin1(c.text)) << c.box;
    }
}

// A text that is no number the box takes was once read by its leading number
// ("1OOOOO" and "1,000" as 1, "" and "北" as 0): every X of the list off.
TEST(FreeMeridian, BoxesThatDoNotReadAreRefusedByName)
{
    struct Case {
        const char *falseNorthing, *meridian, *refusal;
    };
    const Case cases[] = {
        {"1OOOOO", "117度 <6>", "南北偏移量(米）“1OOOOO”不是一个数"},
        {"1,000", "117度 <6>", "南北偏移量(米）“1,000”中间有逗号，不是一个数"},
        {"1 000", "117度 <6>", "南北偏移量(米）“1 000”中间有空格，不是一个数"},
        {"", "117度 <6>", "南北偏移量(米）没有输入数值"},
        {"北", "117度 <6>", "南北偏移量(米）“北”不是一个数"},
        {"1E7", "117度 <6>", "南北偏移量(米）“1E7”不能写成指数形式"},
        {"1E999", "117度 <6>", "南北偏移量(米）“1E999”超出了数值范围"},
        {"100000000", "117度 <6>", "南北偏移量(米）“100000000”整数部分最多 8 位"},
        {"0", "l17.05", "自由中央子午线“l17.05”不是一个数"},
        {"0", "117.7000", "自由中央子午线“117.7000”的分或秒不小于 60"},
        {"0", "1170", "自由中央子午线“1170”整数部分最多 3 位"},
        {"0", "5e1", "自由中央子午线“5e1”不能写成指数形式"},
        {"0", "", "自由中央子午线没有输入数值"},
        {"1OOOOO", "l17.05", "南北偏移量(米）“1OOOOO”不是一个数\r\n自由中央子午线“l17.05”不是一个数"},
    };
    for (const Case& c : cases) {
        const FreeMeridianBoxes b =
            ReadFreeMeridianBoxes(QString::fromUtf8(c.falseNorthing), QString::fromUtf8(c.meridian));
        EXPECT_EQ(b.refusal, QStringLiteral("下列输入框中的数据有误，没有转换：\r\n") + QString::fromUtf8(c.refusal)
                                 + QStringLiteral("\r\n\r\n请修改后再转换。"))
            << c.falseNorthing << " " << c.meridian;
    }
    // What reads: a list entry, a packed meridian typed (held within ±177), a whole-metre offset.
    const struct {
        const char *falseNorthing, *meridian;
        double metres, degrees;
    } reads[] = {
        {"10000000", "117度 <6>", 10000000, 117}, {"-12.5", "70.30度", -13, 70.5},
        {"0", "117.4515", 0, 117.754166666666667}, {"0", "-117.3000", 0, -117.5}, {"0", "+178", 0, 177},
        {"0", "-179", 0, -177}, {"0", "-177.3000", 0, -177},
    };
    for (const auto& r : reads) {
        const FreeMeridianBoxes b = ReadFreeMeridianBoxes(QString::fromUtf8(r.falseNorthing), QString::fromUtf8(r.meridian));
        EXPECT_EQ(b.refusal, QString()) << r.meridian;
        EXPECT_EQ(b.falseNorthing.metres, r.metres) << r.falseNorthing;
        EXPECT_NEAR(b.meridian, r.degrees, 1e-12) << r.meridian;
    }
}

TEST(FreeMeridian, TheBoxFalseNorthingHoldsForEveryPointBothWays)
{
    // The type's own false northing is replaced by the box's for the whole list:
    // WGS84_S with the box at 0 projects like 中国WGS84, and any other value is
    // added forward and taken off again inverse.
    const QList<QPair<QString, QString>> latLong{{"39.5", "117.75"}, {"-33.9", "115.2"}, {"0.5", "114.01"}};
    ConvertFreeMeridianList(Points(latLong, 4), QStringLiteral("WGS"), 0, 114.5, FreeDirection::ToGrid, 0);
    const std::vector<double> plainX = GridNumX, plainY = GridNumY;

    struct Case {
        const char* code;
        const char* box;
        double offset;
    };
    const Case cases[] = {{"WGSS", "0", 0}, {"WGSS", "10000000", 10000000}, {"WGS", "12.5", 13}, {"WGS", "-500", -500}};
    for (const Case& c : cases) {
        const FalseNorthingEntry box = ReadFalseNorthing(QString::fromLatin1(c.box));
        EXPECT_EQ(box.text, DoubleToText(c.offset)) << c.code << " " << c.box;
        const GridTable written = ConvertFreeMeridianList(Points(latLong, 4), QString::fromLatin1(c.code), box.metres,
                                                          114.5, FreeDirection::ToGrid, 0);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NEAR(GridNumX[size_t(i)], plainX[size_t(i)] + c.offset, 1e-6) << c.code << " " << c.box << " " << i;
            EXPECT_EQ(GridNumY[size_t(i)], plainY[size_t(i)]) << "no zone number: the meridian itself";
            EXPECT_LT(GridNumY[size_t(i)], 1000000);
        }

        // Back from the grid texts written above, with the same box.
        QList<QPair<QString, QString>> grid;
        for (const GridRow& row : written.rows)
            grid << qMakePair(row[1], row[2]);
        ConvertFreeMeridianList(Points(grid, 0), QString::fromLatin1(c.code), box.metres, 114.5,
                                FreeDirection::ToLatLong, 4);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NEAR(GridNumX[size_t(i)], latLong[i - 1].first.toDouble(), 1e-8) << c.code << " " << i;
            EXPECT_NEAR(GridNumY[size_t(i)], latLong[i - 1].second.toDouble(), 1e-8) << c.code << " " << i;
            EXPECT_EQ(GridNumRemarks[size_t(i)], QString());
        }
    }
    EXPECT_EQ(FalseNorthing, -500) << "the box value stays until the next SetEllipsoid";
}

TEST(FreeMeridian, InverseTakesAZoneNumberOnItsOwnMeridian)
{
    // Millions 39 read as 3° zone 39 (117°) whatever the free meridian.
    ConvertFreeMeridianList(Points({{"4391819.315", "39500000"}, {"4391819.315", "500000"}}, 0), QStringLiteral("BJ"),
                            0, 118, FreeDirection::ToLatLong, 4);
    EXPECT_EQ(GridNumY[1], 117.0);
    EXPECT_EQ(GridNumRemarks[1], QStringLiteral("按带号转换"));
    EXPECT_EQ(GridNumY[2], 118.0);
    EXPECT_EQ(GridNumRemarks[2], QString());
}

TEST(TypedMeridian, IsHeldWithinPlusMinus177AndReadAsPackedDegrees)
{
    struct Case {
        const char* masked;
        const char* text;
        double meridian;
    };
    const Case cases[] = {
        {"178.0000", "177.0000", 177},     {"-200.0000", "-177.0000", -177}, {"177.0000", "177.0000", 177},
        {"117.4515", "117.4515", 117.754166666666667}, {"-3", "-3", -3}, {"-", "-", 0}, {"", "", 0},
        {"70.3000", "70.3000", 70.5},
        // What does not read stays as typed, for the conversion to name: never 17.05 for "l17.05".
        {"l17.05", "l17.05", 0}, {"1780", "1780", 0}, {"178.7000", "178.7000", 0},
    };
    for (const Case& c : cases) {
        const TypedMeridian t = ReadTypedMeridian(QString::fromLatin1(c.masked));
        EXPECT_EQ(t.text, QString::fromLatin1(c.text)) << c.masked;
        EXPECT_NEAR(t.meridian, c.meridian, 1e-12) << c.masked;
    }
}
