#pragma once
// The number boxes of the coordinate windows (the zone change, work-area and
// handheld-GPS windows): what each kind of box takes and how its text reads.
// A box types through MaskNumberInput with its pattern and integer digits,
// which pads a number to the box's decimals and leaves anything else as
// typed; a computation reads the box once with the core reader and refuses by
// name what the box does not take: a text that is no number with the reader's
// words ("不是一个数", "中间有空格，不是一个数"), a number the box does not take
// with what the box takes ("不能为负数", "不能写成指数形式", "整数部分最多 6 位",
// "不能有小数", "小数部分最多 3 位"). The same text gives the same verdict in
// every box of a kind.
#include <QString>

#include "core/typedreading.h"

namespace qy {

// A box: its mask's pattern ("-0.000" takes a minus and three decimals, "0" a
// whole number without sign) and the most digits before the point.
struct CoordNumberBox {
    const char* pattern;
    int integerDigits;
};

// The kinds of box: grid X (northing, metres) with seven or eight integer
// digits, grid Y without zone number (six digits, no sign), height (four digits).
inline constexpr CoordNumberBox NorthingBox7{"-0.000", 7};
inline constexpr CoordNumberBox NorthingBox8{"-0.000", 8};
inline constexpr CoordNumberBox EastingBox{"0.000", 6};
inline constexpr CoordNumberBox HeightBox{"-0.000", 4};

// What a box takes: a minus when its pattern begins with "-", never an
// exponent, at most its integer digits (zeros in front not counted), and at
// most as many decimals as its pattern has (none without a point). The mask
// pads a number to those decimals and keeps any typed beyond them, which the
// computation then names ("小数部分最多 3 位"), never cut to another number.
NumberBox NumberBoxOf(const CoordNumberBox& box);

// A box's text read for a computation.
struct BoxNumber {
    double value = 0;  // the number when it reads
    QString words;     // empty when the box takes it; else why not ("没有输入数值", "不是一个数", "不能为负数" …)

    bool reads() const { return words.isEmpty(); }
};
BoxNumber ReadNumberBox(const QString& text, const CoordNumberBox& box);
// The same for a box whose rule is given as a NumberBox.
BoxNumber ReadNumberBox(const QString& text, const NumberBox& takes);

} // namespace qy
