// The surveying, geology, areas-and-volumes, economy and user's pages at the
// edges of their domains, computed as the compute button computes them: each
// kind of quantity a page takes (a length, an area, a density, a grade, a
// temperature, an angle, a count) refused in the page's words when it is out of
// its range, and results at the edges as a second route gives them
// (data/atlas/check_values.py). Pages of every book whose outputs once showed a
// number for a quantity that does not exist, refused what their field computes
// or lost a digit, computed both headless and in the atlas window.
#include <QLabel>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include "atlas/evaluation.h"
#include "atlas/ui/formgs.h"
#include "atlas/ui/resultbox.h"
#include "core/formuladomain.h"
#include "platform/ui/dcbutton.h"
#include "tests/atlas/atlaswindow_fixture.h"
#include "tests/atlas/checkvalues.h"
#include "tests/atlas/shippedsource.h"
#include "tests/support/typetext.h"

using namespace qy;
using qy::test::ComputeAsTyped;
using qy::test::ShippedSource;
using qy::test::TypedRows;

namespace {

FormulaOutcome Compute(const char* id, const char* given, int decimals = 8)
{
    return ComputeAsTyped(ShippedSource(QString::fromLatin1(id)), TypedRows(QString::fromUtf8(given)), decimals).outcome;
}

// Sixty yearly flows of 100.
const std::string kSixtyYears = [] {
    std::string s = "100";
    for (int i = 1; i < 60; ++i)
        s += ", 100";
    return s;
}();

// What a page shows for inputs where one of its outputs has no value, where
// its field computes what the page once refused, or where a check or a digit
// went wrong: every output, `无值` with the page's words for the one that has
// none, or the page's refusal.
struct OutputCase {
    const char* what;
    const char* id;
    const char* given;             // each row as typed, key by key
    const char* shown;             // the result box, or
    const char* input = nullptr;   // the input and the range the page refuses
    const char* range = nullptr;
    int decimals = 8;
    int digits = 0; // `shown` written to more digits than the page shows: at least these right
};
const OutputCase kOutputCases[] = {
    // Outputs whose quantity does not exist for these inputs (a number shown before).
    {"horizontal bed from two sections", "DiZhi0100002", "X=0; Y=40; Z=0; M=130",
     "QX = 无值：岩层水平，没有倾向; QJ = 0; ZX = 无值：岩层水平，没有走向"},
    {"three points at one height", "DiZhi0100003", "X=0; Y=100; Z=0; A=0; B=0; C=100; H=50; I=50; J=50",
     "QX = 无值：岩层水平，没有倾向; QJ = 0; ZX = 无值：岩层水平，没有走向"},
    {"two vertical planes", "DiZhi0100004", "X=30; Y=90; Z=120; M=90", "TR = 无值：交线直立，没有倾伏向; PL = 90"},
    {"closed traverse that closes", "CeLiang0100003", "X=539.593; Y=5; Z=0; M=0; N=1200",
     "FB = -30; FBR = 89.4427191; FBR2 = 134.16407865; FD = 0; K = 无值：FD = 0，相对闭合差为 0，K 无穷大"},
    {"connecting traverse that closes", "CeLiang0100006",
     "X=45; Y=116.443; Z=971.4452; M=5; N=254.36; A=-320.488; B=980.201; C=679.512; D=2980.201; G=1000; H=2000",
     "FB = 22; FBR = 89.4427191; FBR2 = 134.16407865; FX = 0; FY = 0; FD = 0; K = 无值：FD = 0，相对闭合差为 0，K 无穷大"},
    {"notch of 60°", "ShuiLi0200006", "X=60; Y=0.15; Z=0.6",
     "Q = 0.00713005; QL = 7.13005425; QT = 无值：经验公式仅用于直角三角堰（θ = 90°）"},
    {"right-angled notch at 0.8 m", "ShuiLi0200006", "X=90; Y=0.8; Z=0.585",
     "Q = 0.79096068; QL = 790.96068474; QT = 无值：经验公式仅用于 0.05 m ≤ H ≤ 0.55 m"},
    // Inputs the field computes (refused before): what exists, and 无值 for what does not.
    {"a line through two pairs", "ShuXue0100004", "U=1, 3; V=2, 8",
     "A = -1; B = 3; R = 1; S = 无值：只有两对时没有剩余标准差（n − 2 = 0）"},
    {"one reading", "CeLiang0400002", "U=35.4",
     "N = 1; MEAN = 35.4; M = 无值：只有一个观测值时没有中误差（n − 1 = 0）; "
     "MX = 无值：只有一个观测值时没有中误差（n − 1 = 0）"},
    {"an outlay in year 1", "JingJi0300001", "X=1000; U=-100, 700, 800; V=1, 2, 3", "IRR = 13.60432336"},
    {"a closing cost", "JingJi0300001", "X=1000; U=3000, -100; V=1, 2", "IRR = 196.62878299"},
    {"an angle typed with its marks", "CeLiang0200001", "X=1000; Y=-2°15′30″; Z=1.5; M=2; N=100; A=0.14; B=6371000",
     "F = 0.06749333; H = -39.86828314; HB = 60.13171686"},
    {"backfill falling at φ", "LiXue0300006", "X=18; Y=6; Z=30; M=0; N=0; A=-30",
     "KA = 0.25735931; EA = 83.38441737; EX = 83.38441737; EY = 0"},
    // Bounds of the field (accepted before).
    {"Rehbock at H/P = 12.5", "ShuiLi0200003", "X=1; Y=2.5; Z=0.2", nullptr, "堰上水头 H 与堰高 P", "H/P ≤ 2"},
    {"Rehbock at H = 1 mm", "ShuiLi0200003", "X=1; Y=0.001; Z=0.6", nullptr, "堰上水头 H", "H ≥ 0.025 m"},
    {"backfill falling steeper than φ", "LiXue0300006", "X=18; Y=6; Z=30; M=0; N=0; A=-40", nullptr, "填土面坡角 β",
     "|β| ≤ φ"},
    {"an outlay that is never recovered", "JingJi0300001", "X=1000; U=-100, 500, 300; V=1, 2, 3", nullptr,
     "净现金流量 CF", "有负的流量时流量之和须大于 I0"},
    // A check relative to the typed angles: a point 8E15 m away before.
    {"resection at angles of 1E-12", "CeLiang0100007",
     "X=4000; Y=3000; Z=4500; M=4200; N=3200; A=4000; B=1E-12; C=1E-12", nullptr, "观测角 α、β",
     "都近于 0° 或 180° 时交会不定：在所得 P 点看到的角与所填的不符"},
    // Digits.
    {"effective rate at 10000 % compounded daily", "JingJi0100005", "X=10000; Y=365",
     "I = 2.41786627816465E+40; IC = 2.68811714181614E+45"},
    {"closed traverse, angles in seconds", "CeLiang0100003", "X=1259.5913; Y=9; Z=0.08; M=-0.06; N=1200",
     "FB = -47; FBR = 120; FBR2 = 180; FD = 0.1; K = 12000", nullptr, nullptr, 26},
    {"connecting traverse, angles in seconds", "CeLiang0100006",
     "X=45; Y=116.443; Z=791.4452; M=4; N=1254.36; A=-320.458; B=980.241; C=679.512; D=2980.201; G=1000; H=2000",
     "FB = 22; FBR = 80; FBR2 = 120; FX = 0.03; FY = 0.04; FD = 0.05; K = 25087.2", nullptr, nullptr, 26},
    {"loan at −1 %", "JingJi0100002", "X=1000000; Y=-1; Z=30",
     "PAY = 2380.7643394528060851050755763817546840; TOTAL = 857075.16220301019063782720749743168623; "
     "INTR = -142924.83779698980936217279250256831377",
     nullptr, nullptr, 26, 28},
    {"loan at −0.5 % over a year", "JingJi0100002", "X=1000000; Y=-0.5; Z=1",
     "PAY = 83107.811330222692575009826985475835253; TOTAL = 997293.73596267231090011792382571002304; "
     "INTR = -2706.2640373276890998820761742899769616",
     nullptr, nullptr, 26, 28},
};

// The result box against a case: every output as written, or to `digits`.
void ExpectShown(const OutputCase& c, const QString& resultText, bool failed)
{
    if (!c.shown) {
        EXPECT_TRUE(failed);
        EXPECT_EQ(resultText, DomainRefusal(QString::fromUtf8(c.input), QString::fromUtf8(c.range)));
        return;
    }
    EXPECT_FALSE(failed) << qPrintable(resultText);
    QString why;
    EXPECT_TRUE(qy::test::RightToTheLastDigit(resultText, QString::fromUtf8(c.shown), c.digits, &why))
        << qPrintable(why) << "\n  shown: " << qPrintable(resultText);
}

} // namespace

// One row per page and kind of quantity: the value out of the page's range is
// refused, the input named and the range said in the page's words.
TEST(FieldPageBounds, EachQuantityOutOfItsRangeIsRefusedInThePagesWords)
{
    struct Row {
        const char* id;
        std::string given;
        const char* input;
        const char* range;
    };
    const std::string traverse = "Y=116.443; Z=971.4452; M=5; N=1254.36; A=-320.458; B=980.234; C=679.512; D=2980.201; "
                                 "G=1000; H=2000";
    const Row rows[] = {
        // Surveying
        {"CeLiang0100001", "X=1000; Y=2000; Z=30; M=-1", "水平距离 D", "D ≥ 0"},
        {"CeLiang0100001", "X=1000; Y=2000; Z=360; M=100", "坐标方位角 α", "0° ≤ α < 360°"},
        {"CeLiang0200001", "X=0; Y=2.3; Z=1.5; M=2.0; N=100; A=0.14; B=6371000", "平距 D", "D > 0"},
        {"CeLiang0200001", "X=1000; Y=90; Z=1.5; M=2.0; N=100; A=0.14; B=6371000", "竖直角 α", "−90° < α < 90°"},
        {"CeLiang0200001", "X=1000; Y=2.3; Z=1.5; M=2.0; N=100; A=14; B=6371000", "折光系数 k", "|k| < 10"},
        {"CeLiang0200001", "X=1000; Y=2.3; Z=1.5; M=2.0; N=100; A=0.14; B=0", "地球半径 R",
         "6300000 m ≤ R ≤ 6400000 m（以米计）"},
        {"CeLiang0200001", "X=1000; Y=2.3; Z=1.5; M=2.0; N=100; A=0.14; B=6371", "地球半径 R",
         "6300000 m ≤ R ≤ 6400000 m（以米计）"},
        {"CeLiang0300001", "X=0; Y=30.3", "半径 R", "R > 0"},
        {"CeLiang0300001", "X=500; Y=180", "转向角 α", "0° < α < 180°"},
        {"CeLiang0100003", "X=539.593; Y=4.5; Z=0.08; M=-0.06; N=1200", "边数 n", "n ≥ 3 的整数"},
        {"CeLiang0100003", "X=1800; Y=5; Z=0.08; M=-0.06; N=1200", "内角和 Σβ", "Σβ < n × 360°"},
        {"CeLiang0100003", "X=539.593; Y=5; Z=0.08; M=-0.06; N=0", "导线全长 ΣD", "ΣD > 0"},
        {"CeLiang0100004", "X=3646.35; Y=1054.54; Z=3873.96; M=1772.68; A=180; B=59.4640", "观测角 α", "0° < α < 180°"},
        {"CeLiang0100004", "X=3646.35; Y=1054.54; Z=3873.96; M=1772.68; A=100; B=80", "观测角 α、β", "α + β < 180°"},
        {"CeLiang0100005", "X=-124.387; Y=0.005; Z=30; M=26.5; N=-0.86", "丈量距离 D′", "D′ > 0"},
        {"CeLiang0100005", "X=124.387; Y=0.005; Z=0; M=26.5; N=-0.86", "名义长度 l0", "l0 > 0"},
        {"CeLiang0100005", "X=124.387; Y=-30; Z=30; M=26.5; N=-0.86", "尺长改正数 Δl", "|Δl| < l0"},
        {"CeLiang0100005", "X=124.387; Y=0.005; Z=30; M=-300; N=-0.86", "温度 t", "t > −273.15 ℃"},
        {"CeLiang0200002", "X=100; Y=100; U=1.224, -0.851, 2.306, -2.665; V=0.8, 0, 0.9, 1.1", "测段长度 L", "L > 0"},
        {"CeLiang0200003", "X=0.568; Y=3.15; Z=1.45; M=1.56; N=125.34; A=0", "视距乘常数 K", "K > 0"},
        {"CeLiang0300002", "X=500; Y=28.362; Z=-1", "缓和曲线长 l0", "l0 ≥ 0"},
        {"CeLiang0300002", "X=500; Y=10; Z=100", "缓和曲线长 l0", "l0 ≤ R·α（α 不小于 2β0）"},
        {"CeLiang0300003", "X=-500; Y=20", "半径 R", "R > 0"},
        {"CeLiang0300003", "X=500; Y=-1", "弧长 l", "0 ≤ l < πR"},
        {"CeLiang0400004", "U=1, 1, 1; V=3, -4, 12", "中误差 m", "m ≥ 0"},
        {"CeLiang0100006", "X=360; " + traverse, "方位角 α始", "0° ≤ α始 < 360°"},
        {"CeLiang0100006", "X=45; Y=-1; Z=971.4452; M=5; N=1254.36; A=-320.458; B=980.234; C=679.512; D=2980.201; "
                           "G=1000; H=2000",
         "方位角 α终", "0° ≤ α终 < 360°"},
        {"CeLiang0100006", "X=45; Y=116.443; Z=1800; M=5; N=1254.36; A=-320.458; B=980.234; C=679.512; D=2980.201; "
                           "G=1000; H=2000",
         "左角和 Σβ", "0 ≤ Σβ < n × 360°"},
        {"CeLiang0100006", "X=45; Y=116.443; Z=971.4452; M=0; N=1254.36; A=-320.458; B=980.234; C=679.512; "
                           "D=2980.201; G=1000; H=2000",
         "角数 n", "n ≥ 1 的整数"},
        {"CeLiang0200004", "X=0; Y=87.2536; Z=1.52; M=1.8; N=0.14; A=6371000", "斜距 S", "S > 0"},
        {"CeLiang0200004", "X=1250.384; Y=180; Z=1.52; M=1.8; N=0.14; A=6371000", "天顶距 z", "0° < z < 180°"},
        {"CeLiang0200004", "X=1250.384; Y=87.2536; Z=1.52; M=1.8; N=-10; A=6371000", "折光系数 k", "|k| < 10"},
        {"CeLiang0200004", "X=1250.384; Y=87.2536; Z=1.52; M=1.8; N=0.14; A=6371", "地球半径 R",
         "6300000 m ≤ R ≤ 6400000 m（以米计）"},
        {"CeLiang0300004", "X=2.5; Y=-1.5; Z=0; M=1250; N=86.45; A=1200", "竖曲线半径 R", "R > 0"},
        // Geology
        {"DiZhi0100001", "X=45; Y=181", "剖面与走向的夹角 ω", "0° ≤ ω ≤ 180°"},
        {"DiZhi0700001", "X=30; Y=60; Z=0", "出露宽度 L", "L > 0"},
        {"DiZhi0300001", "X=0; Y=3.2; Z=2.8; M=1.25; N=0", "水平投影面积 S", "S > 0"},
        {"DiZhi0300001", "X=12500; Y=-1; Z=2.8; M=1.25; N=0", "真厚度 m", "m > 0"},
        {"DiZhi0300001", "X=12500; Y=3.2; Z=0; M=1.25; N=0", "矿石体重 d", "d > 0"},
        {"DiZhi0300001", "X=12500; Y=3.2; Z=2.8; M=150; N=0", "品位 c", "0 ≤ c ≤ 100"},
        {"DiZhi0400001", "X=-1; Y=5.3; Z=120", "测段长 L", "L > 0"},
        {"DiZhi0400001", "X=50; Y=181; Z=120", "顶角 θ", "0° ≤ θ ≤ 180°"},
        {"DiZhi0400001", "X=50; Y=5.3; Z=360", "方位角 β", "0° ≤ β < 360°"},
        {"DiZhi0100002", "X=20; Y=360; Z=30; M=180", "方位角 θ1", "0° ≤ θ1 < 360°"},
        {"DiZhi0100003", "X=0; Y=100; Z=200; A=0; B=0; C=0; H=100; I=90; J=80", "三个点", "不在一条直线上"},
        {"DiZhi0200001", "X=0; Y=35; Z=10; M=40", "穿层长度 L", "L > 0"},
        {"DiZhi0200001", "X=12.5; Y=35; Z=181; M=40", "钻孔顶角 θ", "0° ≤ θ ≤ 180°"},
        {"DiZhi0200001", "X=12.5; Y=35; Z=10; M=360", "方位夹角 γ", "0° ≤ γ < 360°"},
        {"DiZhi0200002", "X=-1; Y=40; Z=15; M=90", "出露斜距 L", "L > 0"},
        {"DiZhi0200002", "X=30; Y=91; Z=15; M=90", "岩层倾角 α", "0° ≤ α ≤ 90°"},
        {"DiZhi0200002", "X=30; Y=40; Z=90; M=90", "地面坡角 β", "−90° < β < 90°"},
        {"DiZhi0200002", "X=30; Y=40; Z=15; M=181", "测线与走向的夹角 γ", "0° ≤ γ ≤ 180°"},
        {"DiZhi0300002", "X=-1; Y=1000; Z=50; M=2.8; N=1.2", "面积 S1", "S1 ≥ 0"},
        {"DiZhi0300002", "X=1200; Y=1000; Z=0; M=2.8; N=1.2", "断面间距 L", "L > 0"},
        {"DiZhi0300002", "X=1200; Y=1000; Z=50; M=0; N=1.2", "矿石体重 d", "d > 0"},
        {"DiZhi0300002", "X=1200; Y=1000; Z=50; M=2.8; N=150", "品位 c", "0 ≤ c ≤ 100"},
        {"DiZhi0300003", "U=1.2, -150, 2.5; V=1.5, 2.0, 0.8", "品位 c", "c ≥ 0"},
        {"DiZhi0300003", "U=1.2, 0.8, 2.5; V=1.5, 0, 0.8", "样长 m", "m > 0"},
        {"DiZhi0400002", "X=-1; Y=10; Z=45; M=14; N=52", "测段长 L", "L > 0"},
        {"DiZhi0400002", "X=30; Y=10; Z=360; M=14; N=52", "方位角 φ1", "0° ≤ φ1 < 360°"},
        {"DiZhi0400002", "X=30; Y=10; Z=45; M=14; N=-1", "方位角 φ2", "0° ≤ φ2 < 360°"},
        {"DiZhi0100004", "X=360; Y=40; Z=210; M=60", "倾向 d1", "0° ≤ d1 < 360°"},
        {"DiZhi0100004", "X=120; Y=91; Z=210; M=60", "倾角 δ1", "0° ≤ δ1 ≤ 90°"},
        {"DiZhi0200003", "X=0; Y=0; Z=100; M=50; N=30; A=60; B=360; C=35", "倾向 d", "0° ≤ d < 360°"},
        {"DiZhi0500001", "X=3.0; Y=3.1; U=12", "岩心总长 l", "0 ≤ l ≤ L"},
        {"DiZhi0500002", "X=520; Y=3.2; Z=0; M=150; N=18", "井半径 r", "0 < r < R"},
        {"DiZhi0500002", "X=520; Y=0; Z=0.127; M=150; N=18", "降深 s", "s > 0"},
        {"DiZhi0500002", "X=520; Y=3.2; Z=0.127; M=150; N=0", "含水层厚度 M", "M > 0"},
        // Areas and volumes
        {"JiHe0100001", "X=0; Y=4; Z=5", "边长 a", "a > 0"},
        {"JiHe0100002", "X=0; Y=120", "半径 r", "r > 0"},
        {"JiHe0100002", "X=2.5; Y=0", "圆心角 θ", "0° < θ ≤ 360°"},
        {"JiHe0100002", "X=2.5; Y=361", "圆心角 θ", "0° < θ ≤ 360°"},
        {"JiHe0200001", "X=3; Y=2; Z=-4", "高 h", "h ≥ 0"},
        {"JiHe0100003", "U=0, 10; V=0, 10", "顶点数", "3 至 30 个"},
        {"JiHe0100004", "X=-1; Y=0; Z=16; U=1, 9; V=4", "支距间距 d", "d > 0"},
        {"JiHe0100004", "X=1; Y=-1; Z=16; U=1, 9; V=4", "首支距 y0", "y0 ≥ 0"},
        {"JiHe0100004", "X=1; Y=0; Z=16; U=1, -9; V=4", "奇数号支距", "y ≥ 0"},
        {"JiHe0100004", "X=1; Y=0; Z=16; U=1, 9, 4; V=4", "奇数号与偶数号支距", "U 比 V 多一个（段数 n 为偶数）"},
        {"JiHe0200002", "X=-20; Y=30; Z=25", "断面面积 A1", "A1 ≥ 0"},
        {"JiHe0200002", "X=20; Y=30; Z=0", "断面间距 L", "L > 0"},
        {"JiHe0200003", "X=0; Y=5; Z=1", "内半径 R", "R > 0"},
        {"JiHe0300002", "X=5; Y=11", "球冠高 h", "0 < h ≤ 2R"},
        {"JiHe0200004", "X=-20; Y=10; Z=26; M=16; N=3", "下底长 a", "a ≥ 0"},
        {"JiHe0200004", "X=20; Y=10; Z=26; M=16; N=0", "高 h", "h > 0"},
        {"JiHe0200005", "X=0; U=0.52, 0.31; V=1, 2", "方格边长 a", "a > 0"},
        {"JiHe0200005", "X=20; U=0.52, 0.31; V=1, 2.5", "方格数 n", "1～4 的整数"},
        // Engineering economy
        {"JingJi0100001", "X=-1; Y=5; Z=10", "本金 P", "P ≥ 0"},
        {"JingJi0100001", "X=10000; Y=-100; Z=10", "利率 i", "i > −100%"},
        {"JingJi0100001", "X=10000; Y=5; Z=-1", "期数 n", "n ≥ 0"},
        {"JingJi0100002", "X=0; Y=4.9; Z=30", "贷款额 P", "P > 0"},
        {"JingJi0100002", "X=1000000; Y=-100; Z=30", "年利率 i", "i > −100%"},
        {"JingJi0100002", "X=1000000; Y=-99; Z=3000", "年利率 i 与年限 n", "(1 + i)⁻ⁿ < 1E250"},
        {"JingJi0100002", "X=1000000; Y=4.9; Z=0", "年限 n", "n > 0"},
        {"JingJi0200001", "X=0; Y=0; Z=5; M=2", "原值 C", "C > 0"},
        {"JingJi0200001", "X=100000; Y=5000; Z=2.5; M=1", "折旧年限 n", "不小于 1 的整数"},
        {"JingJi0200001", "X=100000; Y=5000; Z=5; M=0", "第几年 k", "1 ≤ k ≤ n 的整数"},
        {"JingJi0100003", "X=-1; Y=5; Z=10", "等额支付 A", "A ≥ 0"},
        {"JingJi0100004", "X=-1; Y=100000; Z=8; M=10", "现值 P", "P ≥ 0"},
        {"JingJi0100004", "X=100000; Y=-1; Z=8; M=10", "终值 F", "F ≥ 0"},
        {"JingJi0100004", "X=100000; Y=100000; Z=8; M=0", "期数 n", "n > 0"},
        {"JingJi0100005", "X=12; Y=0", "计息次数 m", "不小于 1 的整数"},
        {"JingJi0100005", "X=12; Y=2.5", "计息次数 m", "不小于 1 的整数"},
        {"JingJi0100006", "X=-1; Y=10; U=300, 400, 500; V=1, 2, 3", "投资 I0", "I0 ≥ 0"},
        {"JingJi0100006", "X=1000; Y=10; U=300, 400, 500; V=-1, 2, 3", "年份 t", "0 ≤ t ≤ 1000"},
        {"JingJi0100007", "X=1000000; Y=-100; Z=30", "年利率 i", "i > −100%"},
        {"JingJi0200002", "X=500000; Y=150; Z=200000; M=18000", "净残值率 r", "0 ≤ r ≤ 100"},
        {"JingJi0200002", "X=500000; Y=5; Z=0; M=18000", "总工作量 Q", "Q > 0"},
        {"JingJi0200003", "X=100000; Y=5000; Z=5; M=2.5", "已使用年数 k", "0 ≤ k ≤ n 的整数"},
        {"JingJi0200004", "X=100000; Y=0; Z=5; M=1", "净残值 S", "0 < S ≤ C"},
        {"JingJi0300002", "X=1000; U=" + kSixtyYears + ", 100", "净现金流量 CF", "至多 60 年"},
        {"JingJi0300003", "X=1000; Y=-100; U=300, 400", "基准收益率 i", "i > −100%"},
        {"JingJi0300003", "X=1000; Y=-99.9999; U=" + kSixtyYears, "基准收益率 i 与年数",
         "(1 + i)ᵗ 与 (1 + i)⁻ᵗ 都小于 1E250"},
        {"JingJi0300003", "X=1000; Y=1E12; U=" + kSixtyYears, "基准收益率 i 与年数", "(1 + i)ᵗ 与 (1 + i)⁻ᵗ 都小于 1E250"},
        {"JingJi0300004", "X=1200000; Y=80; Z=-45; M=5; N=60000", "单位可变成本 v", "v ≥ 0"},
        // The user's book
        {"ZiBian0100002", "X=0; Y=175", "体重", "体重 > 0"},
        {"ZiBian0100002", "X=70; Y=1.75", "身高", "50～300 cm（以厘米计，1.75 m 填 175）"},
        {"ZiBian0100003", "X=-300", "摄氏温度 t", "t ≥ −273.15 ℃"},
        {"ZiBian0100003", "X=-273.150000000001", "摄氏温度 t", "t ≥ −273.15 ℃"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.id) + " " + r.given);
        const FormulaOutcome out = Compute(r.id, r.given.c_str());
        EXPECT_TRUE(out.failed());
        EXPECT_EQ(out.resultText, DomainRefusal(QString::fromUtf8(r.input), QString::fromUtf8(r.range)));
    }
}

// Results the pages once got wrong without a word, and bounds a page allows at
// the value: the result box shows what a second route gives, or the page's
// refusal.
TEST(FieldPageBounds, ResultsAtTheEdgesAreRightOrRefused)
{
    struct Case {
        const char* what;
        const char* id;
        const char* given;
        const char* shown;               // the outputs, all of them or (`some`) these among them
        const char* input = nullptr;     // or, refused, the input and the range the page names
        const char* range = nullptr;
        bool some = false;
        int decimals = 8;
    };
    const char* const flipped = "在所得 P 点看 B、C 的角与 α 差 180°，请核对方向值";
    const Case cases[] = {
        // Resection: the weights cannot tell α from α + 180°; the point of the
        // other angle came back, from which the typed angles are not seen.
        {"α as read", "CeLiang0100007",
         "X=2000; Y=1000; Z=2800; M=1600; N=1500; A=2200; B=127.181421; C=121.403169",
         "XP = 2139.15640508; YP = 1527.66323982"},
        {"α read 180° off", "CeLiang0100007",
         "X=2000; Y=1000; Z=2800; M=1600; N=1500; A=2200; B=307.181421; C=121.403169", nullptr, "观测角 α", flipped},
        {"β read 180° off", "CeLiang0100007",
         "X=2000; Y=1000; Z=2800; M=1600; N=1500; A=2200; B=127.181421; C=301.403169", nullptr, "观测角 β",
         "在所得 P 点看 C、A 的角与 β 差 180°，请核对方向值"},
        {"P on the side BC", "CeLiang0100007", "X=2000; Y=1000; Z=2800; M=1600; N=1500; A=2200; B=180; C=105.184615",
         "XP = 2149.99998376; YP = 1900.0000075"},
        {"P on the side BC, α typed 0°", "CeLiang0100007",
         "X=2000; Y=1000; Z=2800; M=1600; N=1500; A=2200; B=0; C=105.184615", nullptr, "观测角 α", flipped},
        // Simpson's rule takes an even number of intervals: 5 before.
        {"five intervals", "JiHe0100004", "X=1; Y=0; Z=16; U=1, 9; V=4, 5", nullptr, "奇数号与偶数号支距",
         "U 比 V 多一个（段数 n 为偶数）"},
        {"two intervals, V left empty", "JiHe0100004", "X=10; Y=2; Z=3; U=5", "S1 = 83.33333333; S2 = 75"},
        {"two intervals, V 0", "JiHe0100004", "X=10; Y=2; Z=3; U=5; V=0", "S1 = 83.33333333; S2 = 75"},
        // A negative area from a negative spacing before.
        {"negative spacing", "JiHe0100004", "X=-1; Y=0; Z=16; U=1, 9; V=4", nullptr, "支距间距 d", "d > 0"},
        // Digits: a dogleg near 180° lost 6 of them (DY 19.09867768).
        {"dogleg of 179.999°", "DiZhi0400002", "X=30; Y=90; Z=0; M=90; N=179.999",
         "B = 179.999; DX = 0.00016667; DY = 19.09869927; H = 0"},
        // The interest from the payment rounded: 0.15.
        {"interest on 1E20 at 1E-20 %", "JingJi0100002", "X=1E20; Y=1E-20; Z=30", "INTR = 0.15041667", nullptr,
         nullptr, true},
        // Azimuths within [0°, 360°): 360 shown where it is 0 before.
        {"strike north", "DiZhi0100002", "X=20; Y=60; Z=20; M=120", "QX = 90; QJ = 22.79587726; ZX = 0"},
        {"dip direction a hair west of north", "DiZhi0100003",
         "X=0; Y=0; Z=100; A=0; B=100; C=0; H=100; I=100.000000000001; J=50", "QX = 0; QJ = 26.56505118; ZX = 270"},
        {"trend a hair west of north", "DiZhi0100004", "X=60; Y=30; Z=299.9999999999; M=30",
         "TR = 0; PL = 16.10211375"},
        {"bearing a hair west of north", "CeLiang0100002", "X=0; Y=0; Z=100; M=-1E-9", "D = 100; A = 0; DMS = 0"},
        // Bounds at the value: refused where the page's range ends, computed
        // where it still holds.
        {"sides 5, 3, 2", "JiHe0100001", "X=5; Y=3; Z=2", nullptr, "三边 a、b、c", "任意两边之和大于第三边"},
        {"arc of πR", "CeLiang0300003", "X=1; Y=3.1415926535897932384626433833", nullptr, "弧长 l", "0 ≤ l < πR"},
        {"arc 1E-28 short of πR", "CeLiang0300003", "X=1; Y=3.1415926535897932384626433832",
         "D = 90; C = 2; XT = 0; YT = 2"},
        {"a flow in year 0", "JingJi0100006", "X=1000; Y=10; U=300, 400; V=0, 1",
         "PV = 663.63636364; NPV = -336.36363636; PI = 0.66363636"},
        {"section 180° from the strike", "DiZhi0100001", "X=45; Y=180", "BETA = 0"},
        {"absolute zero", "ZiBian0100003", "X=-273.149", "F = -459.6682; K = 0.001"},
        // Signed quantities of the field, refused as "not negative" before: a
        // roof station in a mine takes its instrument and target heights
        // negative, an inverted staff reads negative.
        {"roof station, levelling", "CeLiang0200001",
         "X=86.254; Y=4.2130; Z=-1.235; M=-1.482; N=-352.641; A=0.13; B=6371000",
         "F = 0.000507972; H = 6.821298028; HB = -345.819701972", nullptr, nullptr, false, 9},
        {"roof target, slope distance", "CeLiang0200004", "X=52.631; Y=88.1530; Z=-1.12; M=-1.35; N=0.13; A=6371000",
         "D = 52.606685631; F = 0.000188957; H = 1.829810131", nullptr, nullptr, false, 9},
        {"roof station, stadia", "CeLiang0200003", "X=0.568; Y=3.15; Z=-1.45; M=-1.56; N=125.34; A=100",
         "D = 56.6174407; H = 3.32497127; HB = 128.66497127"},
        {"instrument height 0", "CeLiang0200001", "X=1000; Y=2.3; Z=0; M=0; N=100; A=0.14; B=6371000",
         "F = 0.06749333; H = 43.72843624; HB = 143.72843624"},
        // The earth's radius in metres, and a refraction coefficient of a few
        // units, at the edges the page states.
        {"radius 6300000 m", "CeLiang0200001", "X=1000; Y=2.3; Z=1.5; M=2.0; N=100; A=0.14; B=6300000",
         "F = 0.06825397; H = 43.22919688; HB = 143.22919688"},
        {"radius just below 6300000 m", "CeLiang0200001",
         "X=1000; Y=2.3; Z=1.5; M=2.0; N=100; A=0.14; B=6299999.999", nullptr, "地球半径 R",
         "6300000 m ≤ R ≤ 6400000 m（以米计）"},
        {"radius just above 6400000 m", "CeLiang0200004",
         "X=1250.384; Y=87.2536; Z=1.52; M=1.8; N=0.14; A=6400000.001", nullptr, "地球半径 R",
         "6300000 m ≤ R ≤ 6400000 m（以米计）"},
        {"refraction coefficient 9.99", "CeLiang0200001", "X=1000; Y=2.3; Z=1.5; M=2.0; N=100; A=9.99; B=6371000",
         "F = -0.70554073; H = 42.45540218; HB = 142.45540218"},
        // The resection's angles both within the engine's digits of 0° (or of
        // 180° and 0°): a point from which the typed angles are not seen before.
        {"α, β within 1E-13 of 0", "CeLiang0100007",
         "X=2000; Y=1000; Z=2800; M=1600; N=1500; A=2200; B=0.0000000000001; C=0.0000000000002", nullptr, "观测角 α、β",
         "都近于 0° 或 180° 时交会不定：在所得 P 点看到的角与所填的不符"},
        {"α within 1E-13 of 180, β of 0", "CeLiang0100007",
         "X=2000; Y=1000; Z=2800; M=1600; N=1500; A=2200; B=179.5959999999999; C=0.0000000000001", nullptr,
         "观测角 α、β", "都近于 0° 或 180° 时交会不定：在所得 P 点看到的角与所填的不符"},
        // Geology: a vertical bed and an upward hole (refused before), a
        // vertical plane's dip and strike, grades in g/t.
        {"vertical bed in a borehole", "DiZhi0200001", "X=18.6; Y=90; Z=30; M=15",
         "H = 8.98311018; HV = 无值：岩层直立时没有铅直厚度"},
        {"upward hole", "DiZhi0200001", "X=18.6; Y=35; Z=120; M=15", "H = 16.54250636; HV = 20.1946714"},
        {"vertical plane through three points", "DiZhi0100003",
         "X=0; Y=300; Z=150; A=0; B=400; C=200; H=10; I=10; J=60",
         "QX = 无值：层面直立，倾向有相反的两个; QJ = 90; ZX = 53.13010235"},
        {"grades in g/t", "DiZhi0300003", "U=150, 80; V=1, 2", "M = 3; MP = 310; C = 103.33333333"},
        {"drawdown 1E-12 short of 1E12", "DiZhi0500003", "X=1E20; Y=999999999999.999999999999; Z=0.127; M=150; N=1E12",
         "KU = 0.00022518"},
        // A polygon whose outline crosses itself: a confident wrong area before.
        {"parcel in order", "JiHe0100003",
         "U=618.92, 668.04, 680.13, 662.074, 608.13; V=411.31, 419.34, 486.99, 501.5, 464.59",
         "S = 4376.45785; N = 5", nullptr, nullptr, true},
        {"parcel with corners 3 and 4 swapped", "JiHe0100003",
         "U=618.92, 668.04, 662.074, 680.13, 608.13; V=411.31, 419.34, 501.5, 486.99, 464.59", nullptr, "顶点坐标 x、y",
         "点 2—3 与点 4—5 的连线相交，请按边界顺序排列顶点"},
        {"two lobes", "JiHe0100003", "U=0, 20, 0, 10; V=0, 0, 10, 10", nullptr, "顶点坐标 x、y",
         "点 2—3 与点 4—1 的连线相交，请按边界顺序排列顶点"},
        // Corners on one line enclose no area, whatever their order: said so,
        // not named as crossing edges; nor is a corner visited and left again
        // (the first typed again at the end) an outline.
        {"corners on one line", "JiHe0100003", "U=0, 10, 20; V=0, 10, 20", nullptr, "顶点坐标 x、y",
         "各顶点重合或在一条直线上，面积为零"},
        {"to a point and back", "JiHe0100003", "U=0, 4, 0; V=0, 0, 0", nullptr, "顶点坐标 x、y",
         "各顶点重合或在一条直线上，面积为零"},
        // The sector of a whole turn, at the edge of its range.
        {"sector of 360°", "JiHe0100002", "X=2.5; Y=360", "L = 15.70796327; C = 0; S = 19.63495408; SG = 19.63495408; H = 5"},
        {"sector just beyond 360°", "JiHe0100002", "X=2.5; Y=360.000000000001", nullptr, "圆心角 θ", "0° < θ ≤ 360°"},
        // Economy: the investment typed as the year-0 flow, an overhaul year,
        // negative rates, a project that does not pay back.
        {"investment as the year-0 flow", "JingJi0100006", "X=0; Y=10; U=-1000, 300, 400, 500; V=0, 1, 2, 3",
         "PV = -21.03681443; NPV = -21.03681443; PI = 无值：投资 I0 为 0 时没有现值指数"},
        {"an overhaul year", "JingJi0300002", "X=1000; U=400, -100, 500, 600", "PT = 3.33333333"},
        {"an overhaul year, discounted", "JingJi0300003", "X=1000; Y=10; U=300, -100, 500, 600, 700",
         "NPV = 410.19304444; PD = 4.05625714"},
        {"no payback", "JingJi0300002", "X=1000; U=300, 300", "PT = 无值：累计流量在所填年数内达不到 I0，收不回投资"},
        {"loan at −1 %", "JingJi0100002", "X=1000000; Y=-1; Z=30",
         "PAY = 2380.76433945; TOTAL = 857075.16220301; INTR = -142924.83779699"},
        {"level principal at −1 %", "JingJi0100007", "X=1000000; Y=-1; Z=30",
         "FIRST = 1944.44444444; DROP = -2.31481481; LAST = 2775.46296296; INTR = -150416.66666667"},
        {"book value after 1E12 years", "JingJi0200004", "X=10000; Y=1000; Z=1E12; M=1E12", "R = 0; D = 0; BV = 1000"},
        // Absolute zero itself: a conversion has no process to forbid it.
        {"absolute zero itself", "ZiBian0100003", "X=-273.15", "F = -459.67; K = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.id + " " + c.given);
        const FormulaOutcome out = Compute(c.id, c.given, c.decimals);
        if (!c.shown) {
            EXPECT_TRUE(out.failed());
            EXPECT_EQ(out.resultText, DomainRefusal(QString::fromUtf8(c.input), QString::fromUtf8(c.range)));
            continue;
        }
        EXPECT_FALSE(out.failed()) << qPrintable(out.errorMessage);
        if (!c.some) {
            EXPECT_EQ(out.resultText, QString::fromUtf8(c.shown));
            continue;
        }
        const QStringList parts = out.resultText.split(QStringLiteral("; "));
        for (const QString& part : QString::fromUtf8(c.shown).split(QStringLiteral("; ")))
            EXPECT_TRUE(parts.contains(part)) << qPrintable(part) << " not in " << qPrintable(out.resultText);
    }
}

TEST(FieldPageBounds, OutputsAreShownWhereTheirQuantitiesExist)
{
    for (const OutputCase& c : kOutputCases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.id + " " + c.given);
        const FormulaOutcome out = Compute(c.id, c.given, c.decimals);
        ExpectShown(c, out.resultText, out.failed());
    }
}

// The same pages typed into the atlas window key by key: the result box shows
// what the headless road shows, and every box keeps what was typed.
class OutputsWindowTest : public qy::test::AtlasFolder {};

TEST_F(OutputsWindowTest, OutputsAreShownWhereTheirQuantitiesExist)
{
    const QHash<QString, QString> keys = {{"ShuXue", "A110P100"}, {"CeLiang", "C130P100"}, {"LiXue", "D140P100"},
                                          {"DiZhi", "E220P100"},  {"ShuiLi", "G160P100"},  {"JingJi", "H170P100"}};
    QSet<QString> built;
    for (const OutputCase& c : kOutputCases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.id + " " + c.given);
        const QString id = QString::fromLatin1(c.id);
        const QString module = id.left(id.indexOf(QRegularExpression(QStringLiteral("[0-9]"))));
        ASSERT_TRUE(keys.contains(module));
        Select(keys[module]);
        if (!built.contains(module)) {
            BuildShipped(ModuleDbFile);
            built << module;
        }
        ModuleFormulaId = id;
        host->messages.clear();
        FormGS w;
        w.show();
        ASSERT_EQ(w.Lab编号->text(), id);
        const std::array<QString, kRowCount> typed = TypedRows(QString::fromUtf8(c.given));
        for (int row = 1; row <= kRowCount; ++row) {
            QLineEdit* box = w.TxtBL[size_t(row)];
            box->clear();
            qy::test::TypeText(box, typed[size_t(row - 1)]);
        }
        qy::test::Choose(w.Combo小数, c.decimals);
        w.dcBut计算->click();
        ExpectShown(c, w.TxtSc->text(), !host->messages.isEmpty());
        for (int row = 1; row <= kRowCount; ++row) {
            if (typed[size_t(row - 1)].isEmpty())
                continue;
            EXPECT_EQ(w.TxtBL[size_t(row)]->text(), typed[size_t(row - 1)]) << "row " << row;
        }
    }
}

// The resection typed into the atlas window with α read 180° off: the result
// box and the message say which angle the page refuses, and every box keeps
// what was typed; the angle as read computes the point.
class ResectionWindowTest : public qy::test::AtlasFolder {};

TEST_F(ResectionWindowTest, AnAngleTyped180DegreesOffIsRefused)
{
    Select(QStringLiteral("C130P100"));
    BuildShipped(ModuleDbFile);
    ModuleFormulaId = QStringLiteral("CeLiang0100007");
    FormGS w;
    w.show();
    ASSERT_EQ(w.Lab编号->text(), QStringLiteral("CeLiang0100007"));
    const char* const typed[] = {"2000", "1000", "2800", "1600", "1500", "2200", "307.181421", "121.403169"};
    for (int row = 1; row <= 8; ++row)
        QTest::keyClicks(w.TxtBL[size_t(row)], QString::fromLatin1(typed[row - 1]));
    w.dcBut计算->click();
    const QString refusal =
        QStringLiteral("输入的“观测角 α”超出本页范围：在所得 P 点看 B、C 的角与 α 差 180°，请核对方向值。请修改输入数据。");
    EXPECT_EQ(w.TxtSc->text(), refusal);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("出错了，全部错误信息：\r\n") + refusal + QStringLiteral("\r\n"));
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(w.TxtBL[size_t(row)]->text(), QString::fromLatin1(typed[row - 1])) << "row " << row;

    // The angle as read: 127°18′14.21″.
    w.TxtBL[7]->selectAll();
    QTest::keyClicks(w.TxtBL[7], QStringLiteral("127.181421"));
    w.dcBut计算->click();
    EXPECT_TRUE(w.TxtSc->text().startsWith(QStringLiteral("XP = 2139.15640508; YP = 1527.66323982")))
        << qPrintable(w.TxtSc->text());
    EXPECT_EQ(host->messages.size(), 1);
    EXPECT_EQ(w.TxtBL[7]->text(), QStringLiteral("127.181421"));
}
