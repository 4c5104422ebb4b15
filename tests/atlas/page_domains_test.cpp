// Every shipped page on its whole domain, computed as the atlas window computes
// it: the rows typed key by key through the boxes' cleaning, the pre-run check,
// the binding and the run. A page either computes or refuses in its own words
// (a range statement, or the pre-run check naming a row); the core's messages
// for an input (a zero divisor, a root of a negative number, a tangent or an
// arc cosine without a value, a number beyond the range) never reach the user.
#include <QDir>
#include <algorithm>
#include <QFile>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include "atlas/evaluation.h"
#include "atlas/formulatext.h"
#include "core/engine.h"
#include "core/formula.h"
#include "core/formuladomain.h"
#include "platform/decimal.h"
#include "platform/doubles.h"
#include "tests/atlas/checkvalues.h"
#include "tests/atlas/page_second_routes.h"
#include "tests/atlas/shippedsource.h"

using namespace qy;
using qy::test::ComputeAsTyped;
using qy::test::RightToTheLastDigit;

namespace {

const QString kDataDir = QStringLiteral(QY_TEST_DATA_DIR "/atlas/");

struct ShippedPage {
    QString file;
    FormulaSource source;
    PageRows rows;
    qy::test::PreparedPage prepared;
};

QList<ShippedPage> ShippedPages()
{
    QList<ShippedPage> pages;
    for (const QString& file : QDir(kDataDir).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile f(kDataDir + file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList errors;
        for (const FormulaSource& s : ParseFormulaText(QString::fromUtf8(f.readAll()), file, errors))
            pages << ShippedPage{file, s, qy::test::ShippedPageRows(s, RecordFromSource(s, errors).parameters),
                                 qy::test::PreparePage(s)};
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
    }
    return pages;
}

// Row `row` (1..22) at `value`: a list with every item at it, as many items as
// the check's list has.
void SetRow(std::array<QString, kRowCount>& rows, int row, const QString& value)
{
    QString& box = rows[size_t(row - 1)];
    if (row <= 20) {
        box = value;
        return;
    }
    const qsizetype items = box.trimmed().isEmpty() ? 1 : box.split(QLatin1Char(',')).size();
    box = QStringList(items, value).join(QStringLiteral(", "));
}

// The number a row holds in a check (a list's first item); empty when none.
QString FirstNumber(const std::array<QString, kRowCount>& rows, int row)
{
    return rows[size_t(row - 1)].section(QLatin1Char(','), 0, 0).trimmed();
}

// A refusal in the page's words (a range statement) or of the pre-run check.
bool PagesOwnWords(const QString& shown)
{
    return (shown.startsWith(QStringLiteral("输入的“")) && shown.contains(QStringLiteral("”超出本页范围：")))
           || shown.startsWith(QStringLiteral("  参数 "));
}

} // namespace

// From every check, each shown row in turn at 0, at −1 and at 1E20; a list with
// each item in turn, and all its items, at those values.
TEST(ShippedPageDomains, EveryRowAtItsEdgesIsComputedOrRefusedInThePagesWords)
{
    int runs = 0;
    for (const ShippedPage& page : ShippedPages()) {
        for (const FormulaCheck& check : page.source.checks) {
            auto run = [&](const std::array<QString, kRowCount>& rows, const QString& what) {
                ++runs;
                const FormulaOutcome out = ComputeAsTyped(page.prepared, rows, check.decimals).outcome;
                EXPECT_TRUE(!out.failed() || PagesOwnWords(out.resultText))
                    << qPrintable(page.source.id) << " " << qPrintable(page.source.value(QStringLiteral("名称")))
                    << " line " << check.line << " with " << qPrintable(what) << ": " << qPrintable(out.resultText);
            };
            for (int row = 1; row <= kRowCount; ++row) {
                if (!page.rows[size_t(row - 1)].shown)
                    continue;
                const QString letter(RowVariable(row));
                for (const QString& value : {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1E20")}) {
                    auto rows = check.rows;
                    if (row <= 20) {
                        rows[size_t(row - 1)] = value;
                        run(rows, letter + QLatin1Char('=') + value);
                        continue;
                    }
                    const QString list = rows[size_t(row - 1)];
                    const QStringList items = list.trimmed().isEmpty() ? QStringList{QString()} : list.split(QLatin1Char(','));
                    for (qsizetype i = 0; i < items.size(); ++i) {
                        QStringList one = items;
                        one[i] = value;
                        rows[size_t(row - 1)] = one.join(QLatin1Char(','));
                        run(rows, letter + QLatin1Char('=') + rows[size_t(row - 1)]);
                    }
                    rows[size_t(row - 1)] = QStringList(items.size(), value).join(QLatin1Char(','));
                    run(rows, letter + QLatin1Char('=') + rows[size_t(row - 1)]);
                }
            }
        }
    }
    EXPECT_GT(runs, 3000);
}

// From every check, each pair of shown rows at once at (0, 0), (−1, −1),
// (1E20, 1E20), (1E-20, 1E20), (1E20, 1E-20) and at the angles and the
// temperature where pages have their poles and their edges; the second row equal
// to the first, and 180 from it (two azimuths of one line). Each row alone at
// those special values too.
TEST(ShippedPageDomains, EveryPairOfRowsIsComputedOrRefusedInThePagesWords)
{
    const QString specials[] = {QStringLiteral("90"),  QStringLiteral("180"),     QStringLiteral("270"),
                                QStringLiteral("360"), QStringLiteral("-273.15"), QStringLiteral("1E-20")};
    const QPair<QString, QString> pairs[] = {
        {QStringLiteral("0"), QStringLiteral("0")},         {QStringLiteral("-1"), QStringLiteral("-1")},
        {QStringLiteral("1E20"), QStringLiteral("1E20")},   {QStringLiteral("1E-20"), QStringLiteral("1E20")},
        {QStringLiteral("1E20"), QStringLiteral("1E-20")},
    };
    int runs = 0;
    for (const ShippedPage& page : ShippedPages()) {
        QList<int> shown;
        for (int row = 1; row <= kRowCount; ++row)
            if (page.rows[size_t(row - 1)].shown)
                shown << row;
        QSet<QString> done; // checks that differ only in the rows set (or the decimals) give the same runs
        for (const FormulaCheck& check : page.source.checks) {
            auto run = [&](const std::array<QString, kRowCount>& rows, const QString& what) {
                const QString key = QStringList(rows.begin(), rows.end()).join(QLatin1Char('|'));
                if (done.contains(key))
                    return;
                done.insert(key);
                ++runs;
                const FormulaOutcome out = ComputeAsTyped(page.prepared, rows, check.decimals).outcome;
                EXPECT_TRUE(!out.failed() || PagesOwnWords(out.resultText))
                    << qPrintable(page.source.id) << " " << qPrintable(page.source.value(QStringLiteral("名称")))
                    << " line " << check.line << " with " << qPrintable(what) << ": " << qPrintable(out.resultText);
            };
            auto name = [](int row, const QString& value) { return QString(RowVariable(row)) + QLatin1Char('=') + value; };
            for (const int row : shown)
                for (const QString& value : specials) {
                    auto rows = check.rows;
                    SetRow(rows, row, value);
                    run(rows, name(row, value));
                }
            for (qsizetype i = 0; i < shown.size(); ++i)
                for (qsizetype j = i + 1; j < shown.size(); ++j) {
                    const int a = shown[i], b = shown[j];
                    auto both = [&](const QString& va, const QString& vb) {
                        auto rows = check.rows;
                        SetRow(rows, a, va);
                        SetRow(rows, b, vb);
                        run(rows, name(a, va) + QLatin1Char(' ') + name(b, vb));
                    };
                    for (const auto& [va, vb] : pairs)
                        both(va, vb);
                    for (const QString& v : specials)
                        if (v != QLatin1String("1E-20"))
                            both(v, v);
                    const QString first = FirstNumber(check.rows, a);
                    if (first.isEmpty())
                        continue;
                    if (a > 20 && b > 20) { // two lists: the second a copy of the first
                        auto rows = check.rows;
                        rows[size_t(b - 1)] = rows[size_t(a - 1)];
                        run(rows, name(b, rows[size_t(b - 1)]));
                    } else {
                        both(first, first);
                    }
                    bool ok = false;
                    const double x = first.toDouble(&ok);
                    if (ok)
                        both(first, QString::number(x + 180, 'g', 15));
                }
        }
    }
    EXPECT_GT(runs, 20000);
}

namespace {

// The numbers a page's domain statements compare its inputs with: the edges of
// its ranges (90, 180, −273.15, 1 …), which its rows take in the triple sweep.
QStringList RangeEdges(const QString& program)
{
    static const QRegularExpression number(QStringLiteral("(?<![A-Z0-9.])-?[0-9]+(\\.[0-9]+)?(E[-+]?[0-9]+)?(?![0-9.])"));
    QStringList edges;
    for (const QString& statement : SplitFormulaProgram(program)) {
        if (!statement.startsWith(u'须'))
            continue;
        const qsizetype close = statement.indexOf(QStringLiteral(")("));
        const QString condition = statement.mid(2, close - 2);
        for (auto m = number.globalMatch(condition); m.hasNext();) {
            const QString edge = m.next().captured();
            if (edge != QLatin1String("0") && edge != QLatin1String("-0") && !edges.contains(edge))
                edges << edge;
        }
    }
    return edges;
}

} // namespace

// Every page with three or more rows: each row, each pair and each triple of
// its rows at 0, ±1E-12, ±1E12 and the edges of the page's ranges (180°,
// −273.15 ℃, a bound on a coefficient; two rows at one value stand for s = H),
// the others as in the page's first check. A value that the page refuses in a
// row of its own is not combined further: a pair or triple holding it ends in
// the same refusal. A page of more than twelve rows repeats the kinds of its
// first ten (the weighted mean's ten values and ten weights): its pairs and
// triples are taken among those and its lists. Each run computes or refuses in
// the page's own words, and what it computes meets the page's second route
// (tests/atlas/page_second_routes.h) where it has one.
TEST(ShippedPageDomains, EveryTripleOfRowsIsComputedRightOrRefusedInThePagesWords)
{
    const QStringList specials{QStringLiteral("0"), QStringLiteral("1E-12"), QStringLiteral("-1E-12"),
                               QStringLiteral("1E12"), QStringLiteral("-1E12")};
    int runs = 0, checked = 0;
    for (const ShippedPage& page : ShippedPages()) {
        QList<int> shown;
        for (int row = 1; row <= kRowCount; ++row)
            if (page.rows[size_t(row - 1)].shown)
                shown << row;
        if (shown.size() < 3)
            continue;
        const FormulaCheck& check = page.source.checks.first();
        const QString& id = page.source.id;
        const qy::test::SecondRoute route = qy::test::SecondRoutes().value(id);
        QStringList faults;
        int pageFaults = 0;
        QSet<QString> done;
        // True when the run computed (or failed): false for a refusal in the page's words.
        auto run = [&](const std::array<QString, kRowCount>& rows, const QString& what) {
            const QString key = QStringList(rows.begin(), rows.end()).join(QLatin1Char('|'));
            if (done.contains(key))
                return true;
            done.insert(key);
            ++runs;
            const FormulaOutcome out = ComputeAsTyped(page.prepared, rows, 26).outcome;
            QStringList wrong;
            if (out.failed()) {
                if (PagesOwnWords(out.resultText))
                    return false;
                wrong << out.resultText;
            } else if (route) {
                ++checked;
                qy::test::PageRun computed(rows, out.resultText);
                route(computed);
                wrong = computed.faults();
                if (!wrong.isEmpty())
                    wrong << QStringLiteral("shown: ") + out.resultText;
            }
            if (!wrong.isEmpty() && ++pageFaults <= 5)
                faults << what + QStringLiteral(": ") + wrong.join(QStringLiteral("; "));
            return true;
        };
        auto name = [](int row, const QString& value) { return QString(RowVariable(row)) + QLatin1Char('=') + value; };
        if (shown.size() > 12)
            shown.erase(std::remove_if(shown.begin() + 10, shown.end(), [](int row) { return row <= 20; }), shown.end());
        const QStringList values = specials + RangeEdges(page.prepared.program);
        QMap<int, QStringList> live;
        for (const int row : shown)
            for (const QString& v : values) {
                auto rows = check.rows;
                SetRow(rows, row, v);
                if (run(rows, name(row, v)))
                    live[row] << v;
            }
        for (qsizetype i = 0; i < shown.size(); ++i)
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                for (const QString& va : live[shown[i]])
                    for (const QString& vb : live[shown[j]]) {
                        auto rows = check.rows;
                        SetRow(rows, shown[i], va);
                        SetRow(rows, shown[j], vb);
                        run(rows, name(shown[i], va) + QLatin1Char(' ') + name(shown[j], vb));
                    }
                for (qsizetype k = j + 1; k < shown.size(); ++k) {
                    const int a = shown[i], b = shown[j], c = shown[k];
                    for (const QString& va : live[a])
                        for (const QString& vb : live[b])
                            for (const QString& vc : live[c]) {
                                auto rows = check.rows;
                                SetRow(rows, a, va);
                                SetRow(rows, b, vb);
                                SetRow(rows, c, vc);
                                run(rows, name(a, va) + QLatin1Char(' ') + name(b, vb) + QLatin1Char(' ') + name(c, vc));
                            }
                }
            }
        const QString report = QStringLiteral("%1 %2: %3 runs fail\n  ").arg(id, page.source.value(QStringLiteral("名称")))
                                   .arg(pageFaults) + faults.join(QStringLiteral("\n  "));
        EXPECT_EQ(pageFaults, 0) << qPrintable(report);
    }
    std::printf("%d runs, %d checked by a second route\n", runs, checked);
    EXPECT_GT(runs, 10000);
}

namespace {

// A page's first check with some rows changed: "X=-1; Y=0".
std::array<QString, kRowCount> ChangedCheck(const FormulaSource& source, const QString& change)
{
    auto rows = source.checks.first().rows;
    const auto changed = qy::test::TypedRows(change);
    for (const QString& part : change.split(QStringLiteral("; "), Qt::SkipEmptyParts))
        for (int row = 1; row <= kRowCount; ++row)
            if (part.section(QLatin1Char('='), 0, 0).trimmed() == QString(RowVariable(row)))
                rows[size_t(row - 1)] = changed[size_t(row - 1)];
    return rows;
}

} // namespace

// The mechanics, mathematics, hydraulics and physics pages, each quantity kind
// they bound (a negative length, zero where the formula divides, a temperature
// below absolute zero, an angle the figure does not allow, a count that is not
// whole, a coefficient beyond 1, rows that contradict each other): the page
// refuses it in its own words, naming the input. The other rows are the page's
// first check.
TEST(ShippedPageDomains, EachQuantityKindIsRefusedInThePagesWords)
{
    struct Row {
        const char* id;
        const char* change;
        const char* input;
        const char* range;
    };
    const Row rows[] = {
        {"LiXue0100001", "X=-1000", "重力 G", "G ≥ 0"},
        {"LiXue0100001", "Y=120", "倾角 θ", "0° ≤ θ ≤ 90°"},
        {"LiXue0100001", "Y=-30", "倾角 θ", "0° ≤ θ ≤ 90°"},
        {"LiXue0100001", "Z=-0.2", "摩擦系数 μ", "μ ≥ 0"},
        {"LiXue0200001", "Y=0", "跨度 L", "L > 0"},
        {"LiXue0200001", "A=0", "弹性模量 E", "E > 0"},
        {"LiXue0200001", "B=-8E-5", "惯性矩 I", "I > 0"},
        {"LiXue0300001", "X=0", "重度 γ", "γ > 0"},
        {"LiXue0300001", "Y=-6", "墙高 H", "H > 0"},
        {"LiXue0300001", "Z=90", "内摩擦角 φ", "0° ≤ φ < 90°"},
        {"LiXue0300001", "M=-10", "黏聚力 c", "c ≥ 0"},
        {"LiXue0100002", "X=-3", "分力 F1", "F1 ≥ 0"},
        {"LiXue0100002", "Y=-4", "分力 F2", "F2 ≥ 0"},
        {"LiXue0100002", "Z=190", "夹角 θ", "0° ≤ θ ≤ 180°"},
        {"LiXue0100003", "Y=0", "跨度 L", "L > 0"},
        {"LiXue0100003", "Z=7", "荷载位置 a", "0 ≤ a ≤ L"},
        {"LiXue0200002", "Y=0", "悬臂长 L", "L > 0"},
        {"LiXue0200002", "A=0", "弹性模量 E", "E > 0"},
        {"LiXue0200002", "B=0", "惯性矩 I", "I > 0"},
        {"LiXue0200003", "X=0", "截面宽度 b", "b > 0"},
        {"LiXue0200003", "Y=-500", "截面高度 h", "h > 0"},
        {"LiXue0200004", "X=0", "弹性模量 E", "E > 0"},
        {"LiXue0200004", "Y=-2.5E6", "惯性矩 I", "I > 0"},
        {"LiXue0200004", "Z=0", "截面积 A", "A > 0"},
        {"LiXue0200004", "M=-4.5", "杆长 l", "l > 0"},
        {"LiXue0200004", "N=0", "长度系数 μ", "μ > 0"},
        {"LiXue0200004", "A=-1", "长细比 λp", "λp ≥ 0"},
        {"LiXue0300002", "X=-10", "黏聚力 c", "c ≥ 0"},
        {"LiXue0300002", "Y=65", "内摩擦角 φ", "0° ≤ φ ≤ 60°"},
        {"LiXue0300002", "Z=-18", "重度 γ", "γ ≥ 0"},
        {"LiXue0300002", "N=-1.5", "埋深 d", "d ≥ 0"},
        {"LiXue0300002", "A=0", "基础宽度 b", "b > 0"},
        {"LiXue0300002", "B=0", "安全系数 K", "K > 0"},
        {"LiXue0300003", "X=0", "孔隙比 e1", "e1 > 0"},
        {"LiXue0300003", "Y=0.9", "孔隙比 e2", "0 < e2 < e1"},
        {"LiXue0300003", "Z=-100", "压力 p1", "0 ≤ p1 < p2"},
        {"LiXue0300003", "M=100", "压力 p2", "p2 > p1"},
        {"LiXue0300003", "N=0", "土层厚度 H", "H > 0"},
        {"LiXue0300004", "X=0", "天然密度 ρ", "ρ > 0"},
        {"LiXue0300004", "Y=-5", "含水率 w", "w ≥ 0"},
        {"LiXue0300004", "Z=1", "土粒比重 ds", "ds > 1"},
        {"LiXue0300004", "X=5", "天然密度 ρ", "ρ < ds(1 + w)ρw，孔隙比大于 0"},
        {"LiXue0300004", "Y=40", "含水率 w", "w·ds ≤ e，饱和度不超过 100%"},
        {"LiXue0300005", "X=-18", "重度 γ", "γ > 0"},
        {"LiXue0300005", "Y=0", "墙高 H", "H > 0"},
        {"LiXue0300005", "Z=90", "内摩擦角 φ", "0° ≤ φ < 90°"},
        {"LiXue0300005", "M=-1", "黏聚力 c", "c ≥ 0"},
        {"LiXue0300006", "Z=-1", "内摩擦角 φ", "0° ≤ φ < 90°"},
        {"LiXue0300006", "M=30.5", "墙背摩擦角 δ", "0° ≤ δ ≤ φ"},
        {"LiXue0300006", "A=35", "填土面坡角 β", "|β| ≤ φ"},
        {"LiXue0300006", "A=-35", "填土面坡角 β", "|β| ≤ φ"},
        {"LiXue0300006", "N=85; M=10", "墙背倾角 α", "−90° < α，α + δ < 90°"},
        {"LiXue0300006", "N=-60; A=30", "填土面坡角 β", "−90° < α − β < 90°"},
        {"LiXue0300007", "Y=0", "深度 z", "z > 0"},
        {"LiXue0300007", "Z=90", "坡角 β", "0° < β < 90°"},
        {"LiXue0300007", "M=-5", "黏聚力 c′", "c′ ≥ 0"},
        {"LiXue0300007", "N=90", "内摩擦角 φ′", "0° ≤ φ′ < 90°"},
        {"LiXue0300007", "A=1.5", "水位比 m", "0 ≤ m ≤ 1"},
        {"LiXue0300007", "X=5; A=1", "重度 γ", "γ > m·γw"},
        {"LiXue0300008", "X=0", "竖向力 N", "N > 0"},
        {"LiXue0300008", "Z=-3", "边长 b", "b > 0"},
        {"LiXue0300008", "M=0", "边长 l", "l > 0"},
        {"LiXue0300008", "Y=1800", "力矩 M 与竖向力 N", "偏心距 e = M/N < b/2"},
        {"ShuXue0100001", "X=0", "系数 a", "a ≠ 0"},
        {"ShuXue0100002", "Z=20", "x1、x2", "x1 ≠ x2"},
        {"ShuXue0200001", "X=0", "边长 a", "a > 0"},
        {"ShuXue0200001", "Y=-4", "边长 b", "b > 0"},
        {"ShuXue0200001", "Z=180", "夹角 C", "0° < C < 180°"},
        {"ShuXue0200001", "Z=0", "夹角 C", "0° < C < 180°"},
        {"ShuXue0300001", "Z=2.5", "项数 n", "不小于 1 的整数"},
        {"ShuXue0300001", "Z=0", "项数 n", "不小于 1 的整数"},
        {"ShuXue0300001", "X=1; Y=10; Z=400", "首项 a1、公比 q 与项数 n", "|a1|·|q|ⁿ < 1E300"},
        {"ShuXue0400001", "X=2; Y=1", "积分限 a、b", "a < b"},
        {"ShuXue0100003", "X=1; Y=1; Z=1; A=2; B=2; C=3", "系数 a1、b1、a2、b2", "行列式 D ≠ 0（方程组有唯一解）"},
        {"ShuXue0200002", "X=0", "角 A", "A > 0°"},
        {"ShuXue0200002", "X=100; Y=80", "角 A、B", "A + B < 180°"},
        {"ShuXue0200002", "Z=0", "边长 c", "c > 0"},
        {"ShuXue0300002", "Z=0", "项数 n", "不小于 1 的整数"},
        {"ShuXue0300002", "Z=1.5", "项数 n", "不小于 1 的整数"},
        {"ShuXue0400002", "X=0", "跨度 L", "L > 0"},
        {"ShuXue0400002", "Y=-1", "垂度 f", "f ≥ 0"},
        {"ShuXue0100004", "U=1; V=1", "x 值 U 与 y 值 V", "至少 2 对"},
        {"ShuXue0100004", "U=2, 2, 2; V=1, 2, 3", "x 值 U", "x 不能全部相等"},
        {"ShuiLi0100001", "X=-0.02", "沿程阻力系数 λ", "λ ≥ 0"},
        {"ShuiLi0100001", "Y=-1000", "管长 L", "L ≥ 0"},
        {"ShuiLi0100001", "Z=0", "管径 d", "d > 0"},
        {"ShuiLi0100001", "M=-2", "流速 v", "v ≥ 0"},
        {"ShuiLi0200001", "X=-2", "底宽 b", "b ≥ 0"},
        {"ShuiLi0200001", "Y=0", "水深 h", "h > 0"},
        {"ShuiLi0200001", "Z=-1", "边坡系数 m", "m ≥ 0"},
        {"ShuiLi0200001", "M=0", "糙率 n", "n > 0"},
        {"ShuiLi0200001", "N=-0.001", "底坡 i", "i ≥ 0"},
        {"ShuiLi0100002", "X=-0.05", "流量 Q", "Q ≥ 0"},
        {"ShuiLi0100002", "Y=0", "管径 d", "d > 0"},
        {"ShuiLi0100002", "Z=0", "管长 L", "L > 0"},
        {"ShuiLi0100002", "M=0", "海曾－威廉系数 C", "C > 0"},
        {"ShuiLi0100003", "X=0", "流速 v", "v > 0"},
        {"ShuiLi0100003", "Y=-0.2", "管径 d", "d > 0"},
        {"ShuiLi0100003", "Z=0", "运动黏度 ν", "ν > 0"},
        {"ShuiLi0100003", "M=-0.2", "当量粗糙度 Δ", "Δ ≥ 0"},
        {"ShuiLi0100004", "X=1.2", "流量系数 μ", "0 ≤ μ ≤ 1"},
        {"ShuiLi0100004", "Y=-0.05", "孔口直径 d", "d ≥ 0"},
        {"ShuiLi0100004", "Z=-2", "作用水头 H", "H ≥ 0"},
        {"ShuiLi0100005", "X=-25", "流量 Q", "Q ≥ 0"},
        {"ShuiLi0100005", "Y=0", "经济流速 v", "v > 0"},
        {"ShuiLi0100005", "Z=0", "管道内径 D", "D > 0"},
        {"ShuiLi0200002", "X=0", "管道内径 D", "D > 0"},
        {"ShuiLi0200002", "Y=1.2", "水深 h", "0 < h ≤ D"},
        {"ShuiLi0200002", "Z=0", "糙率 n", "n > 0"},
        {"ShuiLi0200002", "M=-0.002", "管底坡度 i", "i ≥ 0"},
        {"ShuiLi0200003", "X=-1.5", "堰宽 b", "b ≥ 0"},
        {"ShuiLi0200003", "Y=0", "堰上水头 H", "H ≥ 0.025 m"},
        {"ShuiLi0200003", "Y=1.5", "堰上水头 H 与堰高 P", "H/P ≤ 2"},
        {"ShuiLi0200003", "Z=0", "堰高 P", "P > 0"},
        {"ShuiLi0200004", "X=-12", "流量 Q", "Q ≥ 0"},
        {"ShuiLi0200004", "Y=0", "渠底宽 b", "b > 0"},
        {"ShuiLi0200004", "Z=0", "水深 h", "h > 0"},
        {"ShuiLi0200005", "X=0", "流量 Q", "Q > 0"},
        {"ShuiLi0200005", "Y=0", "渠宽 b", "b > 0"},
        {"ShuiLi0200005", "Z=0", "跃前水深 h1", "h1 > 0"},
        {"ShuiLi0200005", "Z=3", "跃前水深 h1", "跃前为急流，Fr > 1"},
        {"ShuiLi0100006", "X=-2.4", "流速 v", "v ≥ 0"},
        {"ShuiLi0100006", "U=0.5, -0.9", "阻力系数 ζ", "ζ ≥ 0"},
        {"ShuiLi0100006", "Y=-0.2", "管径 d1", "d1 > 0，不用时留空"},
        {"ShuiLi0100006", "Z=-0.4", "管径 d2", "d2 > 0，不用时留空"},
        {"ShuiLi0200006", "X=180", "堰口夹角 θ", "0° < θ < 180°"},
        {"ShuiLi0200006", "Y=-0.2", "堰上水头 H", "H ≥ 0"},
        {"ShuiLi0200006", "Z=1.1", "流量系数 Cd", "0 ≤ Cd ≤ 1"},
        {"ShuiLi0200007", "X=-4", "堰宽 b", "b ≥ 0"},
        {"ShuiLi0200007", "Y=-1.2", "堰上水头 H", "H ≥ 0"},
        {"ShuiLi0200007", "Z=0.4", "流量系数 m", "0 ≤ m ≤ 0.385"},
        {"ShuiLi0200007", "M=-0.8", "行近流速 v0", "v0 ≥ 0"},
        {"ShuiLi0200007", "N=0", "淹没系数 σs", "0 < σs ≤ 1"},
        {"ShuiLi0200007", "A=1.2", "侧收缩系数 ε", "0 < ε ≤ 1"},
        {"ShuiLi0200008", "X=0", "闸孔净宽 b", "b > 0"},
        {"ShuiLi0200008", "Y=0", "闸门开度 e", "e > 0"},
        {"ShuiLi0200008", "Z=-2.5", "闸前水深 H", "H > 0"},
        {"ShuiLi0200008", "Y=2", "闸门开度 e", "e/H ≤ 0.65（大于时为堰流）"},
        {"ShuiLi0200008", "M=-0.5", "行近流速 v0", "v0 ≥ 0"},
        {"WuLi0100001", "X=-20", "初速度 v0", "v0 ≥ 0"},
        {"WuLi0100001", "Y=95", "抛射角 θ", "0° ≤ θ ≤ 90°"},
        {"WuLi0100001", "Z=0", "重力加速度 g", "g > 0"},
        {"WuLi0200001", "X=-101.325", "压强 p", "p ≥ 0（绝对压强）"},
        {"WuLi0200001", "Y=-1", "体积 V", "V ≥ 0"},
        {"WuLi0200001", "Z=-300", "温度 t", "t > −273.15 ℃"},
        {"WuLi0300001", "U=10, -1, 30", "电阻 R", "R ≥ 0"},
        {"WuLi0100002", "Z=0", "时间 t", "t > 0"},
        {"WuLi0100003", "X=0", "摆长 L", "L > 0"},
        {"WuLi0100003", "Y=-20", "时间 t", "t > 0"},
        {"WuLi0100003", "Z=10.5", "全振动次数 n", "不小于 1 的整数"},
        {"WuLi0100003", "Z=0", "全振动次数 n", "不小于 1 的整数"},
        {"WuLi0200002", "X=0", "导热系数 λ", "λ > 0"},
        {"WuLi0200002", "Y=-12", "面积 A", "A ≥ 0"},
        {"WuLi0200002", "Z=0", "厚度 δ", "δ > 0"},
        {"WuLi0200002", "M=-300", "温度 t1", "t1 > −273.15 ℃"},
        {"WuLi0200002", "N=-300", "温度 t2", "t2 > −273.15 ℃"},
        {"WuLi0200003", "Y=0", "原长 L0", "L0 > 0"},
        {"WuLi0200003", "Z=-300", "温度 t0", "t0 > −273.15 ℃"},
        {"WuLi0200003", "M=-300", "温度 t", "t > −273.15 ℃"},
        {"WuLi0200003", "X=1000000; M=-1", "线膨胀系数 α 与温度 t0、t", "1 + α(t − t0) > 0，新长度为正"},
        {"WuLi0300002", "X=-220", "电压 U 与电流 I", "U、I 同号（电阻为正），U 可以为 0"},
        {"WuLi0300002", "Y=0", "电流 I", "I ≠ 0"},
        {"WuLi0300002", "Z=-8", "时间 t", "t ≥ 0"},
        {"WuLi0300003", "X=-0.0175", "电阻率 ρ", "ρ ≥ 0"},
        {"WuLi0300003", "Y=-100", "导线长度 L", "L ≥ 0"},
        {"WuLi0300003", "Z=0", "截面 S", "S > 0"},
        {"WuLi0300003", "N=-300", "工作温度 t", "t > −273.15 ℃"},
        {"WuLi0300003", "N=-250", "温度系数 α 与工作温度 t", "1 + α(t − 20) ≥ 0，电阻不为负"},
        {"WuLi0300004", "X=-380", "线电压 U", "U ≥ 0"},
        {"WuLi0300004", "Y=-10", "线电流 I", "I ≥ 0"},
        {"WuLi0300004", "Z=1.2", "功率因数 λ", "0 ≤ λ ≤ 1"},
        {"WuLi0100004", "X=-100", "流量 Q", "Q ≥ 0"},
        {"WuLi0100004", "Y=-32", "扬程 H", "H ≥ 0"},
        {"WuLi0100004", "Z=0", "效率 η", "0 < η ≤ 100"},
        {"WuLi0100004", "Z=120", "效率 η", "0 < η ≤ 100"},
        {"WuLi0100004", "M=0.5", "备用系数 K", "K ≥ 1"},
        {"WuLi0100004", "N=0", "密度 ρ", "ρ > 0"},
        {"WuLi0100005", "X=91", "大地纬度 B", "−90° ≤ B ≤ 90°"},
        {"WuLi0100005", "X=-90.0001", "大地纬度 B", "−90° ≤ B ≤ 90°"},
        {"WuLi0100005", "Y=-12000", "大地高 h", "−11000 m ≤ h ≤ 100000 m"},
        {"WuLi0100005", "Y=200000", "大地高 h", "−11000 m ≤ h ≤ 100000 m"},
    };
    QSet<QString> pages;
    for (const Row& r : rows) {
        const QString id = QString::fromLatin1(r.id), change = QString::fromUtf8(r.change);
        SCOPED_TRACE(r.id + std::string(" ") + r.change);
        const FormulaSource source = qy::test::ShippedSource(id);
        const FormulaOutcome out = ComputeAsTyped(source, ChangedCheck(source, change), 8).outcome;
        EXPECT_EQ(out.resultText, DomainRefusal(QString::fromUtf8(r.input), QString::fromUtf8(r.range)));
        EXPECT_TRUE(out.failed());
        pages << id;
    }
    // Every page of the four modules but the angle converter, which takes any angle.
    for (const char* module : {"LiXue", "ShuXue", "ShuiLi", "WuLi"}) {
        QFile f(kDataDir + QStringLiteral("QyGs%1.txt").arg(QLatin1String(module)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList errors;
        for (const FormulaSource& s : ParseFormulaText(QString::fromUtf8(f.readAll()), f.fileName(), errors))
            EXPECT_TRUE(pages.contains(s.id) || s.id == QLatin1String("ShuXue0200003")) << qPrintable(s.id) << " has no row";
    }
}

// Results where the pages went wrong: a singular system's 0, 0, a direction for
// no resultant, a load on an overturned incline, resistance and lengths below
// absolute zero refused; the cable's arc and the bearing factor near φ = 0 and
// the flat triangle right to every digit shown, a 28-digit page's result that
// came through a double shown with the double's 15 digits; Coulomb's δ = φ
// computed and δ just above it refused. A zero resultant's size, loads upwards,
// a friction angle of 0 for Coulomb, both directions of a current reversed
// and a shorted resistor computed (refused before); digits that a guard, a
// quotient multiplied up, a sine of 90° through a series or a double, or
// 273.15 + t through a double cost: every digit a 28-digit page shows (`digits`
// of them at least) right to one unit of the last. Values from
// data/atlas/check_values.py.
TEST(ShippedPageDomains, PagesGiveRightDigitsOrRefuseWhatHasNone)
{
    struct Case {
        const char* what;
        const char* id;
        const char* given;
        int decimals;
        const char* shown;           // the outputs, or
        const char* input = nullptr; // the input and range the page refuses
        const char* range = nullptr;
        int digits = 0; // `shown` written with more digits than the page shows: at least these right
    };
    const Case cases[] = {
        {"singular system", "ShuXue0100003", "X=1; Y=1; Z=1; A=2; B=2; C=3", 8, nullptr, "系数 a1、b1、a2、b2",
         "行列式 D ≠ 0（方程组有唯一解）"},
        {"no resultant", "LiXue0100002", "X=5; Y=5; Z=180", 8, "R = 0; PHI = 无值：合力为零，没有方向"},
        {"no forces", "LiXue0100002", "X=0; Y=0; Z=90", 8, "R = 0; PHI = 无值：合力为零，没有方向"},
        {"an upward point load", "LiXue0100003", "X=-100; Y=6; Z=2", 8,
         "RA = -66.66666667; RB = -33.33333333; M = -133.33333333"},
        {"wind suction on a beam", "LiXue0200001", "X=-10; Y=6; A=2.06E8; B=8E-5", 8, "M = -45; V = -30; F = -10.23968447"},
        {"an upward end load", "LiXue0200002", "X=-10; Y=3; A=2.06E8; B=3.4E-5", 8,
         "M = -30; F = -12.84980011; THETA = -0.36811966"},
        {"Coulomb, φ = 0", "LiXue0300006", "X=18; Y=6; Z=0; M=0; N=0; A=0", 4, "KA = 1; EA = 324; EX = 324; EY = 0"},
        {"Coulomb, φ = 0, a leaning wall", "LiXue0300006", "X=18; Y=6; Z=0; M=0; N=10; A=0", 4,
         "KA = 1.0154; EA = 328.9982; EX = 324; EY = 57.1299"},
        {"voltage and current reversed", "WuLi0300002", "X=-12; Y=-0.4; Z=2", 8, "R = 30; P = 4.8; W = 0.0096"},
        {"a shorted resistor", "WuLi0300001", "U=10, 0, 30", 8, "RS = 40; RP = 0"},
        {"incline of 90°", "LiXue0100001", "X=100; Y=90; Z=0.2", 26, "N = 0; GT = 100; F = 0; P = 100"},
        {"forces opposite", "LiXue0100002", "X=5; Y=3; Z=180", 26, "R = 2; PHI = 0"},
        {"resultant after its angle", "LiXue0100002", "X=5; Y=3; Z=50", 26,
         "R = 7.2995635685016251380789177146915977; PHI ≈ 18.35064837040164005599", nullptr, nullptr, 27},
        {"projectile at 90°", "WuLi0100001", "X=1E12; Y=90; Z=1E-12", 8, "T = 2E+24; HMAX = 5E+35; R = 0"},
        {"a picokelvin above absolute zero", "WuLi0200001", "X=101.325; Y=1; Z=-273.149999999999", 8,
         "N ≈ 12186596374928821.647629; M ≈ 352981108020900.840377", nullptr, nullptr, 15},
        {"geometric series past its guard", "ShuXue0300001", "X=1.5; Y=1.03; Z=12", 26,
         "AN = 2.07635080608666836715705; SN = 21.28804434230894727239205"},
        {"effective rate of 10000 %", "JingJi0100005", "X=10000; Y=1", 8, "I = 10000; IC = 2.68811714181614E+45"},
        {"loan at 4.9 % over 30 years", "JingJi0100002", "X=1000000; Y=4.9; Z=30", 26,
         "PAY = 5307.2672062281104119951735318045960703; TOTAL = 1910616.1942421197483182624714496545853063; "
         "INTR = 910616.1942421197483182624714496545853063",
         nullptr, nullptr, 28},
        {"dynamic payback after its guard", "JingJi0300003", "X=1000; Y=10; U=300, 400, 500, 600", 26,
         "NPV = 388.771258793798237825285158117614917; PD = 3.0513333333333333333333333333333333", nullptr, nullptr,
         27},
        {"a horizontal sight", "CeLiang0200004", "X=52.631; Y=90; Z=1.12; M=1.35; N=0.14; A=6371000", 26,
         "D = 52.631; F = 0.0001869580174587976769737874744938; H = -0.2298130419825412023230262125255062", nullptr,
         nullptr, 23},
        {"correction per kilometre", "CeLiang0200002", "X=100; Y=100; U=1.224, -0.851, 2.306, -2.665; V=0.8, 0.5, 0.9, 1.1",
         26, "FH = 14; FHR = 72.6636084983397999701407874332366488; VK = -4.2424242424242424242424242424242424",
         nullptr, nullptr, 27},
        {"incline of 120°", "LiXue0100001", "X=100; Y=120; Z=0.2", 8, nullptr, "倾角 θ", "0° ≤ θ ≤ 90°"},
        {"conductor at −300 ℃", "WuLi0300003", "X=0.0175; Y=100; Z=2.5; M=0.00393; N=-300; A=10", 8, nullptr,
         "工作温度 t", "t > −273.15 ℃"},
        {"expansion to −300 ℃", "WuLi0200003", "X=12; Y=30; Z=20; M=-300", 8, nullptr, "温度 t", "t > −273.15 ℃"},
        {"expansion from −300 ℃", "WuLi0200003", "X=12; Y=30; Z=-300; M=20", 8, nullptr, "温度 t0", "t0 > −273.15 ℃"},
        {"wall at −300 ℃", "WuLi0200002", "X=0.8; Y=12; Z=0.24; M=20; N=-300", 8, nullptr, "温度 t2", "t2 > −273.15 ℃"},
        {"cable of 120.5 m, sag 9.25 m", "ShuXue0400002", "X=120.5; Y=9.25", 8, "S = 122.36758331; S0 = 122.39349931"},
        {"φ = 0: Nc = π + 2", "LiXue0300002", "X=10; Y=0; Z=18; M=17.5; N=1.5; A=2; B=2.5", 8,
         "NQ = 1; NC = 5.14159265; NG = 0; PU = 77.66592654; FA = 31.06637061"},
        {"φ = 1E-12°", "LiXue0300002", "X=10; Y=1E-12; Z=18; M=17.5; N=1.5; A=2; B=2.5", 8,
         "NQ = 1; NC = 5.14159265; NG = 0; PU = 77.66592654; FA = 31.06637061"},
        {"φ = 0.01°, by the series", "LiXue0300002", "X=10; Y=0.01; Z=18; M=17.5; N=1.5; A=2; B=2.5", 12,
         "NQ = 1.000897779977; NC = 5.143900307705; NG = 0.000698445092; PU = 77.725141813103; FA = 31.090056725241"},
        {"flat triangle, C = 1E-12°", "ShuXue0200001", "X=1E12; Y=1E12; Z=1E-12", 8,
         "C = 0.01745329; A = 90; B = 90; S = 8726646259.97165"},
        {"flat triangle, C = 0.001°", "ShuXue0200001", "X=1E12; Y=1E12; Z=0.001", 8,
         "C = 17453292.51972177; A = 89.9995; B = 89.9995; S = 8726646259528599806.77455"},
        {"angles through a double, to 20 decimals", "ShuXue0200001", "X=7; Y=9; Z=50", 20,
         "C = 7.00062577056480322209; A = 49.9938967690243; B = 80.0061032309757; S = 24.13039995824780810888"},
        {"roots 1E24 apart", "ShuXue0100001", "X=1E-12; Y=1E12; Z=1E-12", 26,
         "D = 1000000000000000000000000; X1 = -0.000000000000000000000001; X2 = -1000000000000000000000000; IM = 0"},
        {"Coulomb, δ = φ", "LiXue0300006", "X=18; Y=6; Z=30; M=30; N=0; A=0", 4,
         "KA = 0.2972; EA = 96.284; EX = 83.3844; EY = 48.142"},
        {"Coulomb, δ just above φ", "LiXue0300006", "X=18; Y=6; Z=30; M=30.0001; N=0; A=0", 4, nullptr,
         "墙背摩擦角 δ", "0° ≤ δ ≤ φ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.id + " " + c.given);
        const FormulaOutcome out = ComputeAsTyped(qy::test::ShippedSource(QString::fromLatin1(c.id)),
                                                  qy::test::TypedRows(QString::fromUtf8(c.given)), c.decimals)
                                       .outcome;
        if (c.shown) {
            EXPECT_FALSE(out.failed()) << qPrintable(out.errorMessage);
            QString why;
            EXPECT_TRUE(RightToTheLastDigit(out.resultText, QString::fromUtf8(c.shown), c.digits, &why))
                << qPrintable(why) << "\n  shown: " << qPrintable(out.resultText);
        } else {
            EXPECT_EQ(out.resultText, DomainRefusal(QString::fromUtf8(c.input), QString::fromUtf8(c.range)));
        }
    }
}
