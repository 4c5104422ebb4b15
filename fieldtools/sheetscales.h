#pragma once
// The twelve scales of the national topographic sheet system, from 1:1,000,000
// down to 1:500: each scale's sheet is a fixed fraction (n rows by n columns) of
// a 1:1,000,000 sheet of 4 degrees of latitude by 6 degrees of longitude (12 or
// 24 degrees from 60 and 76 degrees of latitude on).
//
// The latitude size h of a sheet is stored with exactly the fifteen digits the
// sheet system has always used (0.333333333333333 at 1:100,000), and every
// computation of rows, columns and edges uses these stored values, never 4/n:
// sheet codes made elsewhere with these sizes must come out the same here,
// including for positions that fall on the edge of a finer sheet.
#include <QString>

namespace qy {

struct SheetScale {
    int rows;              // n: rows, and columns, within a 1:1,000,000 sheet
    double latSize;        // h: latitude size of one sheet in degrees, as stored
    QChar letter;          // scale letter of the new code ("A" for 1:1,000,000, which shows none)
    const char16_t* caption;     // the scale's caption in the scale choice (" 1:50万")
    bool codeBoxes;              // whether its code takes a scale letter, row and column
    const char16_t* digitFormat; // pattern of the row and column numbers of its new code
    const char16_t* hint;        // the short remark on the code system in use
    const char16_t* example;     // an example of its new code
    const char16_t* description; // first line of the scale's note
    const char16_t* note;        // second line of the scale's note
};

constexpr int SheetScaleCount = 12;

// The scale at index 0..11 (an index outside is held to that range).
const SheetScale& SheetScaleAt(int index);

} // namespace qy
