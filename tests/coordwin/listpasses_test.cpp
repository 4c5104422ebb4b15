#include <gtest/gtest.h>

#include <cmath>

#include "coordwin/coordtables.h"
#include "coordwin/listpasses.h"
#include "grid/text/gridtext.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

// n points spread over latitudes -80..80 and up to 3 degrees either side of the
// meridian, each with a height and a note that the passes replace.
void FillLatLong(int n, double meridian)
{
    GridRowCount = n;
    GridNumX.assign(size_t(n) + 1, 0);
    GridNumY.assign(size_t(n) + 1, 0);
    GridNumH.assign(size_t(n) + 1, 0);
    GridNumRemarks.assign(size_t(n) + 1, QStringLiteral("old"));
    for (int i = 1; i <= n; ++i) {
        GridNumX[size_t(i)] = -80 + 160.0 * (i - 1) / (n - 1) + 1e-7 * (i % 7);
        GridNumY[size_t(i)] = meridian - 2.99 + 5.98 * ((i * 37) % n) / (n - 1);
        GridNumH[size_t(i)] = i * 0.25;
    }
}

} // namespace

TEST(ListPasses, RoundTripOf999Points)
{
    struct Case {
        short type;
        double meridian;
        short width;
    };
    const Case cases[] = {{TypeBJ, 117, 6}, {Type2K, 120, 3}, {TypeUTMN, -3, 6}, {TypeXA, 70.5, 0}};
    for (const Case& c : cases) {
        const QString code = CoordinateTypeCode(c.type);
        FillLatLong(999, c.meridian);
        const std::vector<double> lat = GridNumX, lon = GridNumY, h = GridNumH;

        ListToGridPass(code, c.meridian, c.width);
        const std::vector<double> gridX = GridNumX, gridY = GridNumY;
        ListToLatLongPass(code, c.meridian, c.width);
        for (int i = 1; i <= 999; ++i) {
            ASSERT_FALSE(GridNumRemarks[size_t(i)].startsWith(QLatin1Char('?'))) << qPrintable(GridNumRemarks[size_t(i)]);
            // Grid coordinates are kept to the millimetre: 0.5 mm is 4.5e-9 degrees
            // of latitude, and of longitude divided by the cosine of the latitude.
            const double mm = 0.5e-3 / 111000;
            EXPECT_NEAR(GridNumX[size_t(i)], lat[size_t(i)], mm + 1e-9) << i;
            EXPECT_NEAR(GridNumY[size_t(i)], lon[size_t(i)], mm / std::cos(lat[size_t(i)] * M_PI / 180) + 1e-9) << i;
            EXPECT_EQ(GridNumH[size_t(i)], h[size_t(i)]) << "heights pass through";
        }

        // A list the program wrote (latitude and longitude of millimetre grid
        // points) goes round again within 1E-9 degrees: repeated conversions do not drift.
        const std::vector<double> lat2 = GridNumX, lon2 = GridNumY;
        ListToGridPass(code, c.meridian, c.width);
        for (int i = 1; i <= 999; ++i) {
            EXPECT_NEAR(GridNumX[size_t(i)], gridX[size_t(i)], 1e-6) << i;
            EXPECT_NEAR(GridNumY[size_t(i)], gridY[size_t(i)], 1e-6) << i;
        }
        ListToLatLongPass(code, c.meridian, c.width);
        for (int i = 1; i <= 999; ++i) {
            EXPECT_NEAR(GridNumX[size_t(i)], lat2[size_t(i)], 1e-9) << i;
            EXPECT_NEAR(GridNumY[size_t(i)], lon2[size_t(i)], 1e-9) << i;
        }
    }
}
