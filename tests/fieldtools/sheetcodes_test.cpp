#include <gtest/gtest.h>

#include <cmath>

#include "fieldtools/sheetcodetext.h"
#include "fieldtools/sheetengine.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

struct CodePair {
    QString fresh, old;
};

CodePair CodesAt(SheetEngine& e, int scale, double lat, double lon)
{
    e.SetScale(scale);
    return {e.MakeSheetCode(lat, lon, SheetEngine::NewCode), e.MakeSheetCode(lat, lon, 0)};
}

// The centre of a 1:10,000 sheet: it lies on the edges of the 1:2000 sheets.
constexpr double kLat = 39.979166666666664;
constexpr double kLon = 116.26041666666667;

} // namespace

TEST(SheetCodes, WorkedExamples)
{
    struct Row {
        double lat, lon;
        int scale;
        const char *fresh, *old; // nullptr: not stated for this position
    };
    const Row rows[] = {
        {kLat, kLon, 0, "J50", "J-50"},
        {kLat, kLon, 1, "J50B001001", "J-50-A"},
        {kLat, kLon, 2, "J50C001002", "J-50-[2]"},
        {kLat, kLon, 3, "J50R001003", "J-50-(3)"},
        {kLat, kLon, 4, "J50D001005", "J-50-5"},
        {kLat, kLon, 5, "J50E001010", "J-50-5-B"},
        {kLat, kLon, 6, "J50F001019", "J-50-5-B-1"},
        {kLat, kLon, 7, "J50G001037", "J-50-5-(5)"},
        {kLat, kLon, 8, "J50H001073", ""},
        {kLat, kLon, 9, "J50I003217", ""},
        {kLat, kLon, 10, "J50J00060435", ""},
        {kLat, kLon, 11, "J50K00120868", ""},
        // The same latitude south of the equator: rows still count from the north edge.
        {-kLat, kLon, 0, "SJ50", "SJ-50"},
        {-kLat, kLon, 1, "SJ50B002001", "SJ-50-C"},
        {-kLat, kLon, 2, nullptr, "SJ-50-[14]"},
        {-kLat, kLon, 3, "SJ50R006003", "SJ-50-(33)"},
        {-kLat, kLon, 4, "SJ50D012005", "SJ-50-137"},
        {-kLat, kLon, 5, nullptr, "SJ-50-137-D"},
        {-kLat, kLon, 6, nullptr, "SJ-50-137-D-3"},
        {-kLat, kLon, 7, nullptr, "SJ-50-137-(61)"},
        {-kLat, kLon, 9, "SJ50I574217", ""},
        {-kLat, kLon, 10, "SJ50J11470435", ""},
        // Sheets 12 and 24 degrees wide.
        {62.5, 100.3, 0, "P24", "P-24"},
        {62.5, 100.3, 1, "P24B001001", "P-24-A"},
        {62.5, 100.3, 2, nullptr, "P-24-[6]"},
        {62.5, 100.3, 3, nullptr, "P-24-(15)"},
        {62.5, 100.3, 4, "P24D005005", "P-24-53"},
        {62.5, 100.3, 5, nullptr, "P-24-53-A"},
        {62.5, 100.3, 6, nullptr, "P-24-53-A-2"},
        {62.5, 100.3, 7, nullptr, "P-24-53-(27)"},
        {77.5, 100.3, 0, "T12", "T-12"},
        {77.5, 100.3, 1, "T12B002002", "T-12-D"},
        {77.5, 100.3, 2, nullptr, "T-12-[11]"},
        {77.5, 100.3, 3, nullptr, "T-12-(23)"},
        {77.5, 100.3, 4, "T12D008009", "T-12-93"},
        {77.5, 100.3, 6, nullptr, "T-12-93-A-1"},
        {77.5, 100.3, 7, nullptr, "T-12-93-(26)"},
        // The edges of the coded range.
        {87.999, 100.0, 0, "V12", "V-12"},
        {87.999, 100.0, 1, "V12B001002", "V-12-B"},
        {88.0, 100.0, 0, "", ""},
        {88.0, 100.0, 4, "", ""},
        {39.0, 180.0, 0, "", ""},
        {39.0, 180.0, 7, "", ""},
        {39.0, -180.0, 0, "J01", "J-01"},
        // On the limits themselves: -88 and -180 are let through, and the guard
        // moves them before the boxes are computed.
        {-88.0, 100.0, 0, "SV12", "SV-12"},
        {-88.0, 100.0, 1, "SV12B002002", ""},
        {39.0, -180.0, 5, nullptr, "J-01-25-C"},
        {39.0, -180.0, 6, nullptr, ""},
        {39.0, -180.0, 7, nullptr, "J-01-25-(57)"},
        // A southern band edge lies in the band on its equator side, in its
        // southernmost row, and its boxes begin at that edge.
        {-4.0, 116.26, 1, "SA50B002001", "SA-50-C"},
        {-4.0, 116.26, 4, "SA50D012005", "SA-50-137"},
        {-4.0, 116.26, 5, "SA50E024010", "SA-50-137-D"},
        {-4.0, 116.26, 6, "SA50F048019", "SA-50-137-D-3"},
        {-4.0, 116.26, 7, "SA50G096037", "SA-50-137-(61)"},
        {-60.0, 116.26, 0, "SO50", "SO-50"},
        // A position a hair's breadth inside the sheet's east edge stays in its
        // last column at 1:1000, whose stored column width falls just short.
        {39.51, 119.9999999999, 10, "J50J01421152", ""},
        // 1:10,000 rows are 0.041666666666667 high, a little more than 2′30″:
        // the south edge of row 72 lies 888 such rows north of the equator,
        // just above 37°. That edge lies in row 72, and a hair below it, 37°
        // among them, in row 73.
        {888 * 0.041666666666667, 116.26, 7, "J50G072037", "J-50-101-(61)"},
        {888 * 0.041666666666667 - 1E-12, 116.26, 7, "J50G073037", "J-50-113-(5)"},
        {37.0, 116.26, 7, "J50G073037", "J-50-101-(61)"},
        {37.0 - 1E-12, 116.26, 7, "J50G073037", "J-50-113-(5)"},
    };
    SheetEngine e;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "scale " << r.scale << " at " << r.lat << ", " << r.lon);
        const CodePair c = CodesAt(e, r.scale, r.lat, r.lon);
        if (r.fresh) {
            EXPECT_EQ(c.fresh, QString::fromLatin1(r.fresh));
        }
        EXPECT_EQ(c.old, QString::fromLatin1(r.old));
    }
}

TEST(SheetCodes, RowOfTheNewCodeCountsFromTheNorthEdge)
{
    SheetEngine e;
    e.SetScale(4);
    e.MakeSheetCode(kLat, kLon, SheetEngine::NewCode);
    EXPECT_EQ(e.NewCodeRow, 1);
    EXPECT_EQ(e.NewCodeCol, 5);
    e.MakeSheetCode(-kLat, kLon, SheetEngine::NewCode);
    EXPECT_EQ(e.NewCodeRow, 12);
    EXPECT_EQ(e.MillionSheetCode(-kLat, kLon, SheetEngine::NewCode), QStringLiteral("SJ50"));
    EXPECT_EQ(e.MillionSheetCode(-kLat, kLon, 0), QStringLiteral("SJ-50"));
}

// The centre of every row and column of the new code, at every scale, in the
// three zones of sheet widths and on both sides of the equator, gives back that
// row and column: the typed-code window relies on it.
TEST(SheetCodes, NewCodeOfEverySheetCentre)
{
    const double bands[] = {36, 64, 76, -40, -68, -80}; // south edges
    SheetEngine e;
    for (int scale = 1; scale < 12; ++scale) {
        e.SetScale(scale);
        const int n = e.SheetRows;
        const int picks[] = {1, 2, n / 2, n - 1, n};
        for (double south : bands) {
            const int span = SheetEngine::SpanForLatitude(south + 2);
            const double west = -180 + span * std::floor(294.0 / span); // a sheet east of Greenwich
            for (int r : picks) {
                for (int k : picks) {
                    const double lat = south + 4 - (r - 0.5) * e.SheetLatSize;
                    const double lon = west + double(span) / n * (k - 0.5);
                    e.MakeSheetCode(lat, lon, SheetEngine::NewCode);
                    ASSERT_EQ(e.NewCodeRow, r) << "scale " << scale << " at " << lat << ", " << lon;
                    ASSERT_EQ(e.NewCodeCol, k) << "scale " << scale << " at " << lat << ", " << lon;
                }
            }
        }
    }
}

// Every cell of every old-code grid, at its centre and just inside each
// corner, in the three zones and in both hemispheres, gets the number
// (row - 1) * k + column of the grid and the code of the sheet or box the grid
// divides.
TEST(SheetCodes, OldCodeGridCells)
{
    struct Grid {
        int scale, k;
        int over; // 0 the 1:1,000,000 sheet, 1 the 1:100,000 box, 2 the 1:50,000 box
    };
    const Grid grids[] = {{1, 2, 0}, {2, 4, 0}, {3, 6, 0}, {4, 12, 0}, {5, 2, 1}, {6, 2, 2}, {7, 8, 1}};
    // Positions inside a sheet of every grid (on no edge of the finer ones).
    const double bases[][2] = {{39.45, 116.2}, {65.45, 116.2}, {78.45, -70.3}, {-39.45, -70.3}, {-65.45, 116.2},
                               {-78.45, 116.2}};
    // The number at the end of a code: a letter A..D, a digit, "[n]", "(n)" or "-n".
    const auto cellNumber = [](const QString& code, int scale) {
        const QString last = code.section(u'-', -1);
        if (scale == 1 || scale == 5)
            return last.at(0).unicode() - u'A' + 1;
        return last.mid(last.startsWith(u'[') || last.startsWith(u'(') ? 1 : 0).remove(u']').remove(u')').toInt();
    };
    SheetEngine e;
    for (const Grid& g : grids) {
        for (const auto& base : bases) {
            e.SetScale(g.scale);
            const QString whole = e.MakeSheetCode(base[0], base[1], 0);
            ASSERT_FALSE(whole.isEmpty());
            const QString prefix = whole.left(whole.lastIndexOf(u'-'));
            double south = e.SheetSouth, north = e.SheetNorth, west = e.SheetWest, east = e.SheetEast;
            if (g.over == 1)
                south = e.Box100kSouth, north = e.Box100kNorth, west = e.Box100kWest, east = e.Box100kEast;
            if (g.over == 2)
                south = e.Box50kSouth, north = e.Box50kNorth, west = e.Box50kWest, east = e.Box50kEast;
            const double height = (north - south) / g.k, width = (east - west) / g.k;
            const double inset = 1E-9;
            for (int row = 1; row <= g.k; ++row) {
                for (int col = 1; col <= g.k; ++col) {
                    const double top = north - (row - 1) * height, bottom = north - row * height;
                    const double left = west + (col - 1) * width, right = west + col * width;
                    const double points[][2] = {{(top + bottom) / 2, (left + right) / 2},
                                                {top - inset, left + inset}, {top - inset, right - inset},
                                                {bottom + inset, left + inset}, {bottom + inset, right - inset}};
                    for (const auto& p : points) {
                        const QString code = e.MakeSheetCode(p[0], p[1], 0);
                        SCOPED_TRACE(testing::Message() << "scale " << g.scale << " at " << p[0] << ", " << p[1]
                                                        << ": " << code.toStdString());
                        ASSERT_EQ(cellNumber(code, g.scale), (row - 1) * g.k + col);
                        ASSERT_EQ(code.left(code.lastIndexOf(u'-')), prefix);
                    }
                }
            }
        }
    }
}

TEST(SheetCodes, TypedCodeTexts)
{
    struct Row {
        const char16_t *in, *code, *id;
    };
    const Row rows[] = {
        {u"j5", u"J5", u"J5"},
        {u"sj075", u"SJ075", u"SJ07"},
        {u"J5X", u"J5X", u"J5"},
        {u"J75", u"J75", u"J60"},
        {u"J00", u"J00", u"J01"},
        {u"J0", u"J0", u"J1"},
        {u"A", u"A", u"A"},
        {u"ab12", u"AB12", u"SB12"},
        {u"X50", u"X50", u""},
        {u"", u"", u""},
        {u"\tJ50", u"J50", u""},
        {u"ｊ５０", u"J50", u"J50"},
        {u" j　50 d001005 ", u"J50D001005", u"J50"},
        {u"ｊ－５０＿５（ｂ）", u"J-50-5(B)", u"J5"},
        {u"J―50﹣[2］", u"J-50-[2]", u"J5"},
        {u"j-50-5-{5}", u"J-50-5-[5]", u"J5"},
        {u"J-50-5-﹙5﹚", u"J-50-5-(5)", u"J5"},
        {u"J-50, 5!", u"J-505", u"J5"},
        // The last band letter, the first beyond, and the ends of the full-width ranges.
        {u"ｖ５９", u"V59", u"V59"},
        {u"av60", u"AV60", u"SV60"},
        {u"W12", u"W12", u""},
        {u"ＸｙＺｚ９", u"XYZZ9", u""},
    };
    for (const Row& r : rows) {
        const QString in = QString::fromUtf16(r.in);
        EXPECT_EQ(NormaliseSheetCodeText(in), QString::fromUtf16(r.code)) << in.toStdString();
        EXPECT_EQ(NormaliseSheetIdText(in), QString::fromUtf16(r.id)) << in.toStdString();
    }
}
