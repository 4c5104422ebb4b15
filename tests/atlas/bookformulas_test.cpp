// Faults once found in the shipped formulas of the mathematics, areas and
// volumes, mechanics, physics and economy books, each computed as the atlas's
// compute button computes it and compared with the text the result box shows.
#include <gtest/gtest.h>

#include "atlas/evaluation.h"
#include "atlas/formulatext.h"
#include "core/engine.h"
#include "tests/atlas/shippedsource.h"

using namespace qy;
using qy::test::ShippedSource;
using qy::test::TypedRows;

namespace {

struct Case {
    const char* what;
    const char* id;
    const char* given;
    int decimals;
    const char* shown; // nullptr: the computation must fail with a message
};

} // namespace

TEST(BookFormulas, FaultsFoundByAnIndependentCheckStayMended)
{
    const Case cases[] = {
        // The midpoint rule with 1000 steps showed 0.900030342.
        {"normal distribution to the digits shown", "ShuXue0400001", "X=-1.645; Y=1.645", 9, "P = 0.900030189"},
        // Three to five corners only, others silently taken as 3 or 5.
        {"eight corners", "JiHe0100003", "U=0, 40, 40, 25, 25, 15, 15, 0; V=0, 0, 30, 30, 12, 12, 30, 30", 8,
         "S = 1020; MU = 1.53; HA = 0.102; N = 8"},
        {"three corners", "JiHe0100003", "U=3512.34, 3560.82, 3498.55; V=2845.16, 2901.47, 2960.03", 5,
         "S = 3172.70625; MU = 4.75906; HA = 0.31727; N = 3"},
        {"x and y of different counts", "JiHe0100003", "U=0, 0, 10, 10; V=0, 10, 10", 8, nullptr},
        {"two corners", "JiHe0100003", "U=0, 10; V=0, 10", 8, nullptr},
        {"more corners than the page takes", "JiHe0100003",
         "U=1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, "
         "30, 31; V=1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, "
         "28, 29, 30, 31",
         8, nullptr},
        // The switch to straight line in the last two years was ignored (8640).
        {"declining balance, year 4 of 5", "JingJi0200001", "X=100000; Y=5000; Z=5; M=4", 2,
         "SL = 19000; DDB = 8300; SYD = 12666.67"},
        {"book value at the end of the life is the salvage", "JingJi0200003", "X=100000; Y=5000; Z=5; M=5", 2,
         "BSL = 5000; BDDB = 5000; BSYD = 5000"},
        {"declining balance beyond the life", "JingJi0200001", "X=100000; Y=5000; Z=5; M=6", 2, nullptr},
        // The angle was taken in radians only.
        {"sector angle in degrees", "JiHe0100002", "X=2.5; Y=120", 4,
         "L = 5.236; C = 4.3301; S = 6.545; SG = 3.8387; H = 1.25"},
        // A constant without inputs gave way to linear interpolation.
        {"linear interpolation", "ShuXue0100002", "X=20; Y=0.342; Z=21; M=0.358; N=20.4", 4, "Y = 0.3484; K = 0.016"},
    };
    for (const Case& c : cases) {
        const FormulaSource source = ShippedSource(QString::fromLatin1(c.id));
        const FormulaOutcome out = qy::test::ComputeAsTyped(source, TypedRows(QString::fromUtf8(c.given)), c.decimals).outcome;
        if (c.shown) {
            EXPECT_FALSE(out.failed()) << c.what << ": " << qPrintable(out.errorMessage);
            EXPECT_EQ(out.resultText, QString::fromUtf8(c.shown)) << c.what;
        } else {
            EXPECT_TRUE(out.failed()) << c.what << " computed " << qPrintable(out.resultText);
        }
    }
}

TEST(BookFormulas, EveryQuantityWithAUnitShowsIt)
{
    // Unit weights, resistivity and the temperature coefficient had empty unit boxes.
    const struct {
        const char* id;
        const char* column;
        const char* unit;
    } units[] = {
        {"LiXue0300001", "CS01DW", "kN/㎥"}, {"LiXue0300002", "CS03DW", "kN/㎥"}, {"LiXue0300002", "CS04DW", "kN/㎥"},
        {"WuLi0300003", "CS01DW", "μΩ·m"},   {"WuLi0300003", "CS04DW", "1/℃"},
    };
    for (const auto& u : units)
        EXPECT_TRUE(ShippedSource(QString::fromLatin1(u.id)).value(QString::fromLatin1(u.column)).contains(QString::fromUtf8(u.unit)))
            << u.id << " " << u.column;
    // No formula page of these books is a constant without inputs.
    EXPECT_NE(ShippedSource(QStringLiteral("ShuXue0100002")).value(QStringLiteral("参数")), QStringLiteral("0"));
}
