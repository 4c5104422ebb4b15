#include "core/expr_outline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/numbers.h"

namespace qy::expr {

namespace {

struct Point {
    Decimal x, y;
    long double lx = 0, ly = 0;
};

bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }

int SignOf(long double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
int SignOf(const Decimal& v) { return v.isZero() ? 0 : v.isNegative() ? -1 : 1; }

// The sign of the cross product (b − a) × (c − a), or of the dot product
// (b − a)·(c − a): exact in decimals; in long doubles where a product leaves
// the decimal.
int SignOfProduct(const Point& a, const Point& b, const Point& c, bool cross)
{
    try {
        const Decimal ux = b.x - a.x, uy = b.y - a.y, vx = c.x - a.x, vy = c.y - a.y;
        bool r1 = false, r2 = false;
        const Decimal p = Decimal::multiply(ux, cross ? vy : vx, r1);
        const Decimal q = Decimal::multiply(uy, cross ? vx : vy, r2);
        if (!r1 && !r2)
            return SignOf(cross ? p - q : p + q);
    } catch (const NumberError&) {
    }
    const long double ux = b.lx - a.lx, uy = b.ly - a.ly, vx = c.lx - a.lx, vy = c.ly - a.ly;
    return SignOf(cross ? ux * vy - uy * vx : ux * vx + uy * vy);
}

// Which side of a→b the point c lies on.
int Orientation(const Point& a, const Point& b, const Point& c) { return SignOfProduct(a, b, c, true); }
// Whether b and c lie the same way from a.
int Direction(const Point& a, const Point& b, const Point& c) { return SignOfProduct(a, b, c, false); }

// True when c, on the line through a and b, lies within the segment a–b.
bool Within(const Point& a, const Point& b, const Point& c)
{
    return Direction(c, a, b) <= 0; // c sees a and b in opposite directions, or is one of them
}

// True when the segments a–b and c–d share a point.
bool SegmentsMeet(const Point& a, const Point& b, const Point& c, const Point& d)
{
    const int d1 = Orientation(c, d, a), d2 = Orientation(c, d, b);
    const int d3 = Orientation(a, b, c), d4 = Orientation(a, b, d);
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && Within(c, d, a)) || (d2 == 0 && Within(c, d, b)) || (d3 == 0 && Within(a, b, c))
           || (d4 == 0 && Within(a, b, d));
}

// True when the edges p–q and q–r, neighbours at q, share more than q: r lies on
// the line back along q–p.
bool FoldsBack(const Point& p, const Point& q, const Point& r)
{
    return Orientation(p, q, r) == 0 && Direction(q, p, r) > 0;
}

// The box round an edge in long doubles, widened by a margin that covers their
// distance from the exact decimals (a double's from its 15-digit decimal is the
// largest): edges whose boxes do not overlap cannot meet, and the exact test
// is spared for them. Only the boxes that overlap from west to east are looked
// at, so that a block of 999 corners takes well under a millisecond.
struct Box {
    long double x0, x1, y0, y1;
};

// A coordinate as a long double: a double as it is (its decimal is its
// 15-digit text, at most 5E-15 of it away), anything else from its text.
long double Approximate(const CalcValue& v)
{
    return v.isDouble() ? v.toDouble() : std::strtold(qPrintable(ValueText(v)), nullptr);
}

Point ReadPoint(const CalcValue& x, const CalcValue& y)
{
    Point p;
    p.x = DecimalReading(x);
    p.y = DecimalReading(y);
    p.lx = Approximate(x);
    p.ly = Approximate(y);
    return p;
}

} // namespace

OutlineCheck CheckOutline(const std::vector<CalcValue>& x, const std::vector<CalcValue>& y, int n)
{
    OutlineCheck out;
    n = std::min({n, int(x.size()) - 1, int(y.size()) - 1});
    // The corners, each with the first point of its run of equal points (where
    // an edge arrives) and the last (where the next edge begins, as typed).
    std::vector<Point> corners;
    std::vector<int> start, edge;
    try {
        for (int i = 1; i <= n; ++i) {
            const Point p = ReadPoint(x[size_t(i)], y[size_t(i)]);
            if (!corners.empty() && corners.back() == p) {
                out.repeats.push_back({i, start.back(), false});
                edge.back() = i;
            } else {
                corners.push_back(p);
                start.push_back(i);
                edge.push_back(i);
            }
        }
    } catch (const NumberError&) {
        OutlineCheck none; // a list the evaluator could not read either: no outline to test
        none.corners = std::max(n, 0);
        return none;
    }
    if (corners.size() > 1 && corners.back() == corners.front()) {
        // The first corner typed again at the end: every point of that run repeats point 1.
        const int from = start.back(), to = edge.back();
        std::erase_if(out.repeats, [&](const OutlineCheck::Repeat& r) { return r.point >= from; });
        for (int i = from; i <= to; ++i)
            out.repeats.push_back({i, start.front(), true});
        corners.pop_back();
        start.pop_back();
        edge.pop_back();
    }
    const size_t m = corners.size();
    out.corners = int(m);
    if (m < 3) {
        out.flat = true;
        if (m == 2) // out to the second corner and back along the same line
            out = {edge[0], start[1], edge[1], start[0], true, out.corners, out.repeats};
        return out;
    }
    out.flat = true;
    for (size_t k = 2; k < m && out.flat; ++k)
        out.flat = Orientation(corners[0], corners[1], corners[k]) == 0;

    long double largest = 0;
    for (const Point& p : corners)
        largest = std::max({largest, std::fabs(p.lx), std::fabs(p.ly)});
    const long double margin = 1e-13L * (1 + largest);
    const auto at = [&](size_t k) -> const Point& { return corners[k % m]; };
    std::vector<Box> boxes(m);
    std::vector<size_t> byLeft(m);
    for (size_t k = 0; k < m; ++k) {
        const Point &a = at(k), &b = at(k + 1);
        boxes[k] = {std::min(a.lx, b.lx) - margin, std::max(a.lx, b.lx) + margin, std::min(a.ly, b.ly) - margin,
                    std::max(a.ly, b.ly) + margin};
        byLeft[k] = k;
    }
    std::sort(byLeft.begin(), byLeft.end(), [&](size_t i, size_t j) { return boxes[i].x0 < boxes[j].x0; });
    // The first pair in the order of the edges (the lower edge first, then the
    // other) among the pairs whose boxes overlap, swept from the west.
    size_t firstA = m, firstB = m;
    for (size_t i = 0; i < m; ++i) {
        const Box& bi = boxes[byLeft[i]];
        for (size_t j = i + 1; j < m && boxes[byLeft[j]].x0 <= bi.x1; ++j) {
            const Box& bj = boxes[byLeft[j]];
            if (bj.y1 < bi.y0 || bi.y1 < bj.y0)
                continue;
            const size_t a = std::min(byLeft[i], byLeft[j]), b = std::max(byLeft[i], byLeft[j]);
            if (a > firstA || (a == firstA && b > firstB))
                continue;
            bool meet;
            if (b == a + 1)
                meet = FoldsBack(at(a), at(b), at(b + 1));
            else if (a == 0 && b == m - 1)
                meet = FoldsBack(at(b), at(0), at(1));
            else
                meet = SegmentsMeet(at(a), at(a + 1), at(b), at(b + 1));
            if (meet)
                firstA = a, firstB = b;
        }
    }
    if (firstA < m) {
        out.first = edge[firstA];
        out.firstEnd = start[(firstA + 1) % m];
        out.second = edge[firstB];
        out.secondEnd = start[(firstB + 1) % m];
    }
    return out;
}

} // namespace qy::expr
