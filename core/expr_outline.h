#pragma once
// Whether the outline through a list of points encloses an area: the check
// behind the expression language's JC(k), which a page of polygon corners
// states as a bound, and which the bearings-and-area window makes before it
// gives an area. One routine for both, so that both refuse the same outlines.
//
// The outline runs through points 1 … n in order and back to point 1; edge k
// joins point k to the next corner (edge n joins point n to point 1). A corner
// typed again right after itself (a zero edge), or the first corner typed again
// at the end, changes no shape: it is passed over and counted once. Two edges
// cross when they share a point other than the corner that joins neighbours: a
// crossing, a touch or an overlap, and for neighbours an edge that folds back
// along the other (an outline of two corners goes out and back: its two edges
// fold). The outline is flat when it encloses no area: fewer than three corners,
// or all of them on one line. The tests are exact on the points' decimals.
#include <vector>

#include "platform/calcvalue.h"

namespace qy::expr {

struct OutlineCheck {
    // The first pair of edges that cross (first edge first, then the second),
    // by the number of the point each begins at, and the point each ends at;
    // 0 for none.
    int first = 0, firstEnd = 0;
    int second = 0, secondEnd = 0;
    // No area: fewer than three corners, or all on one line.
    bool flat = false;
    // The corners counted: the points less those passed over.
    int corners = 0;
    // Each point passed over, with the point it repeats (both 1-based), in the
    // order of the points; `closing` when it is the first corner typed again at
    // the end (else it follows the point it repeats).
    struct Repeat {
        int point = 0, same = 0;
        bool closing = false;
    };
    std::vector<Repeat> repeats;

    bool crosses() const { return first != 0; }
};

// The outline of the points (x[i], y[i]), i = 1 … n (index 0 is not used). A
// list that does not read as numbers has no outline to test: nothing found.
OutlineCheck CheckOutline(const std::vector<CalcValue>& x, const std::vector<CalcValue>& y, int n);

} // namespace qy::expr
