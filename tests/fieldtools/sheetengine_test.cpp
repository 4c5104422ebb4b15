#include <gtest/gtest.h>

#include "fieldtools/sheetengine.h"
#include "tests/support/printers.h"

using namespace qy;

TEST(SheetEngine, MillionSheetOfAPosition)
{
    struct Row {
        double lat, lon;
        int span, north, south, west, east;
        const char *row, *col;
    };
    const Row rows[] = {
        {39.979166, 117.5, 6, 40, 36, 114, 120, "J", "50"},
        {59.999, 116.26, 6, 60, 56, 114, 120, "O", "50"},
        {60.0, 116.26, 12, 64, 60, 108, 120, "P", "25"},
        {76.0, 10, 24, 80, 76, -12, 12, "T", "08"},
        {-0.5, 116.26, 6, 0, -4, 114, 120, "SA", "50"},
        {-60.5, 116.26, 12, -60, -64, 108, 120, "SP", "25"},
        {39.0, -180, 6, 40, 36, -180, -174, "J", "01"},
        {39.0, 179.999, 6, 40, 36, 174, 180, "J", "60"},
        // A latitude on a southern multiple of 4 degrees lies in the band on its
        // equator side, with that band's span.
        {-4.0, 116.26, 6, 0, -4, 114, 120, "SA", "50"},
        {-60.0, 116.26, 6, -56, -60, 114, 120, "SO", "50"},
        {-76.0, 116.26, 12, -72, -76, 108, 120, "SS", "25"},
        {0.0, 0.0, 6, 4, 0, 0, 6, "A", "31"},
        // The guard keeps the poles' 88 degrees and the 180th meridian inside.
        {88.0, 180.0, 24, 88, 84, 156, 180, "V", "15"},
        {-88.0, -180.0, 24, -84, -88, -180, -156, "SV", "01"},
    };
    SheetEngine e;
    for (const Row& r : rows) {
        e.LocateMillionSheet(r.lat, r.lon);
        SCOPED_TRACE(testing::Message() << r.lat << ", " << r.lon);
        EXPECT_EQ(e.SheetSpan, r.span);
        EXPECT_EQ(e.SheetNorth, r.north);
        EXPECT_EQ(e.SheetSouth, r.south);
        EXPECT_EQ(e.SheetWest, r.west);
        EXPECT_EQ(e.SheetEast, r.east);
        EXPECT_EQ(e.SheetRowText, QString::fromLatin1(r.row));
        EXPECT_EQ(e.SheetColText, QString::fromLatin1(r.col));
    }
}

TEST(SheetEngine, BoxesUseTheStoredRowHeights)
{
    struct Row {
        bool fiftyK;
        double lat, lon, north, south, west, east;
    };
    const Row rows[] = {
        {false, 40.1, 116.26, 40.33333333333329, 39.99999999999996, 116, 116.5},
        {false, -40.1, 116.26, -39.99999999999996, -40.33333333333329, 116, 116.5},
        {true, 40.1, 116.26, 40.16666666666674, 40.00000000000008, 116.25, 116.5},
        {false, 70.1, 116.26, 70.33333333333326, 69.99999999999993, 116, 117},
        {true, 80.1, 116.26, 80.16666666666683, 80.00000000000016, 116, 117},
        // The box on the equator side of a southern band edge begins at the edge itself.
        {false, -4.0, 116.26, -3.666666666666663, -4.0, 116, 116.5},
        {true, -4.0, 116.26, -3.8333333333333406, -4.0, 116.25, 116.5},
        {false, 39.0, -180.0, 39.33333333333329, 38.99999999999996, -180, -179.5},
    };
    SheetEngine e;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.fiftyK ? "50k " : "100k ") << r.lat << ", " << r.lon);
        double n, s, w, east;
        if (r.fiftyK) {
            e.Locate50kBox(r.lat, r.lon);
            n = e.Box50kNorth, s = e.Box50kSouth, w = e.Box50kWest, east = e.Box50kEast;
        } else {
            e.Locate100kBox(r.lat, r.lon);
            n = e.Box100kNorth, s = e.Box100kSouth, w = e.Box100kWest, east = e.Box100kEast;
        }
        EXPECT_EQ(n, r.north);
        EXPECT_EQ(s, r.south);
        EXPECT_EQ(w, r.west);
        EXPECT_EQ(east, r.east);
    }
}

TEST(SheetEngine, NeighbourhoodSnapsToTheSheetGrid)
{
    struct Row {
        int scale;
        double lat, lon;
        int span;
        double lat0, lat1, lat2, lat3, lon0, lon1, lon2, lon3, centreLat, centreLon;
    };
    const Row rows[] = {
        {1, 39.979166, 117.5, 6, 36, 38, 40, 42, 114, 117, 120, 123, 39, 118.5},
        {0, 62, 116, 6, 56, 60, 64, 68, 108, 114, 120, 126, 62, 117},
        {0, 64, 116, 12, 60, 64, 68, 72, 96, 108, 120, 132, 66, 114},
        {0, -62, 116, 6, -68, -64, -60, -56, 108, 114, 120, 126, -62, 117},
        {0, -64.5, 116, 12, -72, -68, -64, -60, 96, 108, 120, 132, -66, 114},
        // Exactly one sheet beyond 60° and 76° south: still the narrower span.
        {0, -64, 116, 6, -68, -64, -60, -56, 108, 114, 120, 126, -62, 117},
        {0, -80, 116, 12, -84, -80, -76, -72, 96, 108, 120, 132, -78, 114},
        {0, 80, 116, 24, 76, 80, 84, 88, 84, 108, 132, 156, 82, 120},
        {4, 39.979166, 116.26, 6, 39.333333333333, 39.666666666667, 40, 40.333333333333, 115.5, 116, 116.5, 117,
         39.833333333334, 116.25},
        // At 1:10,000 the sheet whose north edge is 37° (as the stored height
        // puts it) holds 37° and a hair below it.
        {7, 37.0, 116.26, 6, 36.916666666667, 36.958333333334, 37, 37.041666666667, 116.1875, 116.25, 116.3125,
         116.375, 36.979166666667, 116.28125},
        {7, 37.0 - 1E-12, 116.26, 6, 36.916666666667, 36.958333333334, 37, 37.041666666667, 116.1875, 116.25,
         116.3125, 116.375, 36.979166666667, 116.28125},
        // Neither the 180th meridian nor the pole is wrapped round.
        {0, 39.5, 179.9, 6, 32, 36, 40, 44, 168, 174, 180, 186, 38, 177},
        {0, 87.0, 100.0, 24, 80, 84, 88, 92, 60, 84, 108, 132, 86, 96},
    };
    SheetEngine e;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "scale " << r.scale << " at " << r.lat << ", " << r.lon);
        e.SetScale(r.scale);
        e.SnapNeighbourhood(r.lat, r.lon);
        EXPECT_EQ(e.NeighbourSpan, r.span);
        const double lats[] = {r.lat0, r.lat1, r.lat2, r.lat3};
        const double lons[] = {r.lon0, r.lon1, r.lon2, r.lon3};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(e.LatBounds[k], lats[k]) << k;
            EXPECT_EQ(e.LonBounds[k], lons[k]) << k;
        }
        EXPECT_EQ(e.CentreLat, r.centreLat);
        EXPECT_EQ(e.CentreLon, r.centreLon);
    }
}

TEST(SheetEngine, SetScaleTakesTheStoredSizes)
{
    SheetEngine e;
    EXPECT_EQ(e.ScaleLetters[0], QStringLiteral("A"));
    EXPECT_EQ(e.ScaleLetters[3], QStringLiteral("R"));
    EXPECT_EQ(e.ScaleLetters[11], QStringLiteral("K"));
    e.SetScale(4);
    EXPECT_EQ(e.SheetRows, 12);
    EXPECT_EQ(e.SheetCols, 12);
    EXPECT_EQ(e.SheetLatSize, 0.333333333333333);
    EXPECT_EQ(e.CodeDigitFormat, QStringLiteral("000"));
    e.SetScale(10);
    EXPECT_EQ(e.SheetRows, 1152);
    EXPECT_EQ(e.SheetLatSize, 0.003472222222222);
    EXPECT_EQ(e.CodeDigitFormat, QStringLiteral("0000"));
    EXPECT_EQ(SheetEngine::ColumnWidth(6, 576), 0.010416666667);
    EXPECT_EQ(SheetEngine::ColumnWidth(6, 1152), 0.005208333333);
}
