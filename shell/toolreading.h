#pragma once
// The readings of the number boxes of the calculator's small windows (the
// integral, the cumulative sum, permutations and combinations, the variables),
// each through the one reader of typed text (core/typedreading.h). Each box is
// read once per action; a box that does not read, or holds a number its
// pattern does not take, is refused by name and keeps its text as typed.
// No widgets here: a test calls each reading with a typed text.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

#include "core/typedreading.h"
#include "platform/calcvalue.h"

namespace qy {

struct BoxReading {
    CalcValue number; // the number when it reads (a decimal, or a double beyond the decimal)
    double value = 0; // the same as a double
    QString text;     // the number's text to show in its box ("12" for "+12", "1000000000000000")
    // Empty when it reads; else the message naming the box, the text as
    // typed and why ("N“1,000”中间有逗号，不是一个数").
    QString refusal;
    bool reads() const { return refusal.isEmpty(); }
};

// The message on a box: its name, the text in quotes and the words; an empty
// box by its name and the words alone ("N没有输入数值").
QString BoxRefusal(const QString& boxName, const QString& text, const QString& words);

// Any number (ReadNumber): the integral's limits, a letter variable.
BoxReading ReadNumberBox(const QString& boxName, QStringView text);
// A count: digits only, no sign, no point, no exponent (the integral's steps,
// the sum's bounds, permutations' m and n); a number the box does not take
// is refused with `takes` ("只能是正整数").
BoxReading ReadCountBox(const QString& boxName, QStringView text, const QString& takes);

// The integral window's boxes: the lower and upper limits (any number) and
// the steps N (a count, brought to 10 … 10000 afterwards).
BoxReading ReadIntegralLimit(bool upper, QStringView text);
BoxReading ReadIntegralSteps(QStringView text);
// The cumulative-sum window's bounds M and N (counts, brought to 1 … 1000).
BoxReading ReadSumBound(bool upper, QStringView text);
// The permutation window's m and n (counts, 0 included).
BoxReading ReadPermutationCount(bool n, QStringView text);
// The variables window's box for letter r … z.
BoxReading ReadVariableBox(char16_t letter, QStringView text);

// A typed number list: items separated by commas (half or full width), each
// one number (ReadNumber); a comma at the end closes the list. An empty list
// has no items. Not read: the message naming the list, the item by its place
// and text, and why ("数组 U 的第 3 项“12 8”中间有空格，不是一个数").
struct ListReading {
    std::vector<CalcValue> items; // the numbers, in order
    QString text;                 // the items' number texts joined by ", "
    QString refusal;
    bool reads() const { return refusal.isEmpty(); }
};
ListReading ReadNumberList(const QString& listName, const QString& text);

// A number list box's text as it is typed: cleaned (CleanNumberListInput:
// items joined by ", ", blanks and full-width forms gone) only when every item
// reads as a number or is one still being typed and the cleaner drops nothing
// else; otherwise exactly as typed, for the computation to name the item.
QString CleanTypedNumberList(const QString& text);

} // namespace qy
