// Inputs a user may type into the shipped pages, each computed as the compute
// button computes it, and the text the result box then shows: a number that a
// second route gives (data/atlas/check_values.py), or the page's refusal naming
// the input in the page's own words.
#include <gtest/gtest.h>

#include "atlas/evaluation.h"
#include "atlas/formulatext.h"
#include "atlas/pageinputs.h"
#include "core/engine.h"
#include "core/formuladomain.h"
#include "tests/atlas/shippedsource.h"

using namespace qy;
using qy::test::ComputeAsTyped;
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
    const char* refusal = nullptr; // or, refused before the run, the pre-run check's words
};

} // namespace

TEST(ShippedPageInputs, ResultsAreRightAndRefusalsNameTheInput)
{
    const Case cases[] = {
        // Rows a page lets stay empty: the weighted mean refused 17 empty boxes,
        // the local losses their unused diameters.
        {"three observations", "CeLiang0400001", "X=10.5; Y=10.7; Z=10.6; A=1; B=2; C=1", 8, "PSUM = 4; MEAN = 10.625"},
        {"one observation and a list", "CeLiang0400001", "X=20.2; A=1; U=20.1, 20.3; V=2, 3", 8,
         "PSUM = 6; MEAN = 20.21666667"},
        {"weights that sum to 0", "CeLiang0400001", "X=10.5; Y=10.7; A=0; B=0", 8, nullptr, "权 p", "权之和大于 0"},
        {"a negative weight", "CeLiang0400001", "X=10.5; Y=10.7; A=2; B=-1", 8, nullptr, "权 p", "p ≥ 0"},
        {"no diameters", "ShuiLi0100006", "X=1.2; U=0.5, 0.9", 8, "HJ = 0.10278739; ZE = 0; HE = 0"},
        {"one diameter only", "ShuiLi0100006", "X=1.2; Y=0.2; U=0.5", 8, nullptr, "管径 d1、d2", "两个都填或都留空"},
        // A large negative a stands for −∞: P above 1 or 4.7E-9 off before.
        {"P(−1000 < Z < 1.5)", "ShuXue0400001", "X=-1000; Y=1.5", 9, "P = 0.933192799"},
        {"P(−100 < Z < 1.5)", "ShuXue0400001", "X=-100; Y=1.5", 9, "P = 0.933192799"},
        {"P(−10000 < Z < 1.5)", "ShuXue0400001", "X=-10000; Y=1.5", 9, "P = 0.933192799"},
        {"P(1.5 < Z < 1000)", "ShuXue0400001", "X=1.5; Y=1000", 9, "P = 0.066807201"},
        {"a above b", "ShuXue0400001", "X=2; Y=1", 9, nullptr, "积分限 a、b", "a < b"},
        // A traverse that closes perfectly: 1254.36/0 before.
        {"no misclosure", "CeLiang0100006",
         "X=45; Y=116.443; Z=971.4452; M=5; N=254.36; A=-320.488; B=980.201; C=679.512; D=2980.201; G=1000; H=2000", 8,
         "FB = 22; FBR = 89.4427191; FBR2 = 134.16407865; FX = 0; FY = 0; FD = 0; K = 无值：FD = 0，相对闭合差为 0，K 无穷大"},
        // Vertical and flat beds: the throw is the difference of the eastings or
        // of the heights, and the throw the beds have not is named (HV of 29
        // digits and V = −2.86E+31 once, a refusal of the whole page after).
        {"vertical beds", "DiZhi0200003", "X=0; Y=0; Z=100; M=50; N=30; A=60; B=90; C=90", 8,
         "H = 30; HV = 无值：岩层直立时没有铅直地层断距; HS = 30"},
        {"horizontal beds", "DiZhi0200003", "X=0; Y=0; Z=100; M=50; N=30; A=60; B=90; C=0", 8,
         "H = 40; HV = 40; HS = 无值：岩层水平时没有水平地层断距"},
        {"beds dipping beyond 90°", "DiZhi0200003", "X=0; Y=0; Z=100; M=50; N=30; A=60; B=90; C=90.5", 8, nullptr,
         "岩层倾角 δ", "0° ≤ δ ≤ 90°"},
        {"vertical ore body", "DiZhi0300001", "X=12500; Y=3.2; Z=2.8; M=1.25; N=90", 8, nullptr, "矿体倾角 α",
         "0° ≤ α < 90°"},
        // Dupuit: KU = 3.659 and negative K before. A drawdown below the top of
        // a confined aquifer still gives its K; only the unconfined well needs
        // s < H.
        {"drawdown above the thickness, unconfined", "DiZhi0500003", "X=520; Y=20; Z=0.127; M=150; N=18", 8, nullptr,
         "降深 s", "0 < s < H"},
        {"drawdown above the thickness, confined", "DiZhi0500002", "X=300; Y=8; Z=0.1; M=120; N=6", 8,
         "KC = 7.05262985"},
        {"negative discharge, confined", "DiZhi0500002", "X=-300; Y=8; Z=0.1; M=120; N=6", 8, nullptr, "涌水量 Q",
         "Q > 0"},
        {"negative discharge, unconfined", "DiZhi0500003", "X=-520; Y=3.2; Z=0.127; M=150; N=18", 8, nullptr,
         "涌水量 Q", "Q > 0"},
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
        // Resection: P on the danger circle was hundreds of metres off; the
        // refusal says how near P is and what to do, naming what the user typed.
        {"P on the danger circle", "CeLiang0100007",
         "X=3526.418; Y=2134.772; Z=3612.905; M=2988.161; N=2803.337; A=2570.046; B=64.442461; C=236.535368", 8, nullptr,
         "已知点 A、B、C", "P 离危险圆不到半径的 1/10，请另选已知点"},
        {"P 0.15 R outside the danger circle", "CeLiang0100007",
         "X=3526.418; Y=2134.772; Z=3612.905; M=2988.161; N=2803.337; A=2570.046; B=42.040802; C=264.202833", 8, nullptr,
         "已知点 A、B、C", "P 离危险圆只有半径的 1/10～1/5，请另选已知点"},
        // P on a side (α = 180°) and on its extension (α = 0°): the cotangent's
        // pole stopped the run in radians.
        {"P on the side BC", "CeLiang0100007",
         "X=4000; Y=3000; Z=4500; M=4200; N=3200; A=4000; B=180; C=89.010841", 8,
         "XP = 3850.00001873; YP = 4100.00000288"},
        {"P on BC beyond B", "CeLiang0100007", "X=4000; Y=3000; Z=4500; M=4200; N=3200; A=4000; B=0; C=39.452653", 8,
         "XP = 5149.99999709; YP = 4299.99999955"},
        {"angle of 360°", "CeLiang0100007", "X=4000; Y=3000; Z=4500; M=4200; N=3200; A=4000; B=360; C=39.452653", 8,
         nullptr, "观测角 α", "0° ≤ α < 360°"},
        // Inverse: identical points are 0 apart and have no bearing (0/0 before).
        {"identical points", "CeLiang0100002", "X=12; Y=34; Z=12; M=34", 8,
         "D = 0; A = 无值：两点重合，没有方位角; DMS = 无值：两点重合，没有方位角"},
        {"P outside, α over 180°", "CeLiang0100007",
         "X=4000; Y=3000; Z=4500; M=4200; N=3200; A=4000; B=331.033595; C=34.224924", 8,
         "XP = 4999.99997656; YP = 5000.00003886"},
        {"known points counterclockwise", "CeLiang0100007",
         "X=4000; Y=3000; Z=3200; M=4000; N=4500; A=4200; B=104.021048; C=127.181421", 8, nullptr, "已知点 A、B、C",
         "顺时针编号，三点不共线"},
        // IRR: −22.18 % of three roots before; the cumulative flows turn three times.
        {"non-conventional flows", "JingJi0300001", "X=1000; U=3000, -2500, 600; V=1, 2, 3", 8, nullptr,
         "净现金流量 CF 与年份 t", "累计流量（−I0 起按年份相加）只变号一次"},
        // Flows that never recover the investment have a negative IRR (refused
        // before); Newton's 8 steps from the mean year fell short near 900 %.
        {"flows that never recover the investment", "JingJi0300001", "X=1000; U=300, 300, 300; V=1, 2, 3", 8,
         "IRR = -5.08854414"},
        {"IRR of 900 %", "JingJi0300001",
         "X=1000; U=9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, "
         "9000, 9000, 9000, 9000; V=1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20",
         8, "IRR = 900"},
        {"IRR of 0", "JingJi0300001", "X=1000; U=1000, 0, 0; V=1, 2, 3", 8, "IRR = 0"},
        {"no investment", "JingJi0300001", "X=0; U=300, 400, 500; V=1, 2, 3", 8, nullptr, "投资 I0", "I0 > 0"},
        {"no flow", "JingJi0300001", "X=1000; U=0, 0, 0; V=1, 2, 3", 8, nullptr, "净现金流量 CF", "至少一年的流量大于 0"},
        // Double declining balance with a high salvage value: year 4 charged
        // −4 200 and the book value fell below the salvage value, then rose.
        {"salvage above the declining book value, year 3", "JingJi0200001", "X=100000; Y=30000; Z=5; M=3", 2,
         "SL = 14000; DDB = 6000; SYD = 14000"},
        {"salvage above the declining book value, year 4", "JingJi0200001", "X=100000; Y=30000; Z=5; M=4", 2,
         "SL = 14000; DDB = 0; SYD = 9333.33"},
        {"book value never below the salvage value", "JingJi0200003", "X=100000; Y=30000; Z=5; M=4", 2,
         "BSL = 44000; BDDB = 30000; BSYD = 34666.67"},
        {"salvage above the cost", "JingJi0200001", "X=100000; Y=120000; Z=5; M=1", 2, nullptr, "净残值 S",
         "0 ≤ S ≤ C"},
        // Negative inputs computed absurd results: PT −0.33, Q0 −25 000.
        {"negative investment, payback", "JingJi0300002", "X=-100; U=300, 400, 500", 8, nullptr, "投资 I0", "I0 > 0"},
        {"negative fixed cost", "JingJi0300004", "X=-1200000; Y=80; Z=45; M=5; N=60000", 8, nullptr, "固定总成本 F",
         "F ≥ 0"},
        {"no design output", "JingJi0300004", "X=1200000; Y=80; Z=45; M=5; N=0", 8, nullptr, "设计年产量 Qd", "Qd > 0"},
        {"price exactly v + t", "JingJi0300004", "X=1200000; Y=50; Z=45; M=5; N=60000", 8, nullptr, "单价 p",
         "p > v + t"},
        // Least squares: all y equal is the line y = 7, which has no correlation
        // coefficient (R = 0 before).
        {"all y equal", "ShuXue0100004", "U=1, 2, 3, 4; V=7, 7, 7, 7", 8,
         "A = 7; B = 0; R = 无值：y 全部相等，相关系数没有值; S = 0"},
        {"all x equal", "ShuXue0100004", "U=2, 2, 2; V=1, 2, 3", 8, nullptr, "x 值 U", "x 不能全部相等"},
        // Polygon: S = 0 before, for an outline crossing itself and for corners on
        // one point; the crossing names its edges, corners on one point say that
        // the area is zero.
        {"self-crossing outline", "JiHe0100003", "U=0, 10, 10, 0; V=0, 10, 0, 10", 8, nullptr, "顶点坐标 x、y",
         "点 1—2 与点 3—4 的连线相交，请按边界顺序排列顶点"},
        {"four identical corners", "JiHe0100003", "U=5, 5, 5, 5; V=7, 7, 7, 7", 8, nullptr, "顶点坐标 x、y",
         "各顶点重合或在一条直线上，面积为零"},
        {"x and y of different counts", "JiHe0100003", "U=0, 0, 10, 10; V=0, 10, 10", 8, nullptr, nullptr, nullptr,
         "  参数 x（U）有 4 个数，参数 y（V）有 3 个数，两组数应一样多！"},
        // Sluice gate: weir flow above e/H = 0.65, said nothing before.
        {"gate opening above 0.65 H", "ShuiLi0200008", "X=2; Y=1.4; Z=2; M=0", 8, nullptr, "闸门开度 e",
         "e/H ≤ 0.65（大于时为堰流）"},
        {"gate opening at 0.65 H", "ShuiLi0200008", "X=2; Y=1.3; Z=2; M=0", 8,
         "EH = 0.65; MU = 0.4856; H0 = 2; Q = 7.90755752"},
        // RQD counts pieces longer than 10 cm.
        {"pieces of exactly 10 cm", "DiZhi0500001", "X=1.0; Y=0.9; U=10, 10, 10.5, 40, 9.9", 8, "TCR = 90; RQD = 50.5"},
        {"no run length", "DiZhi0500001", "X=0; Y=0; U=10", 8, nullptr, "回次进尺 L", "L > 0"},
        // Vertical beds in a borehole: HV = −2.44E+27 once; the true thickness
        // shown, the vertical one named.
        {"vertical beds in a borehole", "DiZhi0200001", "X=12.5; Y=90; Z=10; M=40", 8,
         "H = 1.66277777; HV = 无值：岩层直立时没有铅直厚度"},
        {"beds at 89.5° in a borehole", "DiZhi0200001", "X=12.5; Y=89.5; Z=0; M=0", 8,
         "H = 0.10908169; HV = 12.5"},
        // True dip from an apparent dip: the core's tangent and zero-divisor messages before.
        {"section along the strike", "DiZhi0700001", "X=30; Y=0; Z=10", 8, nullptr, "剖面与走向的夹角 ω",
         "0° < ω < 180°"},
        {"apparent dip of 90°", "DiZhi0700001", "X=90; Y=60; Z=10", 8,
         "ALPHA = 90; H = 8.66025404; HV = 无值：视倾角为 90° 时岩层直立，没有铅直厚度"},
        // Right-angle notch: 1.4 H^2.5 to 0.25 m, 1.343 H^2.47 above.
        {"notch at 0.2 m", "ShuiLi0200006", "X=90; Y=0.2; Z=0.59", 8,
         "Q = 0.02492878; QL = 24.92878226; QT = 0.02504396"},
        {"notch at 0.4 m", "ShuiLi0200006", "X=90; Y=0.4; Z=0.585", 8,
         "Q = 0.13982342; QL = 139.82341596; QT = 0.13968964"},
        // The core's square-root, arc cosine and division messages before.
        {"sides 1, 2, 10", "JiHe0100001", "X=1; Y=2; Z=10", 8, nullptr, "三边 a、b、c", "任意两边之和大于第三边"},
        {"liquid above the tank", "JiHe0200003", "X=1; Y=5; Z=2.5", 8, nullptr, "液面高度 h", "0 ≤ h ≤ 2R"},
        {"tank full", "JiHe0200003", "X=1; Y=5; Z=2", 8, "A = 3.14159265; V = 15.70796327; P = 100"},
        {"grid with every count 0", "JiHe0200005", "X=20; U=0.5, 0.3, 0.1; V=0, 0, 0", 8, nullptr, "方格数 n",
         "1～4 的整数"},
        // Other pages that refused with the division message.
        {"price below the variable cost", "JingJi0300004", "X=1200000; Y=45; Z=45; M=5; N=60000", 8, nullptr, "单价 p",
         "p > v + t"},
        {"base overturned", "LiXue0300008", "X=800; Y=1300; Z=2.4; M=2", 8, nullptr, "力矩 M 与竖向力 N",
         "偏心距 e = M/N < b/2"},
        {"eccentricity exactly b/2", "LiXue0300008", "X=800; Y=960; Z=2.4; M=2", 8, nullptr, "力矩 M 与竖向力 N",
         "偏心距 e = M/N < b/2"},
        // Eccentric load: PMAX −150 for a negative N; the core's words for N = 0
        // and l = 0; b = 0 was blamed on M and N.
        {"negative vertical force", "LiXue0300008", "X=-1200; Y=150; Z=3; M=2", 8, nullptr, "竖向力 N", "N > 0"},
        {"no vertical force", "LiXue0300008", "X=0; Y=150; Z=3; M=2", 8, nullptr, "竖向力 N", "N > 0"},
        {"no length l", "LiXue0300008", "X=1200; Y=150; Z=3; M=0", 8, nullptr, "边长 l", "l > 0"},
        {"no width b", "LiXue0300008", "X=1200; Y=150; Z=0; M=2", 8, nullptr, "边长 b", "b > 0"},
        // Coulomb: a backfill steeper than φ took the root of a negative number.
        {"backfill slope above φ", "LiXue0300006", "X=18; Y=6; Z=30; M=20; N=10; A=35", 8, nullptr, "填土面坡角 β",
         "|β| ≤ φ"},
        {"backfill slope equal to φ", "LiXue0300006", "X=18; Y=6; Z=30; M=0; N=0; A=30", 4,
         "KA = 0.75; EA = 243; EX = 243; EY = 0"},
        // A page's domain is a region: constraints between rows, each refused in
        // the page's words where a wrong number or the core's message came before.
        {"α and β both 180°: P on C", "CeLiang0100007",
         "X=4000; Y=3000; Z=4500; M=4200; N=3200; A=4000; B=180; C=180", 8, nullptr, "观测角 α、β",
         "不能都为 0° 或 180°（P 与 C 重合）"},
        {"α 0°, β 180°: P on C", "CeLiang0100007", "X=4000; Y=3000; Z=4500; M=4200; N=3200; A=4000; B=0; C=180", 8,
         nullptr, "观测角 α、β", "不能都为 0° 或 180°（P 与 C 重合）"},
        {"sections 180° apart", "DiZhi0100002", "X=20; Y=90; Z=30; M=270", 8, nullptr, "方位角 θ1、θ2",
         "两剖面不平行，θ2 − θ1 不为 0° 或 ±180°"},
        {"one section twice", "DiZhi0100002", "X=20; Y=90; Z=30; M=90", 8, nullptr, "方位角 θ1、θ2",
         "两剖面不平行，θ2 − θ1 不为 0° 或 ±180°"},
        {"apparent dip of 90° in a section", "DiZhi0100002", "X=90; Y=90; Z=30; M=180", 8, nullptr, "视倾角 β1",
         "−90° < β1 < 90°"},
        {"both planes horizontal", "DiZhi0100004", "X=120; Y=0; Z=210; M=0", 8, nullptr, "两平面的产状", "两平面不平行"},
        {"one plane twice", "DiZhi0100004", "X=120; Y=40; Z=120; M=40", 8, nullptr, "两平面的产状", "两平面不平行"},
        {"true dip of 90°", "DiZhi0100001", "X=90; Y=30", 8, "BETA = 90"},
        {"true dip of 90° along the strike", "DiZhi0100001", "X=90; Y=180", 8,
         "BETA = 无值：直立岩层在沿走向的剖面上没有视倾角"},
        {"A + B = 180°", "ShuXue0200002", "X=100; Y=80; Z=10", 8, nullptr, "角 A、B", "A + B < 180°"},
        {"A + B above 180°", "ShuXue0200002", "X=120; Y=70; Z=10", 8, nullptr, "角 A、B", "A + B < 180°"},
        {"absolute zero", "WuLi0200001", "X=101.325; Y=1; Z=-273.15", 8, nullptr, "温度 t", "t > −273.15 ℃"},
        {"below absolute zero", "WuLi0200001", "X=101.325; Y=1; Z=-300", 8, nullptr, "温度 t", "t > −273.15 ℃"},
        {"negative rod interval and constant", "CeLiang0200003",
         "X=-0.568; Y=3.15; Z=1.45; M=1.56; N=125.34; A=-100", 8, nullptr, "尺间隔 l", "l ≥ 0"},
        {"vertical sight", "CeLiang0200003", "X=0.568; Y=90; Z=1.45; M=1.56; N=125.34; A=100", 8, nullptr,
         "竖直角 α", "−90° < α < 90°"},
        {"negative radii", "JiHe0200001", "X=-3; Y=-2; Z=4", 8, nullptr, "下底半径 R", "R ≥ 0"},
        {"cone without radius and height", "JiHe0300001", "X=0; Y=0", 8, nullptr, "底面半径 r 与高 h",
         "不能都为 0"},
        {"negative cone height", "JiHe0300001", "X=3; Y=-4", 8, nullptr, "高 h", "h ≥ 0"},
        {"2.5 terms", "ShuXue0300002", "X=2; Y=3; Z=2.5", 8, nullptr, "项数 n", "不小于 1 的整数"},
        {"no terms", "ShuXue0300002", "X=2; Y=3; Z=0", 8, nullptr, "项数 n", "不小于 1 的整数"},
        {"arc beyond the half circle", "CeLiang0300003", "X=500; Y=2000", 8, nullptr, "弧长 l", "0 ≤ l < πR"},
        {"backfill slope far below", "LiXue0300006", "X=18; Y=6; Z=30; M=20; N=10; A=-273.15", 8, nullptr,
         "填土面坡角 β", "|β| ≤ φ"},
        {"α − β of 100°", "LiXue0300006", "X=18; Y=6; Z=30; M=0; N=80; A=-20", 8, nullptr, "填土面坡角 β",
         "−90° < α − β < 90°"},
        {"zenith angle of 188°", "DiZhi0400002", "X=30; Y=8; Z=45; M=188; N=45", 8, nullptr, "顶角 θ2",
         "0° ≤ θ2 ≤ 180°"},
        {"the hole turned back", "DiZhi0400002", "X=30; Y=10; Z=45; M=170; N=225", 8, nullptr, "上下测点的方向",
         "全角变化小于 180°，两方向不相反"},
        // Rates: guarded both ways, and right to the last digit at small rates.
        {"−50 % over 2000 periods", "JingJi0100001", "X=10000; Y=-50; Z=2000", 8, nullptr, "利率 i 与期数 n",
         "(1 + i)ⁿ 与 (1 + i)⁻ⁿ 都小于 1E250"},
        {"1E-10 % over 1E12 periods", "JingJi0100001", "X=1; Y=0.0000000001; Z=1000000000000", 8,
         "F = 2.71828183; PV = 0.36787944"},
        {"annuity, −50 % over 2000 periods", "JingJi0100003", "X=1000; Y=-50; Z=2000", 8, nullptr, "利率 i 与期数 n",
         "(1 + i)ⁿ 与 (1 + i)⁻ⁿ 都小于 1E250"},
        {"annuity at 0.0001 %", "JingJi0100003", "X=1000; Y=0.0001; Z=10", 8, "F = 10000.04500012; P = 9999.94500022"},
        {"annuity at 1E-9 %", "JingJi0100003", "X=1000; Y=0.000000001; Z=40", 8, "F = 40000.0000078; P = 39999.9999918"},
        {"loan at 1E-11 %", "JingJi0100002", "X=1000000; Y=0.00000000001; Z=30", 8,
         "PAY = 2777.77777778; TOTAL = 1000000.0000015; INTR = 0.0000015"},
        {"loan at 1E-20 %", "JingJi0100002", "X=1000000; Y=1E-20; Z=30", 8, "PAY = 2777.77777778; TOTAL = 1000000; INTR = 0"},
        {"loan over 1E-20 years", "JingJi0100002", "X=1.2E-18; Y=1; Z=1E-20", 8,
         "PAY = 10.00416609; TOTAL = 0; INTR = 0"},
        {"recovery at 1E-20 % over 1E20 periods", "JingJi0100004", "X=1E20; Y=1E20; Z=1E-20; M=1E20", 8,
         "AP = 1.00500833; AF = 0.99500833"},
        {"recovery at −99 % over 200 periods", "JingJi0100004", "X=100000; Y=100000; Z=-99; M=200", 8, nullptr,
         "利率 i 与期数 n", "(1 + i)ⁿ 与 (1 + i)⁻ⁿ 都小于 1E250"},
        {"NPV at −99 % over 200 years", "JingJi0100006", "X=1000; Y=-99; U=300, 400, 500; V=1, 2, 200", 8, nullptr,
         "基准收益率 i 与年份 t", "(1 + i)⁻ᵗ < 1E250"},
        {"IRR beyond the range of numbers", "JingJi0300001", "X=1000; U=100000; V=0.001", 8, nullptr,
         "投资 I0、净现金流量 CF 与年份 t", "IRR < 1E295%"},
        // Integrals over widths below the core's smallest step.
        {"P over a width of 4E-10", "ShuXue0400001", "X=0; Y=0.0000000004", 15, "P = 1.59577E-10"},
        {"cable of span 4E-10", "ShuXue0400002", "X=0.0000000004; Y=0.0000000001", 15,
         "S = 4.59117E-10; S0 = 4.66667E-10"},
        // Stable forms: HV = L·tan β′ near 90°, Heron with sorted sides.
        {"true thickness at β′ = 89°59′59″, ω = 1″", "DiZhi0700001", "X=89.5959; Y=0.0001; Z=1", 4,
         "ALPHA = 90; H = 0; HV = 206264.8062"},
        {"needle triangle", "JiHe0100001", "X=1E20; Y=1E20; Z=1E-20", 8, "S = 100000000000000000000; AREA = 0.5"},
        // At the bounds: the unconfined well at s = H, and P 0.07 R from the
        // danger circle, inside the inner band.
        {"drawdown equal to the thickness, unconfined", "DiZhi0500003", "X=520; Y=18; Z=0.127; M=150; N=18", 8,
         nullptr, "降深 s", "0 < s < H"},
        {"P 0.07 R from the danger circle", "CeLiang0100007",
         "X=3526.418; Y=2134.772; Z=3612.905; M=2988.161; N=2803.337; A=2570.046; B=53.130345; C=250.440765", 8,
         nullptr, "已知点 A、B、C", "P 离危险圆不到半径的 1/10，请另选已知点"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.id + " " + c.given);
        const FormulaOutcome out =
            ComputeAsTyped(ShippedSource(QString::fromLatin1(c.id)), TypedRows(QString::fromUtf8(c.given)), c.decimals).outcome;
        if (c.shown) {
            EXPECT_FALSE(out.failed()) << qPrintable(out.errorMessage);
            EXPECT_EQ(out.resultText, QString::fromUtf8(c.shown));
        } else if (c.refusal) {
            EXPECT_TRUE(out.failed());
            EXPECT_EQ(out.resultText, QString::fromUtf8(c.refusal));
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

// The rows a page lets stay empty: the statement is the atlas's own, stored
// tidied in front of the program and never handed to the core.
TEST(ShippedPageInputs, TheEditorStoresWhichRowsMayStayEmpty)
{
    EXPECT_EQ(StoredProgram(QStringLiteral("a=1；可空（y，z、u）(0)；→b=a")),
              QStringLiteral("可空(Y Z U)(0);  A = 1;  →B = A;  "));
    EXPECT_EQ(StoredProgram(QStringLiteral("可空(Y Y)(-1.50); 可空(T)(2); →B=Y+T")),
              QStringLiteral("可空(Y)(-1.5);  可空(T)(2);  →B = Y + T;  "));
    for (const char* wrong : {"可空(O)(0); →B=1", "可空(Y)(abc); →B=1", "可空(Y)(0)(1); →B=1", "可空()(0); →B=1"})
        EXPECT_TRUE(StoredProgram(QString::fromUtf8(wrong)).startsWith(QStringLiteral("请修改可空"))) << wrong;
    const EmptyRows rows = ReadEmptyRows(QStringLiteral("可空(Y T)(-1.5);  可空(V)(0);  →B = Y + T;"));
    for (int row = 1; row <= kRowCount; ++row) {
        const QChar letter = RowVariable(row);
        const std::optional<QString> expected = letter == u'Y' || letter == u'T' ? std::optional(QStringLiteral("-1.5"))
                                                : letter == u'V'                 ? std::optional(QStringLiteral("0"))
                                                                                 : std::nullopt;
        EXPECT_EQ(rows[size_t(row - 1)], expected) << "row " << row;
    }
    EXPECT_EQ(CoreProgram(QStringLiteral("可空(Y T)(-1.5);  可空(V)(0);  →B = Y + T;")), QStringLiteral("→B = Y + T;"));
}

TEST(ShippedPageInputs, TheRefusalNamesTheInputAndTheRange)
{
    // What the user reads: the input and the page's range, and that the input is
    // to be changed, not the formula.
    EXPECT_EQ(DomainRefusal(QStringLiteral("降深 s"), QStringLiteral("s < M")),
              QStringLiteral("输入的“降深 s”超出本页范围：s < M。请修改输入数据。"));
}
