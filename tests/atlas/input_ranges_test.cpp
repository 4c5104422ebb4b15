// Inputs a user may type into the shipped pages, each computed as the compute
// button computes it, and the text the result box then shows: a number that a
// second route gives (data/atlas/check_values.py), or the page's refusal naming
// the input in the page's own words.
#include <gtest/gtest.h>

#include "atlas/evaluation.h"
#include "atlas/formulatext.h"
#include "core/engine.h"
#include "core/formuladomain.h"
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
    const char* shown;          // the result box: the outputs
    const char* input = nullptr; // or, refused, the input and the range the page names
    const char* range = nullptr;
};

} // namespace

TEST(ShippedPageInputs, ResultsAreRightAndRefusalsNameTheInput)
{
    const char* const dip = "0° < δ < 90°";
    const Case cases[] = {
        // A large negative a stands for −∞: P above 1 or 4.7E-9 off before.
        {"P(−1000 < Z < 1.5)", "ShuXue0400001", "X=-1000; Y=1.5", 9, "P = 0.933192799"},
        {"P(−100 < Z < 1.5)", "ShuXue0400001", "X=-100; Y=1.5", 9, "P = 0.933192799"},
        {"P(−10000 < Z < 1.5)", "ShuXue0400001", "X=-10000; Y=1.5", 9, "P = 0.933192799"},
        {"P(1.5 < Z < 1000)", "ShuXue0400001", "X=1.5; Y=1000", 9, "P = 0.066807201"},
        {"a above b", "ShuXue0400001", "X=2; Y=1", 9, nullptr, "积分限 a、b", "a < b"},
        // A traverse that closes perfectly: 1254.36/0 before.
        {"no misclosure", "CeLiang0100006",
         "X=45; Y=116.443; Z=971.4452; M=5; N=254.36; A=-320.488; B=980.201; C=679.512; D=2980.201; G=1000; H=2000", 8,
         "FB = 22; FBR = 89.4427191; FBR2 = 134.16407865; FX = 0; FY = 0; FD = 0; K = 0"},
        // Vertical beds: HV of 29 digits, V = −2.86E+31 before.
        {"vertical beds", "DiZhi0200003", "X=0; Y=0; Z=100; M=50; N=30; A=60; B=90; C=90", 8, nullptr, "岩层倾角 δ", dip},
        {"horizontal beds", "DiZhi0200003", "X=0; Y=0; Z=100; M=50; N=30; A=60; B=90; C=0", 8, nullptr, "岩层倾角 δ",
         "0° < δ < 90°"},
        {"vertical ore body", "DiZhi0300001", "X=12500; Y=3.2; Z=2.8; M=1.25; N=90", 8, nullptr, "矿体倾角 α",
         "0° ≤ α < 90°"},
        // Dupuit: KU = 3.659 and negative K before.
        {"drawdown above the thickness", "DiZhi0500002", "X=520; Y=20; Z=0.127; M=150; N=18", 8, nullptr, "降深 s",
         "0 < s < M"},
        {"radius of influence below the well's", "DiZhi0500002", "X=520; Y=3.2; Z=0.127; M=0.1; N=18", 8, nullptr,
         "影响半径 R", "R > r"},
        // A contraction, not an expansion of ζ = 9.
        {"sudden contraction", "ShuiLi0100006", "X=2.4; Y=0.4; Z=0.2; U=0.5", 8,
         "HJ = 0.14683913; ZE = 0.375; HE = 0.11012935"},
        // One year of life: DDB = −52 500 before.
        {"one-year life", "JingJi0200001", "X=100000; Y=5000; Z=1; M=1", 2, "SL = 95000; DDB = 95000; SYD = 95000"},
        {"two-year life", "JingJi0200001", "X=100000; Y=5000; Z=2; M=1", 2, "SL = 47500; DDB = 47500; SYD = 63333.33"},
        {"book value, one-year life", "JingJi0200003", "X=100000; Y=5000; Z=1; M=0", 2,
         "BSL = 100000; BDDB = 100000; BSYD = 100000"},
        {"year beyond the life", "JingJi0200001", "X=100000; Y=5000; Z=5; M=6", 2, nullptr, "第几年 k", "1 ≤ k ≤ n 的整数"},
        // Resection: P on the danger circle was hundreds of metres off.
        {"P on the danger circle", "CeLiang0100007",
         "X=3526.418; Y=2134.772; Z=3612.905; M=2988.161; N=2803.337; A=2570.046; B=64.442461; C=236.535368", 8, nullptr,
         "待定点 P", "离危险圆的距离大于其半径的 1/5"},
        {"P 0.15 R outside the danger circle", "CeLiang0100007",
         "X=3526.418; Y=2134.772; Z=3612.905; M=2988.161; N=2803.337; A=2570.046; B=42.040802; C=264.202833", 8, nullptr,
         "待定点 P", "离危险圆的距离大于其半径的 1/5"},
        {"P outside, α over 180°", "CeLiang0100007",
         "X=4000; Y=3000; Z=4500; M=4200; N=3200; A=4000; B=331.033595; C=34.224924", 8,
         "XP = 4999.99997656; YP = 5000.00003886"},
        {"known points counterclockwise", "CeLiang0100007",
         "X=4000; Y=3000; Z=3200; M=4000; N=4500; A=4200; B=104.021048; C=127.181421", 8, nullptr, "已知点 A、B、C",
         "顺时针编号，三点不共线"},
        // IRR: −22.18 % of three roots before.
        {"non-conventional flows", "JingJi0300001", "X=1000; U=3000, -2500, 600; V=1, 2, 3", 8, nullptr, "净现金流量 U",
         "各年流量不为负（常规现金流量）"},
        {"flows that never recover the investment", "JingJi0300001", "X=1000; U=300, 300, 300; V=1, 2, 3", 8, nullptr,
         "净现金流量 U", "流量之和不小于 I0"},
        // Least squares: all y equal is the line y = 7.
        {"all y equal", "ShuXue0100004", "U=1, 2, 3, 4; V=7, 7, 7, 7", 8, "A = 7; B = 0; R = 0; S = 0"},
        {"all x equal", "ShuXue0100004", "U=2, 2, 2; V=1, 2, 3", 8, nullptr, "x 值 U", "x 不能全部相等"},
        // Polygon: S = 0 before.
        {"self-crossing outline", "JiHe0100003", "U=0, 10, 10, 0; V=0, 10, 0, 10", 8, nullptr, "顶点坐标 x、y",
         "按边界顺序排列，不自交，面积不为零"},
        {"four identical corners", "JiHe0100003", "U=5, 5, 5, 5; V=7, 7, 7, 7", 8, nullptr, "顶点坐标 x、y",
         "按边界顺序排列，不自交，面积不为零"},
        {"x and y of different counts", "JiHe0100003", "U=0, 0, 10, 10; V=0, 10, 10", 8, nullptr, "顶点坐标 x、y",
         "个数须相等"},
        // Sluice gate: weir flow above e/H = 0.65, said nothing before.
        {"gate opening above 0.65 H", "ShuiLi0200008", "X=2; Y=1.4; Z=2; M=0", 8, nullptr, "闸门开度 e",
         "e/H ≤ 0.65（大于时为堰流）"},
        {"gate opening at 0.65 H", "ShuiLi0200008", "X=2; Y=1.3; Z=2; M=0", 8,
         "EH = 0.65; MU = 0.4856; H0 = 2; Q = 7.90755752"},
        // RQD counts pieces longer than 10 cm.
        {"pieces of exactly 10 cm", "DiZhi0500001", "X=1.0; Y=0.9; U=10, 10, 10.5, 40, 9.9", 8, "TCR = 90; RQD = 50.5"},
        // Right-angle notch: 1.4 H^2.5 to 0.25 m, 1.343 H^2.47 above.
        {"notch at 0.2 m", "ShuiLi0200006", "X=90; Y=0.2; Z=0.59", 8,
         "Q = 0.02492878; QL = 24.92878226; QT = 0.02504396"},
        {"notch at 0.4 m", "ShuiLi0200006", "X=90; Y=0.4; Z=0.585", 8,
         "Q = 0.13982342; QL = 139.82341596; QT = 0.13968964"},
        // Other pages that refused with the division message.
        {"price below the variable cost", "JingJi0300004", "X=1200000; Y=45; Z=45; M=5; N=60000", 8, nullptr, "单价 p",
         "p > v + t"},
        {"base overturned", "LiXue0300008", "X=800; Y=1300; Z=2.4; M=2", 8, nullptr, "力矩 M 与竖向力 N",
         "偏心距 e = M/N < b/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.id + " " + c.given);
        QStringList errors;
        const FormulaRecord record = RecordFromSource(ShippedSource(QString::fromLatin1(c.id)), errors);
        auto rows = TypedRows(QString::fromUtf8(c.given));
        const FormulaOutcome out =
            RunPreparedFormula(record.program, PrepareFormulaVariables(rows, {c.decimals, record.angle, record.precision}));
        if (c.shown) {
            EXPECT_FALSE(out.failed()) << qPrintable(out.errorMessage);
            EXPECT_EQ(out.resultText, QString::fromUtf8(c.shown));
        } else {
            EXPECT_EQ(out.resultText, DomainRefusal(QString::fromUtf8(c.input), QString::fromUtf8(c.range)));
            EXPECT_TRUE(out.errorMessage.contains(out.resultText)) << qPrintable(out.errorMessage);
        }
    }
}

TEST(ShippedPageInputs, TheEditorKeepsTheWordsOfADomainStatement)
{
    // Typed with an input method: full-width brackets and semicolon, numerals in
    // the words that the program's normalising would turn into digits.
    EXPECT_EQ(StoredProgram(QStringLiteral("须（c<=90）（倾角 δ）（0 ≤ δ < 90°，一般小于六十度）；a=一")),
              QStringLiteral("须(C ≤ 90)(倾角 δ)(0 ≤ δ < 90°，一般小于六十度);  A = 1;  "));
    // Wherever a statement may begin in the editor's box: a new line, a TAB, a
    // full-width blank.
    struct Case { const char16_t* before; const char* stored; };
    const Case cases[] = {
        {u"\n", "E = C * 2;  须(C < 90)(倾角 δ)(0 ≤ δ < 90°);  →H = C;  "},
        {u"\r\n", "E = C * 2;  须(C < 90)(倾角 δ)(0 ≤ δ < 90°);  →H = C;  "},
        {u"\t", "E = C * 2;  须(C < 90)(倾角 δ)(0 ≤ δ < 90°);  →H = C;  "},
        {u"\u3000", "E = C * 2;  须(C < 90)(倾角 δ)(0 ≤ δ < 90°);  →H = C;  "},
        {u"；\n\u3000", "E = C * 2;  0;  须(C < 90)(倾角 δ)(0 ≤ δ < 90°);  →H = C;  "},
    };
    for (const Case& c : cases) {
        const QString typed = QStringLiteral("E=C*2;") + QString::fromUtf16(c.before)
                              + QStringLiteral("须(C<90)(倾角 δ)(0 ≤ δ < 90°)；\n→H=C\n");
        EXPECT_EQ(StoredProgram(typed), QString::fromUtf8(c.stored)) << qPrintable(typed);
    }
}

TEST(ShippedPageInputs, TheRefusalNamesTheInputAndTheRange)
{
    // What the user reads: the input and the page's range, and that the input is
    // to be changed, not the formula.
    EXPECT_EQ(DomainRefusal(QStringLiteral("降深 s"), QStringLiteral("s < M")),
              QStringLiteral("输入的“降深 s”超出本页范围：s < M。请修改输入数据。"));
}
