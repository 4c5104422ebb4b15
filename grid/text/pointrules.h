#pragma once
// What a road into the program tells the reading of a list of points: how its
// lines are cut, what follows a line's height, and what the window already
// knows of its columns (pointdecision.h decides the rest).
#include <QString>

namespace qy {

// What a list takes after its height.
enum class PointRest : unsigned char {
    // The grid: a remark, the rest of the line as written (trimmed). In a line
    // of bare commas (text from outside the program) a field after the height
    // that begins like a number and holds no ideograph joins the height, where
    // the reader names it: "23,441" is a height with a decimal comma, never the
    // height 23 and the remark 441.
    Remark,
    // The free coordinate text: the notes the program writes after its result
    // rows ("跨带", "R≈ 12.3 Km", "?纬度X>90"), which also stand in the
    // height's place when the height is 0 (result rows pasted back), and a
    // remark after the height, which is passed over. A field after the height
    // that begins like a number ("441" of "23,441") is one too many.
    Notes,
    // Nothing: a field after the height is one too many (the distance
    // window's list).
    Nothing,
};

// How a block is cut, and what the window knows of its columns.
struct PointLineRules {
    // The separator the user chose (',' for the grid and the distance
    // window); ' ' separates at runs of blanks.
    QChar separator = u',';
    // Characters that separate wherever they stand, as the separator does
    // ("，" with ','; the distance window also takes ";", "；", "／", "/").
    QString alsoSeparators = QStringLiteral("，");
    PointRest rest = PointRest::Remark;
    // The grid's text: the first line beginning with "*" before the first
    // data line is a header line, whether or not its fields name columns.
    // Without it such a line is a header only when it names columns, and
    // otherwise a title (the free text keeps the first one) or a point.
    bool gridHeader = false;
    // The free text: a line is a data line only when it holds a separator, two
    // digits and at least as many digits as separators; any other line is a
    // note and passed over, unless it holds no separator and two or more
    // numbers (then it is named). Without it every line that holds anything is
    // a data line.
    bool notes = false;
    // The window's column setting. idSetting: 1 the list carries IDs, 0 it
    // carries none, -1 the block decides. xFirst: the first coordinate is X
    // (a header line overrides it).
    int idSetting = -1;
    bool xFirst = true;
};

// Why a data line is not read.
enum class PointMisfit : unsigned char {
    None,
    NoSeparator,  // no separator, but numbers run together
    TooFew,       // fewer fields than the ID and two coordinates
    TooMany,      // more fields than the map takes
    LostId,       // a coordinate in the ID's place, more or fewer fields than the lines with IDs
    IdRunsOn,     // the ID holds a coordinate after a blank, a comma or a colon
    Doubled,      // two separators with nothing between them
    NoCoordinate, // read by the answer to the three-numbers question, a coordinate that none can be
    InDoubt,      // as many lines hold another number of fields: whether the lines carry IDs is open
};

// What decided a block's ID column.
enum class PointMapSource : unsigned char {
    Header,      // its header line
    Setting,     // the window's column setting
    FirstColumn, // most lines begin with a field that cannot be a number
    Fields,      // the field count most lines have
    Answer,      // the answer to the question on its lines of three numbers
    Default,     // lines of three numbers read as X, Y and H without asking
    Tie,         // as many lines hold one number of fields as another: not decided
};

} // namespace qy
