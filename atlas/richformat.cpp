/*
 * Works out the size and character offset for superscript and subscript, and the default name of a
 * blank parameter row.
 */
#include "atlas/richformat.h"

#include <cmath>

#include "atlas/layout.h" // RowVariable
#include "platform/text.h"

namespace qy {
namespace {

constexpr int kSmallestSize = 8, kHighest = 260, kLowest = -90;

int SmallerSize(std::optional<double> size)
{
    const int s = int(std::nearbyint((size ? *size : 0.0) / 1.6)); // halves to even
    return s < kSmallestSize ? kSmallestSize : s;
}

int Offset(std::optional<int> offset)
{
    return offset ? *offset : 0;
}

} // namespace

RaisedText RaiseSelection(std::optional<double> size, std::optional<int> offset)
{
    const int s = SmallerSize(size), o = Offset(offset);
    // Size 12 gives 7.5, rounded to 8, so unraised text goes up 64 twips. Size 20 gives 12, and
    // text already 64 up goes to 124.
    const int raised = o > 0 ? s * 5 + o : s * 8;
    return {s, raised > kHighest ? kHighest : raised};
}

RaisedText LowerSelection(std::optional<double> size, std::optional<int> offset)
{
    const int s = SmallerSize(size), o = Offset(offset);
    // An offset of −36 becomes −66, and a further press gives −96, held at −90.
    const int lowered = o < 0 ? o - 30 : s * -3;
    return {s, lowered < kLowest ? kLowest : lowered};
}

std::optional<QString> DefaultParameterName(int row, const QString& text)
{
    const QString t = TrimBlanks(text);
    if (!t.isEmpty() && t.at(0).unicode() >= 32)
        return std::nullopt;
    return QStringLiteral(" ") + RowVariable(row);
}

} // namespace qy
