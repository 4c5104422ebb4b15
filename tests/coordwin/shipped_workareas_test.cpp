#include <cmath>

#include "coordwin/coordtables.h"
#include "coordwin/workareafit.h"
#include "coordwin/workareastore.h"
#include "tests/support/workareadb.h"

using namespace qy;
using qy::test::WorkAreaDbTest;

// The work areas shipped in the conversion-data database: one to try for every
// datum pair, each level shown once, and every row what the program's own fit
// makes of its control points, with values the work-area window can show.
TEST_F(WorkAreaDbTest, ShippedWorkAreasAreFitsOfTheirOwnPoints)
{
    QSet<int> levels;
    for (int pair = 0; pair < DatumPairCount; ++pair) {
        SCOPED_TRACE(pair);
        const std::optional<QStringList> names = ListWorkAreaNames(pair);
        ASSERT_TRUE(names.has_value());
        EXPECT_FALSE(names->isEmpty()) << "an area to try for every pair";
        for (const QString& name : *names) {
            SCOPED_TRACE(qPrintable(name));
            ASSERT_TRUE(LoadWorkArea(name));
            const WorkAreaRecord w = CurrentWorkArea;
            const auto& p = w.WorkAreaParameters;
            levels << w.WorkAreaFixed;
            EXPECT_EQ(w.DatumPairIndex, pair);

            const ControlPoints points = ControlPoints::FromRecord(w);
            for (int i = 0; i < w.WorkAreaPointCount; ++i) {
                EXPECT_GE(points.a[size_t(i)].y, 100000) << "side-A Y of 100 km or more";
                for (const ControlPoint& c : {points.a[size_t(i)], points.b[size_t(i)]}) {
                    EXPECT_TRUE(c.x > -9999999.9995 && c.x < 9999999.9995) << "an X box holds it";
                    EXPECT_TRUE(c.y >= 0 && c.y < 999999.9995) << "a Y box holds it";
                }
            }

            const WorkAreaFit fit = FitWorkArea(w.WorkAreaPointCount, points);
            ASSERT_TRUE(fit.ok);
            EXPECT_TRUE(fit.messages.isEmpty());
            EXPECT_EQ(p[WpPrecision], fit.confidence);
            EXPECT_GE(fit.confidence, 10) << "no warning when it is fitted again";
            const WorkAreaCoefficients& c = fit.coefficients;
            const struct {
                WorkAreaParameter at;
                double fitted;
            } values[] = {{WpA1, c.A1}, {WpB1, c.B1}, {WpZZ, c.ZZ}, {WpA2, c.A2}, {WpA3, c.A3}, {WpB2, c.B2},
                          {WpB3, c.B3}};
            for (const auto& v : values)
                EXPECT_NEAR(p[v.at], v.fitted, 1e-9 * std::max(1.0, std::abs(v.fitted))) << v.at;

            // The stored centre (packed latitude and longitude) lies amid the side-A points.
            const WorkAreaTransform area =
                WorkAreaTransform::FromRecord(w, CoordinateTypeCode(DatumPairSystems(pair).systemA));
            double x = 0, y = 0;
            for (int i = 0; i < w.WorkAreaPointCount; ++i) {
                x += points.a[size_t(i)].x / w.WorkAreaPointCount;
                y += points.a[size_t(i)].y / w.WorkAreaPointCount;
            }
            EXPECT_LT(std::hypot(area.centreX() - x, area.centreY() - y), 2000);
            EXPECT_TRUE(area.inverseExists());
        }
    }
    EXPECT_TRUE(levels.contains(0) && levels.contains(1) && levels.contains(2) && levels.contains(3));
    ASSERT_TRUE(LoadWorkArea(QStringLiteral("示例-江城测区")));
    EXPECT_EQ(CurrentWorkArea.WorkAreaFixed, 2);
}
