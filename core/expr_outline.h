#pragma once
// Where the outline through a list of points crosses itself: the check behind
// the expression language's JC(k), which a page of polygon corners states as a
// bound ("the outline does not cross itself") and names in its refusal.
//
// The outline runs through points 1 … n in order and back to point 1; edge k
// joins point k to point k + 1 (edge n joins point n to point 1). A corner
// typed twice in a row (a zero edge) changes no shape and is passed over. Two
// edges cross when they share a point other than the corner that joins
// neighbours: a crossing, a touch or an overlap, and for neighbours an edge
// that folds back along the other. The tests are exact on the points' decimals.
#include <vector>

#include "platform/calcvalue.h"

namespace qy::expr {

struct OutlineCrossing {
    int first = 0;  // the lower edge number of the first crossing pair; 0 for none
    int second = 0; // the higher one
};

// The first pair (first edge first, then the second) of edges that cross, for the
// points (x[i], y[i]), i = 1 … n (index 0 is not used).
OutlineCrossing FirstOutlineCrossing(const std::vector<CalcValue>& x, const std::vector<CalcValue>& y, int n);

} // namespace qy::expr
